#pragma once

#include "Engine/Engine.h"

class Player;

/// The sight of an enemy or a trap.
class PlayerDetector : public Component
{
public:
    static void Describe(Type<PlayerDetector>& type);
    void Construct(Player& player);
    void Setup(float viewRadius) { _viewRadius = viewRadius; }

    Player& GetPlayer() const { return *_player; }
    /// The centre of the hero's body.
    Transform& GetPlayerTransform() const { return *_playerTransform; }

    /// Within the trigger radius walls do not matter; beyond it the hero must be in plain sight, on either side.
    virtual bool IsSeePlayer();
    /// True unless the hero is half a unit or more behind.
    bool FacingPlayer();

protected:
    LayerMask _playerLayerMask;
    Ref<Transform> _centerTransform; // the eye
    float _triggerRadius = 0;
    float _viewRadius = 0;

    Ref<Player> _player;
    Ref<Transform> _playerTransform;
    Vector3 _lookDirection;
};
