#pragma once

#include "Engine/Engine.h"
#include "Engine/Ragdoll/Puppet.h"

/// The puppet of the hero or of a humanoid enemy.
class HumanoidRagdoll : public Component
{
public:
    static void Describe(Type<HumanoidRagdoll>& type);

    Puppet& GetPuppet() const { return *_puppet; }

    /// Goes limp, knocked along `direction`.
    void Kill(Vector3 direction);
    void SetDeathRagdollSettings();
    /// Moves the character at once, and ends a frame later.
    Task<> Teleport(Vector3 position, Quaternion rotation, bool moveToTarget);
    void SetLegsPinWeight(float value);
    void SetArmsPinWeight(float value);

private:
    void Awake() override { InitializeExtremities(); }
    void Start() override;
    void InitializeExtremities();

    Ref<Puppet> _puppet;
    float _knockbackStrength = 0; // the speed that death gives every limb
    bool _setToTrigger = false;
    int _hipsIndex = 0;
    int _lefLegIndex = 2;
    int _rightLegIndex = 5;
    int _leftArmIndex = 8;
    int _rightArmIndex = 12;

    std::vector<Ref<Collider>> _colliders;
    Ref<Muscle> _hipsMuscle;
    Ref<Muscle> _leftLegMuscle;
    Ref<Muscle> _rightLegMuscle;
    Ref<Muscle> _leftArmMuscle;
    Ref<Muscle> _rightArmMuscle;
};
