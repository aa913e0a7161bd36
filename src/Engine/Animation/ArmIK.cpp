/*
 * Bends a two-bone arm so that its hand moves towards a goal, by as much as the weight says. Solve
 * saves both local rotations before it swings the bones, and Undo puts them back.
 */
#include "Engine/Animation/ArmIK.h"

#include "Engine/Scene/GameObject.h"

namespace Engine
{

namespace
{

void SwingBone(Transform& bone, Vector3 tip, Vector3 wanted)
{
    bone.SetRotation(FromToRotation(tip - bone.Position(), wanted - bone.Position()) * bone.Rotation());
}

} // namespace

void ArmIK::Solve(GameObject& root, std::string_view handName)
{
    // Written this way round so that a NaN weight stops here too.
    if (!(weight > 0) || !IsFinite(goal))
        return;
    // Once found, the hand is kept, and a different name has no effect.
    if (!_hand)
    {
        const GameObject* hand = root.FindDescendant(handName);
        if (hand == nullptr || hand->Parent() == &root)
            return;
        _hand = hand->GetTransform();
    }
    _lower = _hand->Parent();
    _upper = _lower->Parent();
    _upperRotation = _upper->LocalRotation();
    _lowerRotation = _lower->LocalRotation();

    const Vector3 shoulder = _upper->Position();
    const Vector3 target = Lerp(_hand->Position(), goal, weight);
    const float upperLength = glm::distance(shoulder, _lower->Position());
    const float lowerLength = glm::distance(_lower->Position(), _hand->Position());
    const Vector3 along = Normalized(target - shoulder);
    if (along == Vector3() || upperLength * lowerLength == 0)
        return;

    // Aiming the whole arm first carries the elbow's side along. A straight arm's elbow points backwards.
    SwingBone(*_upper, _hand->Position(), target);
    const auto across = [along](Vector3 vector) { return Normalized(vector - along * glm::dot(vector, along)); };
    const Vector3 side = across(_lower->Position() - shoulder - _upper->Forward() * (0.01f * upperLength));

    const float reach = std::max(glm::distance(shoulder, target), std::abs(upperLength - lowerLength));
    // The law of cosines: lengths 5 and 5 with a reach of 8 put the elbow 4 along and 3 out. At a
    // reach of 12 the cap gives 5 and 0, a straight arm.
    const float toElbow =
        std::min((upperLength * upperLength - lowerLength * lowerLength + reach * reach) / (2 * reach), upperLength);
    const float bulge = std::sqrt(std::max(upperLength * upperLength - toElbow * toElbow, 0.0f));
    SwingBone(*_upper, _lower->Position(), shoulder + along * toElbow + side * bulge);
    SwingBone(*_lower, _hand->Position(), target);
}

void ArmIK::Undo()
{
    // Clearing _upper below makes a second call do nothing.
    if (_upper && _lower)
    {
        _upper->SetLocalRotation(_upperRotation);
        _lower->SetLocalRotation(_lowerRotation);
    }
    _upper = nullptr;
}

} // namespace Engine
