#pragma once

#include "ArcadeIdle/Interaction/InteractionZone.h"
#include "ArcadeIdle/Units/ICombatTarget.h"

namespace Implementations::Arcade
{

/// Heals whoever stands in its zone, at a steady beat.
class HealZone : public Component
{
public:
    static void Describe(Type<HealZone>& type);

    Event<ICombatTarget&> OnTargetAppear;
    Event<ICombatTarget&> OnTargetDisappear;

protected:
    void Update() override;

private:
    void Awake() override;
    void HandleEnter(GameObject& object);
    void HandleLeave(GameObject& object);
    void Heal(ICombatTarget& target) const;

    Ref<InteractionZone> _interactable;
    float _healRate = 0.5f;   // seconds between heals
    float _healAmount = 0.1f; // of the maximum
    OrderedMap<Ref<GameObject>, Ref<ICombatTarget>> _targets;
    PassiveStopWatch _healWatch{0};
};

} // namespace Implementations::Arcade
