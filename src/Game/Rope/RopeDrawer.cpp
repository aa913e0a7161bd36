/*
 * Draws a rope as a line through its points and swaps it for two fading pieces when it is cut.
 * RopeDrawer listens to the collider's cut event, activates both pieces, gives each the cut
 * position and one of the end anchors, and switches itself off. From then on each piece redraws
 * its own line while its loose end recoils.
 */
#include "Game/Rope/RopeDrawer.h"

namespace Implementations
{

namespace
{

// By the drawn pose, or the rope would run ahead of the body that hangs from it.
void RunThrough(LineRenderer& line, const std::vector<Ref<Transform>>& points)
{
    // Sets positions only, so the line's position count must already match the points.
    for (size_t index = 0; index < points.size(); ++index)
        line.SetPosition(static_cast<int>(index), points[index]->DrawnPose().position);
}

} // namespace

void RopePiece::Describe(Type<RopePiece>& type)
{
    type.Field("_lineRenderer", &RopePiece::_lineRenderer, Required)
        .Field("_startPoint", &RopePiece::_startPoint, Required)
        .Field("_endPoint", &RopePiece::_endPoint, Required)
        .Field("_fadeSpeed", &RopePiece::_fadeSpeed)
        .Field("_movementSpeed", &RopePiece::_movementSpeed);
}

void RopePiece::InitializeRope(Vector3 slicePoint, Transform& anchorPoint)
{
    _points = {_startPoint, _endPoint};
    // A zero local position under the new parent puts this end exactly on the anchor, and it
    // follows the anchor from then on.
    _endPoint->SetParent(&anchorPoint);
    _endPoint->SetLocalPosition({});
    _startPoint->SetPosition(slicePoint);
    // The cut comes in a physics step, and the ends are not to be seen flying to their places.
    _endPoint->SkipInterpolation();
    _startPoint->SkipInterpolation();

    _lineRenderer->SetPositionCount(2);
    // Not awaited, so the fade goes on over the coming frames while LateUpdate pulls in the loose
    // end.
    Fade();
    RunThrough(*_lineRenderer, _points);
}

void RopePiece::LateUpdate()
{
    // A steady pull, not an easing one: 2 units at a speed of 4 take half a second.
    _startPoint->SetLocalPosition(MoveTowards(_startPoint->LocalPosition(), {}, Time::Delta() * _movementSpeed));
    RunThrough(*_lineRenderer, _points);
}

Task<> RopePiece::Fade()
{
    // A fade speed of 2 reaches zero in half a second. The speed must be above zero for the loop
    // to end.
    for (float alpha = 1; alpha > 0;)
    {
        alpha = MoveTowards(alpha, 0, Time::Delta() * _fadeSpeed);
        _lineRenderer->Properties().SetColor("_Color", Color().WithAlpha(alpha));
        co_await NextFrame();
    }
}

void RopeDrawer::Describe(Type<RopeDrawer>& type)
{
    // The checks back up HandleRopeCutting, which takes the front and back of both lists, and a
    // line needs two points anyway.
    type.Field("_lineRenderer", &RopeDrawer::_lineRenderer, Required)
        .Field("_points", &RopeDrawer::_points, Required)
        .Field("_collider", &RopeDrawer::_collider, Required)
        .Field("_pices", &RopeDrawer::_pices, Required)
        .Check([](const RopeDrawer& drawer) { return drawer._points.size() >= 2; }, "_points needs at least two points")
        .Check([](const RopeDrawer& drawer) { return drawer._pices.size() == 2; }, "_pices needs two pieces");
}

void RopeDrawer::Awake()
{
    // Set only here, so the number of points has to stay the same afterwards.
    _lineRenderer->SetPositionCount(static_cast<int>(_points.size()));
    _collider->OnCut.Subscribe(this, &RopeDrawer::HandleRopeCutting);
}

void RopeDrawer::LateUpdate()
{
    RunThrough(*_lineRenderer, _points);
}

void RopeDrawer::HandleRopeCutting()
{
    const auto hang = [this](RopePiece& piece, Transform& anchor)
    {
        piece.GetGameObject().SetActive(true);
        piece.InitializeRope(_collider->CutPosition(), anchor);
    };
    // Both pieces start at the same cut position, and each hangs from its own end of the rope.
    hang(*_pices.front(), *_points.front());
    hang(*_pices.back(), *_points.back());
    GetGameObject().SetActive(false);
}

} // namespace Implementations
