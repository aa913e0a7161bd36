/*
 * Drives a character's puppet through death, teleports and changes of limb stiffness. Awake looks
 * up the limb muscles by index and collects the colliders, which Start may turn into triggers and
 * Kill makes solid again. The pin weight setters and the death settings work on the muscles found
 * in Awake, so they must be called after it.
 */
#include "Game/Units/Health/HumanoidRagdoll.h"

void HumanoidRagdoll::Describe(Type<HumanoidRagdoll>& type)
{
    type.Field("_puppet", &HumanoidRagdoll::_puppet, Required)
        .Field("_knockbackStrength", &HumanoidRagdoll::_knockbackStrength)
        .Field("_setToTrigger", &HumanoidRagdoll::_setToTrigger)
        .Field("_hipsIndex", &HumanoidRagdoll::_hipsIndex)
        .Field("_lefLegIndex", &HumanoidRagdoll::_lefLegIndex)
        .Field("_rightLegIndex", &HumanoidRagdoll::_rightLegIndex)
        .Field("_leftArmIndex", &HumanoidRagdoll::_leftArmIndex)
        .Field("_rightArmIndex", &HumanoidRagdoll::_rightArmIndex);
}

void HumanoidRagdoll::InitializeExtremities()
{
    // Casting to size_t turns a negative index into a huge one, so -1 and an index past the end
    // both give null through a single comparison.
    const auto muscleAt = [muscles = _puppet->Muscles()](int index)
    { return static_cast<size_t>(index) < muscles.size() ? muscles[index] : nullptr; };
    _hipsMuscle = muscleAt(_hipsIndex);
    _leftLegMuscle = muscleAt(_lefLegIndex);
    _rightLegMuscle = muscleAt(_rightLegIndex);
    _leftArmMuscle = muscleAt(_leftArmIndex);
    _rightArmMuscle = muscleAt(_rightArmIndex);
    for (Collider* collider : _puppet->GetGameObject().GetComponentsInChildren<Collider>(Inactive::Include))
        _colliders.emplace_back(collider);
}

void HumanoidRagdoll::Start()
{
    // A puppet that is no longer alive by now keeps its colliders as they are.
    if (!_setToTrigger || _puppet->GetState() != Puppet::State::Alive)
        return;
    for (const Ref<Collider>& collider : _colliders)
        collider->SetTrigger(true);
}

void HumanoidRagdoll::Kill(Vector3 direction)
{
    for (const Ref<Collider>& collider : _colliders)
        collider->SetTrigger(false);
    _puppet->GetGameObject().SetLayer(IgnoreRaycastLayer);
    _puppet->Kill();
    // A velocity change ignores mass, so every muscle gains the same speed: direction (0, 0, 3)
    // with strength 5 adds (0, 0, 5).
    for (const Ref<Muscle>& muscle : _puppet->Muscles())
        muscle->GetRigidbody().AddForce(Normalized(direction) * _knockbackStrength, ForceMode::VelocityChange);
}

void HumanoidRagdoll::SetDeathRagdollSettings()
{
    _puppet->mappingWeight = 1;
    _puppet->pinWeight = 1;
    _hipsMuscle->mappingWeight = 1;
    _hipsMuscle->pinWeight = 1;
    _hipsMuscle->muscleWeight = 1;
}

Task<> HumanoidRagdoll::Teleport(Vector3 position, Quaternion rotation, bool moveToTarget)
{
    _puppet->Teleport(position, rotation, moveToTarget);
    co_await NextFrame();
}

void HumanoidRagdoll::SetLegsPinWeight(float value)
{
    _leftLegMuscle->pinWeight = value;
    _rightLegMuscle->pinWeight = value;
}

void HumanoidRagdoll::SetArmsPinWeight(float value)
{
    _leftArmMuscle->pinWeight = value;
    _rightArmMuscle->pinWeight = value;
}
