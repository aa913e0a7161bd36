/*
 * Builds a strip of reward cells and scrolls it until the winner stops near the middle. Initialize
 * loads the cells with the winner first, and PlanRun lays them out and fixes the whole distance in
 * advance. From then on Update advances the strip by a step scaled by the speed curve, Move wraps
 * what leaves on the right, and Finish triggers the winning cell and raises OnFinished after a
 * delay. The vector of transforms is shared by these steps and has to stay ordered from left to
 * right.
 */
#include "Game/Store/Roulette/UIRouletteView.h"

namespace Implementations::UI
{

namespace
{

float CentreOf(const RectTransform& element)
{
    return element.GetTransform().LocalPosition().x;
}

// Takes the element's pivot to be at its centre, as PlanRun does when it places the elements.
float LeftEdgeOf(const RectTransform& element)
{
    return CentreOf(element) - element.Width() / 2;
}

void SetCentre(const RectTransform& element, float x)
{
    element.GetTransform().SetLocalPosition({x, 0, 0});
}

} // namespace

// The check samples the curve at 1, the end of the run: with no speed there, the distance would
// creep towards its goal without reaching it.
void UIRouletteView::Describe(Type<UIRouletteView>& type)
{
    type.Field("OnTicked", &UIRouletteView::OnTicked)
        .Field("_rewardPrefab", &UIRouletteView::_rewardPrefab, Required)
        .Field("_separatorPrefab", &UIRouletteView::_separatorPrefab, Required)
        .Field("_contentContainer", &UIRouletteView::_contentContainer, Required)
        .Field("_speedMultiplier", &UIRouletteView::_speedMultiplier, Required)
        .Field("_cyclesCount", &UIRouletteView::_cyclesCount)
        .Field("_moveSpeed", &UIRouletteView::_moveSpeed)
        .Check([](const UIRouletteView& view) { return view._moveSpeed > 0 && view._speedMultiplier.Evaluate(1) > 0; },
               "the strip would stall before it stops");
}

Task<> UIRouletteView::Initialize(Rewards::ItemReward target, std::vector<Rewards::ItemReward> content)
{
    // The winner has to be added first, since PlanRun measures the run from the element at index
    // 0.
    _targetItem = co_await AddCell(target);
    for (const Rewards::ItemReward& reward : content)
        co_await AddCell(reward);
    PlanRun();
    // Set last: frames go by while the cells load, and Update must not move a strip that has no
    // plan yet.
    _initialized = true;
}

Task<Ref<RouletteItemView>> UIRouletteView::AddCell(Rewards::ItemReward reward)
{
    Ref<RouletteItemView> cell = co_await _assetsManager->GetAsset(_rewardPrefab, &_contentContainer->GetTransform());
    cell->Initialize(&reward);
    _transforms.emplace_back(cell->RequireComponent<RectTransform>());
    _transforms.push_back(co_await _assetsManager->GetAsset(_separatorPrefab, &_contentContainer->GetTransform()));
    co_return cell;
}

// The winner starts with its centre at cell / 2, so the distance takes it to the middle plus
// offCentre after whole laps. With cells of 100, a strip of 1100, 2 cycles, a viewport of 600 and
// offCentre 20, the total is 20 + 2200 + 300 - 50 = 2470. The winner goes from 50 to 2520, and two
// wraps of 1100 bring it to 320, which is 20 right of the middle and still under the pointer.
void UIRouletteView::PlanRun()
{
    float length = 0;
    for (const Ref<RectTransform>& element : _transforms)
    {
        element->GetTransform().SetLocalScale(Vector3(1));
        SetCentre(*element, length + element->Width() / 2);
        length += element->Width();
    }

    // Index 0 is the winner's cell and index 1 its separator; the tick spacing takes the other
    // pairs to be equally wide.
    const float cell = _transforms[0]->Width();
    const float separator = _transforms[1]->Width();
    const float middle = _contentContainer->Width() / 2;
    const float offCentre = Random().Range(-cell / 2, cell / 2);
    _totalDistance = offCentre + length * static_cast<float>(_cyclesCount) + middle - cell / 2;
    _tickDistance = cell + separator;
    _lastTickDistance = separator / 2 - DistanceToNearestSeparator(middle);
}

// Separators sit at odd indices because AddCell appends cell and separator in pairs. That holds
// until Move first rotates the vector, so this has to be called before the run.
float UIRouletteView::DistanceToNearestSeparator(float x) const
{
    float nearest = std::numeric_limits<float>::max();
    for (size_t index = 1; index < _transforms.size(); index += 2)
        nearest = std::min(nearest, std::abs(x - CentreOf(*_transforms[index])));
    return nearest;
}

void UIRouletteView::Update()
{
    if (!_initialized || _finished)
        return;

    const float progress = _totalDistance != 0 ? Clamp01(_distance / _totalDistance) : 0;
    const float step = Time::Delta() * static_cast<float>(_moveSpeed) * _speedMultiplier.Evaluate(progress);
    // The last step is cut short, or it could carry the winner past the pointer.
    const float reached = std::min(_distance + step, _totalDistance);
    Move(reached - _distance);
    _distance = reached;

    // One tick at most per frame. Adding the spacing, instead of storing the current distance,
    // keeps the remainder, so the rhythm does not drift with the frame rate.
    if (_distance - _lastTickDistance > _tickDistance)
    {
        _lastTickDistance += _tickDistance;
        OnTicked.Invoke();
    }
    if (_distance >= _totalDistance)
        Finish();
}

void UIRouletteView::Move(float step)
{
    for (const Ref<RectTransform>& element : _transforms)
        SetCentre(*element, CentreOf(*element) + step);

    // What has left on the right comes round to the left.
    while (LeftEdgeOf(*_transforms.back()) > _contentContainer->Width())
    {
        const RectTransform& element = *_transforms.back();
        // Placed flush against the front element: if that one's left edge is at 5 and this element
        // is 10 wide, its centre goes to 0.
        SetCentre(element, LeftEdgeOf(*_transforms.front()) - element.Width() / 2);
        // Keeps the vector in screen order, so the loop can go on testing the last element alone.
        std::ranges::rotate(_transforms, _transforms.end() - 1);
    }
}

// Update starts this without awaiting it, so the flag must be set before the first suspension, or
// the next frame would finish the run again.
Task<> UIRouletteView::Finish()
{
    _finished = true;
    _targetItem->Trigger();
    co_await Delay(FinishDelay);
    OnFinished.Invoke();
}

void UIRouletteView::OnDestroy()
{
    _assetsManager->RevokeAsset(_rewardPrefab);
    _assetsManager->RevokeAsset(_separatorPrefab);
}

} // namespace Implementations::UI
