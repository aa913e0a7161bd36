/*
 * Moves a character and its ragdoll limbs in one of two directions: in life the kinematic limbs go
 * to the animated bones, and in death the bones are blended towards the limbs. One system keeps
 * the enabled puppets in a list and steps them in the ragdoll phase. Killing, freezing, resetting
 * and teleporting do not wait for that step but use the same helpers at once. Their order matters:
 * limbs are put in place while they are kinematic, and only then released to the physics.
 */
#include "Engine/Ragdoll/Puppet.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Application.h"

namespace Engine
{

class PuppetSystem : public Object
{
public:
    PuppetSystem() { Application::Current().On(Phase::Ragdolls).Subscribe(this, &PuppetSystem::Step); }

    void Add(Puppet& puppet) { _puppets.Add(puppet, puppet._entry); }

private:
    void Step()
    {
        _puppets.ForEach([](Puppet& puppet) { Guarded(&puppet, [&] { puppet.Step(); }); });
    }

    ActiveList<Puppet> _puppets;
};

void Muscle::Describe(Type<Muscle>& type)
{
    type.Field("bone", &Muscle::_bone, Required)
        .Field("mappingWeight", &Muscle::mappingWeight)
        .Field("pinWeight", &Muscle::pinWeight)
        .Field("muscleWeight", &Muscle::muscleWeight);
}

void Puppet::Describe(Type<Puppet>& type)
{
    type.Field("muscles", &Puppet::_muscles, Required)
        .Field("jointFriction", &Puppet::_jointFriction)
        .Field("mappingWeight", &Puppet::mappingWeight)
        .Field("pinWeight", &Puppet::pinWeight)
        .Field("muscleWeight", &Puppet::muscleWeight);
}

// A puppet without a parent is its own character, so callers need no null check.
GameObject& Puppet::Character() const
{
    GameObject* parent = GetGameObject().Parent();
    return parent != nullptr ? *parent : GetGameObject();
}

// The same as `Character().GetTransform()`, reached through the transforms that each step reads anyway.
Transform& Puppet::CharacterTransform() const
{
    Transform* parent = GetTransform().Parent();
    return parent != nullptr ? *parent : GetTransform();
}

void Puppet::Awake()
{
    for (const Ref<Muscle>& muscle : _muscles)
        muscle->GetRigidbody().SetLimbOf(Character());
    if (_state == State::Alive)
        SetMusclesLayer(Character().Layer());
    SetMusclesActive(IsEnabled());
}

void Puppet::OnEnable()
{
    GetSystem<PuppetSystem>().Add(*this);
    // Limbs are not stepped while the puppet is disabled, so living ones are put at their bones
    // before they become active. Dead ones stay where they lie.
    if (_state == State::Alive)
        FollowBones(true);
    SetMusclesActive(true);
}

void Puppet::OnDisable()
{
    _entry.Leave();
    // With the component's own flag still set, the muscles keep their active state.
    if (!IsEnabled())
        SetMusclesActive(false);
}

void Puppet::Kill()
{
    // By now the bones may hold a fallen pose, which a second pass would record as the living one.
    if (_state != State::Alive)
        return;
    // This comes while the state is still Alive, so an OnEnable that it causes puts the limbs at
    // their bones.
    SetEnabled(true);
    _state = State::Dead;

    // Kept in muscle order, because RestoreLivingPose matches the entries to the muscles by index.
    _livingPose.clear();
    for (const Ref<Muscle>& muscle : _muscles)
        _livingPose.push_back({muscle->Bone().LocalPosition(), muscle->Bone().LocalRotation()});

    // Its collider goes off with its death, and it would fall through the floor for ever.
    Vector3 velocity;
    if (auto* body = Character().GetComponent<Rigidbody>(); body != nullptr && !body->IsKinematic())
    {
        // Read before the body turns kinematic, as the limbs are given this speed at the end. Only
        // a body changed here is remembered, so Reset does not free one that was kinematic before.
        velocity = body->Velocity();
        body->SetKinematic(true);
        _heldBody = body;
    }
    Character().GetTransform().SkipInterpolation();
    // An animator that was already off is not remembered, and Reset leaves it off.
    if (auto* animator = Character().GetComponent<Animator>(); animator != nullptr && animator->IsEnabled())
    {
        animator->SetEnabled(false);
        _stoppedAnimator = animator;
    }

    FollowBones(true);
    SetMusclesLayer(IgnoreRaycastLayer);
    SetSimulated(true);
    for (const Ref<Muscle>& muscle : _muscles)
        muscle->GetRigidbody().SetVelocity(velocity);
}

void Puppet::Freeze()
{
    // Kill does the whole change from life and returns at once for a puppet already dead, so this
    // works from either state.
    Kill();
    _state = State::Frozen;
    SetSimulated(false);
}

void Puppet::Reset()
{
    // For a puppet that never died the recorded pose and both references are empty, and this
    // merely puts the limbs at their bones again.
    _state = State::Alive;
    SetSimulated(false);
    RestoreLivingPose();
    _livingPose.clear();
    FollowBones(true);
    SetMusclesLayer(Character().Layer());
    if (Rigidbody* body = std::exchange(_heldBody, nullptr).Get())
        body->SetKinematic(false);
    if (Component* animator = std::exchange(_stoppedAnimator, nullptr).Get())
        animator->SetEnabled(true);
}

void Puppet::Teleport(Vector3 position, Quaternion rotation, bool moveToTarget)
{
    // Only kinematic limbs go where their parent goes.
    SetSimulated(false);
    Transform& character = Character().GetTransform();
    character.SetPosition(position);
    character.SetRotation(rotation);
    character.SkipInterpolation();
    // Without this, living limbs come along with their parent and keep the lag they had.
    if (moveToTarget && _state == State::Alive)
        FollowBones(true);
    SetSimulated(_state == State::Dead);
}

void Puppet::Step()
{
    if (_state == State::Alive)
    {
        // Limbs at their bones stay there by themselves while nothing below the character moves relative to it.
        if (!_limbsAtBones || CharacterTransform().ArrangementVersion() != _followedArrangement)
            FollowBones(false);
    }
    else
        DriveBones();
    OnPostLateUpdate.Invoke();
}

void Puppet::FollowBones(bool atOnce)
{
    bool atBones = true;
    for (const Ref<Muscle>& muscle : _muscles)
    {
        Transform& limb = muscle->GetTransform();
        const Transform& bone = muscle->Bone();
        // The two weights multiply: 0.5 and 0.8 give 0.4, so each step closes 40% of what is left,
        // and a gap of 1 shrinks to 0.6 and then 0.36. One limb below 1 is enough to make Step
        // follow again in the next frame.
        const float pin = atOnce ? 1 : pinWeight * muscle->pinWeight;
        atBones = atBones && pin >= 1;
        const Vector3 position = pin < 1 ? Lerp(limb.Position(), bone.Position(), pin) : bone.Position();
        const Quaternion rotation = pin < 1 ? Lerp(limb.Rotation(), bone.Rotation(), pin) : bone.Rotation();
        limb.SetPositionAndRotation(position, rotation);
    }
    if (!_muscles.empty())
        _muscles.front()->GetRigidbody().LimbsMoved();
    _limbsAtBones = atBones;
    // Read after the limbs have moved, so that their own movement does not count as a change at
    // the next step.
    _followedArrangement = CharacterTransform().ArrangementVersion();
}

void Puppet::DriveBones()
{
    // Each blend starts from the living pose and not from the last result. A mapping of 0.25 thus
    // holds a bone a quarter of the way to its limb, where it would otherwise creep closer with
    // each step.
    RestoreLivingPose();
    for (const Ref<Muscle>& muscle : _muscles)
    {
        const Transform::Pose limb = muscle->GetTransform().DrawnPose();
        Transform& bone = muscle->Bone();
        const float mapping = mappingWeight * muscle->mappingWeight;
        // The other bones only turn, so that a joint that gives a little does not tear the skin.
        if (muscle == _muscles.front())
            bone.SetPosition(Lerp(bone.Position(), limb.position, mapping));
        bone.SetRotation(Lerp(bone.Rotation(), limb.rotation, mapping));
    }
}

void Puppet::RestoreLivingPose()
{
    for (size_t index = 0; index < _livingPose.size(); ++index)
    {
        _muscles[index]->Bone().SetLocalPosition(_livingPose[index].position);
        _muscles[index]->Bone().SetLocalRotation(_livingPose[index].rotation);
    }
}

void Puppet::SetSimulated(bool simulated)
{
    // The absolute value keeps the friction from turning negative under a mirrored character.
    const float scale = std::abs(GetTransform().WorldScale().y);
    for (const Ref<Muscle>& muscle : _muscles)
    {
        Rigidbody& body = muscle->GetRigidbody();
        body.SetKinematic(!simulated);
        // A muscle without a joint is passed over. With a friction of 0.1, both weights at 1, a
        // mass of 2 and a scale of 1.5, the joint gets 0.1 * 2 * 1.5 = 0.3.
        if (auto* joint = muscle->GetComponent<LimbJoint>())
            joint->SetFriction(simulated ? _jointFriction * muscleWeight * muscle->muscleWeight * body.Mass() * scale
                                         : 0);
    }
}

void Puppet::SetMusclesActive(bool active)
{
    for (const Ref<Muscle>& muscle : _muscles)
        muscle->GetGameObject().SetActive(active);
}

void Puppet::SetMusclesLayer(int layer)
{
    for (const Ref<Muscle>& muscle : _muscles)
        muscle->GetGameObject().SetLayer(layer);
}

} // namespace Engine
