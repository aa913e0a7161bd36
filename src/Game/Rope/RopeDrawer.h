#pragma once

#include "Engine/Rendering/Renderer.h"
#include "Game/Rope/RopeCollider.h"

namespace Implementations
{

/// One half of a cut rope: its loose end recoils to this object's origin while it fades.
class RopePiece : public Component
{
public:
    static void Describe(Type<RopePiece>& type);

    void InitializeRope(Vector3 slicePoint, Transform& anchorPoint);

private:
    void LateUpdate() override;
    Task<> Fade();

    Ref<LineRenderer> _lineRenderer;
    Ref<Transform> _startPoint; // the loose end
    Ref<Transform> _endPoint;
    float _fadeSpeed = 0;     // alpha a second
    float _movementSpeed = 0; // units a second
    std::vector<Ref<Transform>> _points;
};

/// Draws a whole rope, and gives way to two pieces when it is cut.
class RopeDrawer : public Component
{
public:
    static void Describe(Type<RopeDrawer>& type);

private:
    void Awake() override;
    void LateUpdate() override;
    void HandleRopeCutting();

    Ref<LineRenderer> _lineRenderer;
    std::vector<Ref<Transform>> _points; // the first and the last are the anchors
    Ref<RopeCollider> _collider;
    std::vector<Ref<RopePiece>> _pices;
};

} // namespace Implementations
