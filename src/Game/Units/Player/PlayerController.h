#pragma once

#include "Game/Units/Player/PlayerData.h"

class InputManager;
class ITimeManager;
class PlayerMovement;

namespace Game::Levels
{
class LevelManager;
}

/// The touch rules: hold to aim in slow motion, release to throw, touch again to teleport to the blade.
/// It stands on an object of its own, which the hero's death deactivates.
class PlayerController : public Component
{
public:
    static void Describe(Type<PlayerController>& type);
    void Construct(ITimeManager& timeManager, InputManager& input, Game::Levels::LevelManager& levelManager);
    void Setup(const PlayerData& data);

    /// As long as the pull.
    Vector3 ThrowDirection() const { return _throwDirection; }
    /// The pull, from 0 to 1.
    float Tension() const { return _tension; }
    bool IsAiming() const { return _aimStarted; }

    Event<> OnAimStart;
    Event<> OnAimEnd;

private:
    void Update() override;
    void OnApplicationPause(bool paused) override;

    void StartAim();
    void Aim();
    void SetPull(Vector2 axis);
    void UpdateHandsSwing() const;
    void EndThrowing();
    void CancelAim();
    void PushAside(Vector3 direction, float force) const;

    Ref<PlayerMovement> _playerMovement;
    float _minThrowTensionLength = 0.5f;
    float _maxThrowTensionLength = 5;
    float _forceMultiplier = 0.5f;
    float _pushBackAfterThrowForce = 1;
    float _yCenterOffset = 1.5f;
    float _aimTimeScale = 0.4f;

    ITimeManager* _timeManager = nullptr;
    Ref<Game::Levels::LevelManager> _levelManager;
    const InputManager* _input = nullptr;

    Vector3 _throwDirection;
    float _throwTensionLenght = 0;
    float _tension = 0;
    bool _aimStarted = false;
};
