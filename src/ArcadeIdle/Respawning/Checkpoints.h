#pragma once

#include "ArcadeIdle/Interaction/IInteractable.h"
#include "ArcadeIdle/Units/IRespawnable.h"
#include "SaveSystem/SaveManager.h"

namespace Implementations::Arcade
{

class PlayerBehaviour;

/// Brings what it holds back at its point, a while after each death.
class CheckpointZone : public Component
{
public:
    static void Describe(Type<CheckpointZone>& type);

    int Priority() const { return _priority; }
    const std::string& ID() const { return _id; }

    void SetRespawnable(IRespawnable& respawnable);
    void ResetRespawnable();
    void SeRespawnabletPosition() const { Place(*_respawnable); }
    Task<> RespawnEntities(float time);

    Event<CheckpointZone&> OnInteracted;
    /// For content to show which checkpoint is the active one.
    ActionList<bool> OnActiveChanged;

private:
    void Awake() override;

    void Place(const IRespawnable& respawnable) const;

    Ref<IInteractable> _interactable;
    Ref<Transform> _point;
    float _respawnTime = 0; // seconds
    int _priority = 0;
    std::string _id;
    Ref<IRespawnable> _respawnable;
};

/// Hands the hero to the active checkpoint, and remembers which that is.
class CheckpointsController : public Component
{
public:
    static constexpr const char* DataKey = "CheckpointsData";

    static void Describe(Type<CheckpointsController>& type);
    void Construct(::Game::SaveSystem::SaveManager& saveManager, PlayerBehaviour& player);

    const CheckpointZone& ActiveCheckpoint() const { return *_activeCheckpoint; }

private:
    void Awake() override;

    void OnCheckpointEntered(CheckpointZone& checkpoint);

    std::vector<Ref<CheckpointZone>> _checkpoints; // the first is the default
    Ref<CheckpointZone> _activeCheckpoint;
    ::Game::SaveSystem::SaveManager* _saveManager = nullptr;
    Ref<PlayerBehaviour> _player;
};

} // namespace Implementations::Arcade
