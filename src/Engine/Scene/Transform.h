#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"

namespace Engine
{

/// Where an object is. Every object has one. A value that is not finite is ignored.
class Transform final : public Component
{
public:
    static void Describe(Type<Transform>& type);

    /// Null at the top of a scene.
    Transform* Parent() const { return _parent; }
    /// Null moves the object to the top of its scene. The object becomes its new parent's last child.
    void SetParent(Transform* parent, bool keepWorldPose = true);

    Vector3 LocalPosition() const { return _localPosition; }
    Quaternion LocalRotation() const { return _localRotation; }
    Vector3 LocalScale() const { return _localScale; }
    void SetLocalPosition(Vector3 position);
    void SetLocalRotation(Quaternion rotation);
    void SetLocalScale(Vector3 scale);

    Vector3 Position() const { return World().position; }
    Quaternion Rotation() const { return World().rotation; }
    /// The product of the scales down to here; shear is not kept.
    Vector3 WorldScale() const { return World().scale; }
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);
    /// The same as setting the two in turn, for less.
    void SetPositionAndRotation(Vector3 position, Quaternion rotation);

    Vector3 Right() const { return Rotation() * Axis3::Right; }
    Vector3 Up() const { return Rotation() * Axis3::Up; }
    Vector3 Forward() const { return Rotation() * Axis3::Forward; }
    /// Does nothing when the point is the object's own position.
    void LookAt(Vector3 point, Vector3 up = Axis3::Up);

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    Matrix4 WorldMatrix() const;

    /// Changes whenever the world pose may have.
    uint32_t PoseVersion() const;
    /// Changes whenever something below this transform moves relative to it: when one of them is moved or scaled, or
    /// an object joins or leaves the hierarchy below it. Moving this transform, or what it hangs from, leaves it alone.
    uint64_t ArrangementVersion() const;

    struct Pose
    {
        Vector3 position;
        Quaternion rotation;
        Vector3 scale{1, 1, 1};

        Pose operator*(const Pose& child) const;
        Matrix4 ToMatrix() const { return ComposeMatrix(position, rotation, scale); }
    };

    /// The world pose to draw and to follow with a camera: motion made in physics steps is interpolated.
    Pose DrawnPose() const;
    /// For a jump made inside a physics step, which should not be drawn as motion.
    void SkipInterpolation();

private:
    // Cold for most transforms: a walking character turns little. With the fields of `GameObject` before its
    // transform, these fill the rest of a cache line, so that the block from `OnPlacementChanged` on starts the next.
    uint64_t _rotationStep = 0; ///< The physics step that last turned it (0 for none).

public:
    /// The object's layer has changed, which `OnPlacementChanged` tells too. A listener may only take note.
    Event<> OnLayerChanged;
    /// For systems that would otherwise poll: the world pose has changed since it was last read, or the object's layer
    /// has. A listener may only take note.
    Event<> OnPlacementChanged;

private:
    friend GameObject;

    const Pose& World() const
    {
        if (_worldIsStale)
            RefreshWorld();
        return _world;
    }

    void RefreshWorld() const;
    /// Its world pose has just been worked out: a move of the parent must now reach it.
    void BecomeFresh() const;
    void Invalidate();
    /// Leaves the parent's list of fresh children, before it leaves the parent.
    void Unlist();
    /// Tells this transform and those above it that something below them has moved relative to them.
    void Rearrange();

    // From `OnPlacementChanged` to `_localScale`, two cache lines hold what every reading of the pose and every move
    // passed down the hierarchy touches.
    mutable bool _worldIsStale = true;
    mutable bool _isListed = false; ///< Among the parent's fresh children.
    mutable uint32_t _version = 0;
    Transform* _parent = nullptr; ///< Kept by `GameObject`.
    // The children whose world pose was worked out since this last moved, latest first: a move is passed to these
    // alone, as everything below a stale transform is stale already.
    mutable Transform* _firstFresh = nullptr;
    mutable Transform* _nextFresh = nullptr;
    uint64_t _arrangement = 0;
    mutable Pose _world;
    Vector3 _localPosition;
    Quaternion _localRotation;
    Vector3 _localScale{1, 1, 1};
    // What a move made in a physics step keeps for drawing: the step (0 for none), and the pose before it.
    uint64_t _positionStep = 0;
    Vector3 _previousPosition;
    Quaternion _previousRotation;
};

} // namespace Engine
