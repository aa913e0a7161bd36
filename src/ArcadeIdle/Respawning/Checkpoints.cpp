/*
 * Brings the hero back at the checkpoint that holds it, and moves that hold when a zone of equal
 * or higher priority is interacted with. A zone passes interactions on to the controller, which
 * compares priorities, releases the old zone, saves the new id and hands the hero over. The
 * holding zone listens for the hero's death, waits, then moves it to its point and resets it. On
 * waking, the controller already uses the save manager and the player, so Construct must have run
 * by then.
 */
#include "ArcadeIdle/Respawning/Checkpoints.h"

#include "ArcadeIdle/Units/Player/PlayerBehaviour.h"

namespace Implementations::Arcade
{

void CheckpointZone::Describe(Type<CheckpointZone>& type)
{
    type.Field("_interactable", &CheckpointZone::_interactable, Required)
        .Field("_point", &CheckpointZone::_point, Required)
        .Field("_respawnTime", &CheckpointZone::_respawnTime)
        .Field("_priority", &CheckpointZone::_priority)
        .Field("_id", &CheckpointZone::_id, Required)
        .Field("OnActiveChanged", &CheckpointZone::OnActiveChanged);
}

void CheckpointZone::Awake()
{
    _interactable->OnInteractionStarted.Subscribe(this, [this] { OnInteracted.Invoke(*this); });
}

void CheckpointZone::SetRespawnable(IRespawnable& respawnable)
{
    _respawnable = respawnable;
    respawnable.OnDestroyed.Subscribe(this, [this] { RespawnEntities(_respawnTime); });
    OnActiveChanged.Invoke(true);
}

void CheckpointZone::ResetRespawnable()
{
    // A zone that held nothing has nothing to unsubscribe from, but still reports false.
    if (const auto held = std::exchange(_respawnable, nullptr))
        held->OnDestroyed.Unsubscribe(this);
    OnActiveChanged.Invoke(false);
}

Task<> CheckpointZone::RespawnEntities(float time)
{
    // Kept across the wait: a hero that dies in another checkpoint's zone may be handed over meanwhile.
    const Ref<IRespawnable> fallen = _respawnable;
    co_await DelaySeconds(time);
    // Moved first, so that ResetState acts on a body at the point and not where it fell.
    Place(*fallen);
    fallen->ResetState();
}

void CheckpointZone::Place(const IRespawnable& respawnable) const
{
    Transform& body = respawnable.Body().GetTransform();
    body.SetPosition(_point->Position());
    body.SetRotation(_point->Rotation());
}

void CheckpointsController::Describe(Type<CheckpointsController>& type)
{
    type.Field("_checkpoints", &CheckpointsController::_checkpoints, Required)
        .Check([](const CheckpointsController& controller) { return !controller._checkpoints.empty(); },
               "there must be a checkpoint to start at");
}

void CheckpointsController::Construct(::Game::SaveSystem::SaveManager& saveManager, PlayerBehaviour& player)
{
    _saveManager = &saveManager;
    _player = player;
}

void CheckpointsController::Awake()
{
    for (const Ref<CheckpointZone>& checkpoint : _checkpoints)
        checkpoint->OnInteracted.Subscribe(this, &CheckpointsController::OnCheckpointEntered);

    // An id that matches no checkpoint falls back to the first, which is why Describe demands a
    // list that is not empty.
    const auto saved = std::ranges::find(_checkpoints, _saveManager->LoadKeyData(DataKey), &CheckpointZone::ID);
    _activeCheckpoint = saved != _checkpoints.end() ? *saved : _checkpoints.front();
    _activeCheckpoint->SetRespawnable(*_player);
    // Needs the hold set just before, because it dereferences it.
    _activeCheckpoint->SeRespawnabletPosition();
}

void CheckpointsController::OnCheckpointEntered(CheckpointZone& checkpoint)
{
    // With an active priority of 2, a zone of 1 is ignored, while another zone of 2 or 3 takes
    // over.
    if (_activeCheckpoint == &checkpoint || checkpoint.Priority() < _activeCheckpoint->Priority())
        return;
    // Without this the old zone would still hear the next death and respawn the hero as well.
    _activeCheckpoint->ResetRespawnable();
    _activeCheckpoint = checkpoint;
    _saveManager->SaveKeyData(DataKey, checkpoint.ID());
    checkpoint.SetRespawnable(*_player);
}

} // namespace Implementations::Arcade
