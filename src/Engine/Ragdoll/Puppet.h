#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Joint.h"

namespace Engine
{

/// One limb of a `Puppet`: an object with a body and a collider that stands for a bone.
class Muscle final : public Component
{
public:
    static void Describe(Type<Muscle>& type);

    Rigidbody& GetRigidbody() const { return RequireComponent<Rigidbody>(); }
    Collider& GetCollider() const { return RequireComponent<Collider>(); }
    Transform& Bone() const { return *_bone; }

    // Each is multiplied by the puppet's weight of the same name.
    float mappingWeight = 1; ///< How far the bone takes the pose of the dead limb.
    float pinWeight = 1;     ///< How closely the living limb keeps up with its bone; at 1 it never lags.
    float muscleWeight = 1;  ///< How stiff the joint is in death.

private:
    Ref<Transform> _bone;
};

/// A ragdoll, on a child of the character. Alive, its muscles are kinematic hit boxes that follow the bones; dead, they
/// fall and the bones follow them. While it is disabled the muscles are inactive and cost nothing.
class Puppet final : public Component
{
public:
    enum class State
    {
        Alive,
        Dead,
        Frozen ///< Keeps the pose it died in, and moves with the character.
    };

    static void Describe(Type<Puppet>& type);

    /// Parents come before their children.
    std::span<const Ref<Muscle>> Muscles() const { return _muscles; }
    State GetState() const { return _state; }

    /// These three take effect at once. The character's own body and animator rest from death until the reset.
    void Kill();
    void Freeze();
    /// Back to life, in the pose of the animation.
    void Reset();
    /// Puts the character there with its muscles; `moveToTarget` also makes lagging muscles catch up.
    void Teleport(Vector3 position, Quaternion rotation, bool moveToTarget);

private:
    // What each frame's step reads comes first, beside the component's object pointer.
    State _state = State::Alive;
    bool _limbsAtBones = false;        ///< Each living limb was put at its bone when they last followed.
    uint64_t _followedArrangement = 0; ///< The character's arrangement when they did.

public:
    /// Raised each frame once bones and muscles agree.
    Event<> OnPostLateUpdate;

    float mappingWeight = 1;
    float pinWeight = 1;
    float muscleWeight = 1;

private:
    friend class PuppetSystem;

    struct BonePose
    {
        Vector3 position;
        Quaternion rotation;
    };

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    GameObject& Character() const;
    Transform& CharacterTransform() const;
    void Step();
    void FollowBones(bool atOnce);
    void DriveBones();
    void RestoreLivingPose();
    void SetSimulated(bool simulated);
    void SetMusclesActive(bool active);
    void SetMusclesLayer(int layer);

    std::vector<Ref<Muscle>> _muscles;
    float _jointFriction = 0.1f; // torque for each unit of a limb's mass

    Ref<Rigidbody> _heldBody;
    Ref<Component> _stoppedAnimator;
    std::vector<BonePose> _livingPose;
    ActiveList<Puppet>::Entry _entry;
};

} // namespace Engine
