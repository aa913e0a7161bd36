/*
 * Keeps local poses as the source and works out world poses when they are read. A refreshed
 * transform joins its parent's list of fresh children, and Invalidate follows these lists down, so
 * it visits only poses that someone has read. This rests on one rule: below a stale transform
 * nothing is fresh. Two further records are kept beside this: an arrangement mark, passed upwards
 * to tell that something below has changed, and the physics step of the last change, from which
 * DrawnPose blends between steps.
 */
#include "Engine/Scene/Transform.h"

#include "Engine/Content/Type.h"
#include "Engine/Core/Time.h"
#include "Engine/Scene/Scene.h"

namespace Engine
{

namespace
{

// A zero scale cannot be undone, so that axis becomes 0 rather than an infinity or NaN, which the
// setters would refuse. (4, 6, 5) by (2, 0, 1) gives (2, 0, 5).
Vector3 DivideOrZero(Vector3 value, Vector3 scale)
{
    for (int axis = 0; axis < 3; ++axis)
        value[axis] = scale[axis] == 0 ? 0 : value[axis] / scale[axis];
    return value;
}

/// Keeps the value from before this physics step. A change between steps is a jump, and is not interpolated.
template <class Value>
void RememberForInterpolation(const Value& current, Value& previous, uint64_t& step)
{
    // Only the first change in a step stores the old value: going from 1 to 2 to 3 within one step
    // keeps 1. Step 0 stands for nothing to interpolate.
    const FrameClock& clock = Time::Clock();
    if (!clock.inPhysicsStep)
        step = 0;
    else if (std::exchange(step, clock.physicsStep) != clock.physicsStep)
        previous = current;
}

/// The mark that `Rearrange` leaves. It moves on when a transform that bears it is asked for its version, so that every
/// later change below that transform reaches it. A transform that bears the current mark has it on all those above too.
/// It holds nothing of a run, only that it has moved on, so a restart of the game need not reset it.
uint64_t currentArrangement = 1;

} // namespace

void Transform::Describe(Type<Transform>& type)
{
    type.Field("position", &Transform::_localPosition)
        .Field("rotation", &Transform::_localRotation)
        .Field("scale", &Transform::_localScale);
}

void Transform::SetParent(Transform* parent, bool keepWorldPose)
{
    GameObject& object = GetGameObject();
    // A copy, taken before the move makes the cached pose stale.
    const Pose world = World();
    object.MoveUnder(parent != nullptr ? parent->GetGameObject() : object.GetScene().Root());
    if (keepWorldPose)
    {
        SetPosition(world.position);
        SetRotation(world.rotation);
        // A world scale of 6 under a parent of 2 becomes a local 3.
        SetLocalScale(parent != nullptr ? DivideOrZero(world.scale, parent->WorldScale()) : world.scale);
    }
    // The remembered values were relative to the old parent and mean nothing under the new one.
    SkipInterpolation();
    object.RefreshActivity();
}

void Transform::SetLocalPosition(Vector3 position)
{
    if (position == _localPosition || !IsFinite(position))
        return;
    // Must come before the assignment, as it saves the value about to be replaced.
    RememberForInterpolation(_localPosition, _previousPosition, _positionStep);
    _localPosition = position;
    Invalidate();
    // The mark tells of changes below a transform, so it starts at the parent and not here.
    if (_parent != nullptr)
        _parent->Rearrange();
}

void Transform::SetLocalRotation(Quaternion rotation)
{
    if (rotation == _localRotation || !IsFinite(rotation))
        return;
    RememberForInterpolation(_localRotation, _previousRotation, _rotationStep);
    // The conjugate is used as the inverse throughout, which holds only for rotations of unit
    // length.
    _localRotation = glm::normalize(rotation);
    Invalidate();
    if (_parent != nullptr)
        _parent->Rearrange();
}

void Transform::SetLocalScale(Vector3 scale)
{
    if (scale == _localScale || !IsFinite(scale))
        return;
    _localScale = scale;
    Invalidate();
    if (_parent != nullptr)
        _parent->Rearrange();
}

void Transform::SetPosition(Vector3 position)
{
    const Transform* parent = Parent();
    SetLocalPosition(parent != nullptr ? parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quaternion rotation)
{
    const Transform* parent = Parent();
    // World rotation is parent times local, so the parent's inverse goes on the left.
    SetLocalRotation(parent != nullptr ? glm::conjugate(parent->Rotation()) * rotation : rotation);
}

void Transform::SetPositionAndRotation(Vector3 position, Quaternion rotation)
{
    if (_parent == nullptr)
    {
        SetLocalPosition(position);
        SetLocalRotation(rotation);
        return;
    }
    const Pose parent = _parent->World();
    SetLocalPosition(DivideOrZero(glm::conjugate(parent.rotation) * (position - parent.position), parent.scale));
    SetLocalRotation(glm::conjugate(parent.rotation) * rotation);
    // The pose asked for is the world pose, so it need not be worked out again when it is read.
    if (_worldIsStale && IsFinite(position) && IsFinite(rotation))
    {
        _world = {position, glm::normalize(rotation), parent.scale * _localScale};
        _worldIsStale = false;
        // Without a place on the parent's list, this pose would stay marked fresh when the parent
        // moves.
        BecomeFresh();
        ++_version;
    }
}

void Transform::LookAt(Vector3 point, Vector3 up)
{
    if (const Vector3 direction = Normalized(point - Position()); direction != Vector3())
        SetRotation(LookRotation(direction, up));
}

Vector3 Transform::TransformPoint(Vector3 local) const
{
    const Pose& world = World();
    return world.position + world.rotation * (world.scale * local);
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const
{
    const Pose& pose = World();
    return DivideOrZero(glm::conjugate(pose.rotation) * (world - pose.position), pose.scale);
}

Matrix4 Transform::WorldMatrix() const
{
    return World().ToMatrix();
}

uint32_t Transform::PoseVersion() const
{
    // Called for its effect: a pending change raises the version only when the pose is worked out.
    // Several changes between two reads therefore count as one.
    World();
    return _version;
}

uint64_t Transform::ArrangementVersion() const
{
    // If both marks are 5, this returns 5 and the shared one becomes 6. The next change below then
    // leaves 6 here, and the next answer differs.
    if (_arrangement == currentArrangement)
        ++currentArrangement;
    return _arrangement;
}

void Transform::Rearrange()
{
    // Stopping at the first bearer of the current mark makes repeated changes under one parent
    // cheap.
    for (Transform* above = this; above != nullptr && above->_arrangement != currentArrangement; above = above->_parent)
        above->_arrangement = currentArrangement;
}

Transform::Pose Transform::Pose::operator*(const Pose& child) const
{
    // A parent at x = 1 with scale 2 and no rotation puts a child at x = 3 at 1 + 2 * 3 = 7.
    // Scales multiply axis by axis, so no shear is kept.
    return {position + rotation * (scale * child.position), rotation * child.rotation, scale * child.scale};
}

Transform::Pose Transform::DrawnPose() const
{
    const FrameClock& clock = Time::Clock();
    const auto movedInLastStep = [&](uint64_t step) { return step != 0 && step == clock.physicsStep; };

    // If neither this transform nor an ancestor moved in the last step, the cached world pose
    // serves. Otherwise each level up to the top is blended separately by the recursion.
    const Transform* moving = this;
    while (moving != nullptr && !movedInLastStep(moving->_positionStep) && !movedInLastStep(moving->_rotationStep))
        moving = moving->Parent();
    if (moving == nullptr)
        return World();

    const auto fraction = static_cast<float>(clock.stepFraction);
    // From 2 to 4 at a fraction of 0.25 gives 2.5. Scale is not interpolated.
    const Pose local{
        movedInLastStep(_positionStep) ? Lerp(_previousPosition, _localPosition, fraction) : _localPosition,
        movedInLastStep(_rotationStep) ? Lerp(_previousRotation, _localRotation, fraction) : _localRotation,
        _localScale};
    const Transform* parent = Parent();
    return parent != nullptr ? parent->DrawnPose() * local : local;
}

void Transform::SkipInterpolation()
{
    _positionStep = 0;
    _rotationStep = 0;
}

void Transform::RefreshWorld() const
{
    const Pose local{_localPosition, _localRotation, _localScale};
    const Transform* parent = Parent();
    _world = parent != nullptr ? parent->World() * local : local;
    _worldIsStale = false;
    BecomeFresh();
    ++_version;
}

void Transform::BecomeFresh() const
{
    // The flag prevents a second linking, which would corrupt the list.
    if (_parent == nullptr || std::exchange(_isListed, true))
        return;
    _nextFresh = std::exchange(_parent->_firstFresh, const_cast<Transform*>(this));
}

void Transform::Invalidate()
{
    // Everything below a stale transform is stale already.
    if (std::exchange(_worldIsStale, true))
        return;
    // Listeners hear of the first change only; later ones return above until the pose has been
    // read again.
    OnPlacementChanged.Invoke();
    // Taken first, as a listener may read a child again.
    for (Transform* child = std::exchange(_firstFresh, nullptr); child != nullptr;)
    {
        // The link and the flag are cleared before the child is invalidated, because its listeners
        // may read it and put it back on the list.
        Transform* const next = std::exchange(child->_nextFresh, nullptr);
        child->_isListed = false;
        child->Invalidate();
        child = next;
    }
}

void Transform::Unlist()
{
    if (!std::exchange(_isListed, false))
        return;
    // Walks the links themselves, so the head of the list needs no case of its own.
    for (Transform** link = &_parent->_firstFresh; *link != nullptr; link = &(*link)->_nextFresh)
    {
        if (*link == this)
        {
            *link = std::exchange(_nextFresh, nullptr);
            return;
        }
    }
}

} // namespace Engine
