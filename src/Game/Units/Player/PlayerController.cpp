/*
 * Turns touch input into aiming and throwing of the blade. Update acts only while a level is in
 * progress: a held touch brings the hero to the blade and starts the aim, further frames turn the
 * input axis into a pull, and release throws with the last pull. StartAim and EndThrowing form a
 * pair that changes and restores the time scale and hand IK, and CancelAim goes through
 * EndThrowing too. Setup must supply the tension limits before the first aim.
 */
#include "Game/Units/Player/PlayerController.h"

#include "Game/InputService/InputManager.h"
#include "Game/InputService/TimeManager.h"
#include "Game/Levels/LevelManager.h"
#include "Game/Units/Player/PlayerMovement.h"

void PlayerController::Describe(Type<PlayerController>& type)
{
    type.Field("_playerMovement", &PlayerController::_playerMovement, Required)
        .Field("_yCenterOffset", &PlayerController::_yCenterOffset)
        .Field("_aimTimeScale", &PlayerController::_aimTimeScale);
}

void PlayerController::Construct(ITimeManager& timeManager, InputManager& input,
                                 Game::Levels::LevelManager& levelManager)
{
    _timeManager = &timeManager;
    _input = &input;
    _levelManager = levelManager;
}

void PlayerController::Setup(const PlayerData& data)
{
    _minThrowTensionLength = data.MinThrowTensionLength;
    _maxThrowTensionLength = data.MaxThrowTensionLength;
    _forceMultiplier = data.ForceMultiplier;
    _pushBackAfterThrowForce = data.PushBackAfterThrowForce;
}

void PlayerController::Update()
{
    if (!_levelManager->LevelStarted() || _levelManager->LevelFinished())
        return;

    const Throwblade* blade = _playerMovement->GetThrowblade();
    const bool held = blade != nullptr && _input->GetTouchHold();
    // Also true in mid-aim when the blade is no longer connected, which brings the hero to it and
    // begins a fresh aim.
    if (held && (!_aimStarted || !blade->Connected()))
    {
        _playerMovement->TeleportToThrowblade();
        StartAim();
    }
    if (!_aimStarted)
        return;

    // Asked after the teleport, so that it reflects what the teleport did.
    const bool bladeInHand = blade != nullptr && blade->Connected();
    if (held && bladeInHand && !_playerMovement->IsSwingThrowblade())
        Aim();
    if (bladeInHand && _input->GetTouchUp())
        EndThrowing();
    else if (!held)
        CancelAim(); // The touch or the blade was taken away, and slow motion must not outlast the aim.
}

void PlayerController::OnApplicationPause(bool paused)
{
    if (paused && _aimStarted)
        CancelAim();
}

void PlayerController::StartAim()
{
    // Or a tap too quick to aim would repeat the last throw.
    if (!_playerMovement->IsSwingThrowblade())
        SetPull({});
    _aimStarted = true;
    _playerMovement->SwitchIKOn();
    _timeManager->SetTimeScale(_aimTimeScale);
    OnAimStart.Invoke();
}

void PlayerController::SetPull(Vector2 axis)
{
    // With a maximum of 5, an axis of (0.6, 0.8) gives the direction (3, 4, 0), a tension of 1 and
    // a length of 5.
    _throwDirection = Vector3(axis * _maxThrowTensionLength, 0);
    _tension = glm::length(axis);
    _throwTensionLenght = glm::length(_throwDirection);
}

void PlayerController::Aim()
{
    SetPull(_input->Axis());
    UpdateHandsSwing();
    // A finger that has not moved yet says nothing about the facing.
    if (_tension > 0)
        _playerMovement->RotateTo(_throwDirection.x > 0);
    _playerMovement->Backswing(true);
}

void PlayerController::UpdateHandsSwing() const
{
    // The hand draws back against the throw: low for a high one.
    constexpr float RestBelowCenter = 0.25f;
    constexpr float PullForEachUnitOfDrop = 9;
    _playerMovement->SetHandsTensionValue(_throwTensionLenght / _maxThrowTensionLength);
    // With an offset of 1, a throw direction with y at 4.5 puts the hands at 0.25, and one with y
    // at -4.5 puts them at 1.25.
    _playerMovement->SetHandsHeight(_yCenterOffset - RestBelowCenter - _throwDirection.y / PullForEachUnitOfDrop);
}

void PlayerController::EndThrowing()
{
    _aimStarted = false;
    // The check against zero keeps an empty pull from being normalized when the minimum length is
    // 0.
    if (_throwTensionLenght > 0 && _throwTensionLenght >= _minThrowTensionLength)
    {
        // The product is a floor: with a maximum of 5 and a multiplier of 0.8, a pull of 3 is
        // thrown with 4 and a pull of 5 with 5.
        const float strength = std::max(_throwTensionLenght, _maxThrowTensionLength * _forceMultiplier);
        _playerMovement->Throwing(Normalized(_throwDirection) * strength);
        PushAside(-_throwDirection, _pushBackAfterThrowForce);
    }
    else if (!_playerMovement->IsSwingThrowblade())
    {
        _playerMovement->Backswing(false);
    }
    _playerMovement->SwitchIKOff();
    _timeManager->SetTimeScaleByDefault();
    OnAimEnd.Invoke();
}

void PlayerController::CancelAim()
{
    // An empty pull makes EndThrowing skip the throw but still restore the time scale and IK.
    SetPull({});
    EndThrowing();
}

void PlayerController::PushAside(Vector3 direction, float force) const
{
    _playerMovement->ReplaceMotion(direction * force);
}
