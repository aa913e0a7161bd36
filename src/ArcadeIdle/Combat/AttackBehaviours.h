#pragma once

#include "ArcadeIdle/Units/ICombatTarget.h"

class AnimatorEventsListener;

namespace Engine
{
class Animator;
}

namespace Implementations::Arcade
{

class IAttackBehaviour
{
public:
    virtual ~IAttackBehaviour() = default;

    /// False while a swing has yet to land.
    virtual bool CanAttack() const = 0;
    /// Starts a swing, unless one is pending.
    virtual void Attack(ICombatTarget& target, float damage, GameObject& source) = 0;
    /// Drops the pending swing, if there is one.
    virtual void Reset() = 0;
};

/// Plays the swings of a combo in turn. A swing hurts at its animation event, if the target is then still in reach.
class SwingBehaviour : public Object, public IAttackBehaviour
{
public:
    SwingBehaviour(Animator& animator, AnimatorEventsListener& eventsListener, int comboLength, float attackRadius);

    bool CanAttack() const final { return !_waitingAnimation; }
    void Attack(ICombatTarget& target, float damage, GameObject& source) final;
    void Reset() override;

protected:
    virtual bool Hits(const ICombatTarget& target, const Transform& source) const;
    virtual void OnSwingEnded() {}

    Ref<Animator> _animator;
    int _attackNum = 0;

private:
    void OnAnimationEvent(const std::string& text);
    void EndSwing();

    Ref<AnimatorEventsListener> _eventsListener;
    int _comboLength;
    float _attackRadius;

    bool _waitingAnimation = false;
    Ref<ICombatTarget> _target;
    Ref<GameObject> _source;
    float _damage = 0;
};

/// An enemy's swing, which misses whoever has stepped beside or behind it.
class AnimationBasedAttackBehaviour final : public SwingBehaviour
{
public:
    using SwingBehaviour::SwingBehaviour;

private:
    bool Hits(const ICombatTarget& target, const Transform& source) const override;
};

/// The hero's combo, which eases back to rest when no swing follows.
class PlayerAttackBehaviour final : public SwingBehaviour
{
public:
    /// `multiplierCurve` gives the rate of that blend, a second, by how far it has come.
    PlayerAttackBehaviour(ICombatTarget& player, Animator& animator, AnimatorEventsListener& eventsListener,
                          Curve multiplierCurve, int comboLength, float attackRadius);

    /// Dropping a swing also takes the combo back to its start.
    void Reset() override;

private:
    void OnSwingEnded() override;
    Task<> TransitionToIdle();

    Ref<ICombatTarget> _player;
    Curve _multiplierCurve;
    Task<> _idleBlend;
};

} // namespace Implementations::Arcade
