/*
 * Carries out attacks whose damage lands on an animation event instead of at the call. Attack
 * stores the target, source and damage and starts the animation; OnAnimationEvent later checks the
 * reach, deals the hit and clears the swing. _waitingAnimation marks the time between and blocks a
 * second attack. The player's variant adds a blend back to idle after each swing.
 */
#include "ArcadeIdle/Combat/AttackBehaviours.h"

#include "ArcadeIdle/Units/UnitParameters.h"
#include "Engine/Animation/Animator.h"
#include "Game/Tools/Animation/AnimatorEventsListener.h"

namespace Implementations::Arcade
{

SwingBehaviour::SwingBehaviour(Animator& animator, AnimatorEventsListener& eventsListener, int comboLength,
                               float attackRadius)
    : _animator(animator), _eventsListener(eventsListener), _comboLength(comboLength), _attackRadius(attackRadius)
{
    _eventsListener->OnEventReceived.Subscribe(this, &SwingBehaviour::OnAnimationEvent);
}

void SwingBehaviour::Attack(ICombatTarget& target, float damage, GameObject& source)
{
    if (_waitingAnimation)
        return;
    _target = target;
    _source = source;
    _damage = damage;
    _animator->SetInteger(UnitParameters::AttackNumParam, _attackNum);
    _animator->SetTrigger(UnitParameters::AttackParam);
    // With a _comboLength of 3 the numbers run 0, 1, 2, 0. The length must be above zero, as the
    // remainder is undefined otherwise.
    _attackNum = (_attackNum + 1) % _comboLength;
    _waitingAnimation = true;
}

void SwingBehaviour::Reset()
{
    if (!_waitingAnimation)
        return;
    // A swing dropped in the frame it was asked for must not play later.
    _animator->ResetTrigger(UnitParameters::AttackParam);
    EndSwing();
}

bool SwingBehaviour::Hits(const ICombatTarget& target, const Transform& source) const
{
    return target.IsInReach(source.Position(), _attackRadius);
}

void SwingBehaviour::OnAnimationEvent(const std::string& text)
{
    if (!_waitingAnimation || text != UnitParameters::ApplyDamage)
        return;
    // Checked again at the event, because the target or source may have vanished or moved since
    // the attack began. A miss still ends the swing below.
    if (_target && _source && Hits(*_target, _source->GetTransform()))
        _target->TakeHit(_damage, *_source);
    EndSwing();
    OnSwingEnded();
}

void SwingBehaviour::EndSwing()
{
    _waitingAnimation = false;
    _target = nullptr;
    _source = nullptr;
    _damage = 0;
}

bool AnimationBasedAttackBehaviour::Hits(const ICombatTarget& target, const Transform& source) const
{
    constexpr float LeastAhead = 0.5f;
    // The product is the distance ahead along the facing direction, so a target 3 to the side but
    // only 0.4 ahead is rejected, however large the radius.
    return glm::dot(target.BodyPosition() - source.Position(), source.Forward()) > LeastAhead &&
           SwingBehaviour::Hits(target, source);
}

PlayerAttackBehaviour::PlayerAttackBehaviour(ICombatTarget& player, Animator& animator,
                                             AnimatorEventsListener& eventsListener, Curve multiplierCurve,
                                             int comboLength, float attackRadius)
    : SwingBehaviour(animator, eventsListener, comboLength, attackRadius), _player(player),
      _multiplierCurve(std::move(multiplierCurve))
{
}

void PlayerAttackBehaviour::Reset()
{
    // Has to be asked before the base Reset, which clears the pending swing.
    if (!CanAttack())
        _attackNum = 0;
    SwingBehaviour::Reset();
}

void PlayerAttackBehaviour::OnSwingEnded()
{
    // An earlier blend may still be running, and two of them would both write IdleBlend.
    _idleBlend.Stop();
    _idleBlend = TransitionToIdle();
}

Task<> PlayerAttackBehaviour::TransitionToIdle()
{
    float blend = 0;
    while (blend < 1)
    {
        // The curve sets the speed at the present blend: a value of 2 with a frame of 0.125
        // seconds adds 0.25, so four such frames finish it. It must stay above zero for the blend
        // to reach 1.
        blend = MoveTowards(blend, 1, Time::Delta() * _multiplierCurve.Evaluate(blend));
        _animator->SetFloat(UnitParameters::IdleBlend, blend);
        co_await NextFrame();
        // Also after the last step: "ToIdle" would cut the new swing short of its event, and leave it pending for good.
        if (!CanAttack())
            co_return;
    }
    // A player who died during the blend is not sent back to idle.
    if (_player->GetHealth().CurrentHealth() > 0)
        _animator->SetTrigger(UnitParameters::ToIdle);
}

} // namespace Implementations::Arcade
