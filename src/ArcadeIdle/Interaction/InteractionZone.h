#pragma once

#include "ArcadeIdle/Interaction/IInteractable.h"
#include "Engine/Physics/Collision.h"
#include "Game/Tools/Timers.h"

namespace Implementations::Arcade
{

/// A trigger that tracks one object, and starts an interaction once that has stayed for a moment.
class InteractionZone : public Component, public IInteractable, public IContactListener
{
public:
    static void Describe(Type<InteractionZone>& type);

    GameObject* Target() const { return _target.Get(); }
    /// 0 during the start delay, then rising to 1 as the interaction starts.
    float Progress() const;

    void Interact() override;
    /// Forgets the target, which must leave and come back to be noticed again.
    void ResetTarget();

    Event<GameObject&> OnEntered;
    Event<GameObject&> OnLeaved;

private:
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void Clear();

    float startDelay = 0.5f;    // seconds
    float timeToTrigger = 0.5f; // seconds
    LayerMask mask;
    StopWatch _watch{0, true};
    Ref<GameObject> _target;
    bool _interacted = false;
};

} // namespace Implementations::Arcade
