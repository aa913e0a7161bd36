/*
 * Drives the common enemy through three states. Idle lasts until the detector sees the hero, aggro
 * takes a pose and waits, and attack flies to a surface and goes back to aggro. The attack hands
 * the next pose to aggro through the enemy's hang trigger name, which must therefore be set before
 * aggro is entered. Both states also switch the body's gravity, so the order of Exit and Enter
 * matters.
 */
#include "Game/Units/Enemies/Legacy/CommonEnemyStates.h"

#include "Engine/Physics/Physics.h"
#include "Game/Tools/Names.h"

namespace Parameters = AnimationParametersNames;

CommonEnemyAggroState::CommonEnemyAggroState(Enemy& enemy) : EnemyState(enemy)
{
    // Death leaves the machine in this state, and the wait would send the corpse into its attack.
    enemy.OnDeath.Subscribe(this, [this] { _waitAggroCTS.Cancel(); });
}

void CommonEnemyAggroState::Enter()
{
    // Hanging comes first, because TakePose may end in Stand, which gives the body its gravity
    // back.
    SetHanging(true);
    TakePose(_enemy->HangTriggerName());
    WaitAggro(_waitAggroCTS.Token());
}

void CommonEnemyAggroState::Exit()
{
    _enemy->GetAnimator().SetBool(Parameters::Aggro, false);
    SetHanging(false);
    // A wait left running would later pull the machine out of whatever state came next.
    _waitAggroCTS.Cancel();
}

// A name that matches none of the four poses leaves the rotation and the animator as they are.
void CommonEnemyAggroState::TakePose(std::string_view hangTriggerName) const
{
    Animator& animator = _enemy->GetAnimator();
    if (hangTriggerName.empty() || hangTriggerName == Parameters::OnFloor)
    {
        Stand();
    }
    else if (hangTriggerName == Parameters::OnCeiling)
    {
        // The pose for a wall, turned on its face.
        _enemy->Rotate(Euler(Rotations::OnCeilingRotation));
        animator.SetBool(Parameters::OnLeftWall, true);
    }
    else if (hangTriggerName == Parameters::OnLeftWall)
    {
        _enemy->Rotate(Euler(Rotations::RightRotation));
        animator.SetTrigger(Parameters::OnLeftWall);
    }
    else if (hangTriggerName == Parameters::OnRightWall)
    {
        _enemy->Rotate(Euler(Rotations::LeftRotation));
        animator.SetTrigger(Parameters::OnRightWall);
    }
}

void CommonEnemyAggroState::Stand() const
{
    _enemy->GetAnimator().SetBool(Parameters::Aggro, true);
    SetHanging(false);
    const float playerX = _enemy->GetPlayerDetector().GetPlayerTransform().Position().x;
    // A hero at exactly the same x counts as being on the left.
    const bool playerIsRight = playerX > _enemy->GetTransform().Position().x;
    _enemy->Rotate(Euler(playerIsRight ? Rotations::RightRotation : Rotations::LeftRotation));
}

void CommonEnemyAggroState::SetHanging(bool isHanging) const
{
    // Kinematic as well as weightless, since without gravity alone a push could still move the
    // body off its surface.
    _enemy->GetRigidbody().SetUseGravity(!isHanging);
    _enemy->GetRigidbody().SetKinematic(isHanging);
}

Task<> CommonEnemyAggroState::WaitAggro(CancellationToken token)
{
    co_await DelaySeconds(_enemy->AggroDuration(), token);
    // Sight is tested once, when the delay ends: a hero who came and went in the meantime provokes
    // no leap.
    GetStateMachine().ChangeState(_enemy->GetPlayerDetector().IsSeePlayer() ? _enemy->AttackState.get() : this);
}

namespace Implementations::AI
{

void CommonEnemyIdleState::Enter()
{
    _enemy->GetAnimator().SetBool(Parameters::Idle, true);
}

void CommonEnemyIdleState::Update()
{
    if (_enemy->GetPlayerDetector().IsSeePlayer())
        GetStateMachine().ChangeState(_enemy->AggroState.get());
}

void CommonEnemyIdleState::Exit()
{
    _enemy->GetAnimator().SetBool(Parameters::Idle, false);
}

// The normal points out of the surface, so x = -1 is a wall on the right and y = -1 a ceiling.
// Walls may lean about 8 degrees and ceilings about 18. A slope with x = 0.8 and y = 0.6 passes
// none of the tests and counts as floor, as does a zero normal.
const char* CommonEnemyAttackState::PoseFor(Vector3 normal)
{
    constexpr float WallAlignment = 0.99f;
    constexpr float CeilingAlignment = 0.95f;
    if (-normal.x > WallAlignment)
        return Parameters::OnRightWall;
    if (normal.x > WallAlignment)
        return Parameters::OnLeftWall;
    return -normal.y >= CeilingAlignment ? Parameters::OnCeiling : Parameters::OnFloor;
}

void CommonEnemyAttackState::Enter()
{
    constexpr float AimReach = 1000;
    _enemy->GetRigidbody().SetUseGravity(false);

    const Transform& player = _enemy->GetPlayerDetector().GetPlayerTransform();
    const Vector3 origin = _enemy->CenterTransform().Position();
    const std::optional<RaycastHit> hit = Physics::Raycast(origin, player.Position() - origin, AimReach, _aimLayerMask);
    // The pose is chosen at take-off from the surface ahead, and the aggro state reads it on
    // landing.
    _enemy->SetHangAnimationTriggerName(PoseFor(hit ? hit->normal : Vector3()));
    if (hit)
        _targetPosition = hit->point;

    _enemy->LookAt(player);
    _enemy->GetAnimator().SetTrigger(Parameters::Attack);
    _enemy->ToggleShieldActivation(true);
}

void CommonEnemyAttackState::FixedUpdate()
{
    // The physics step shortens with the time scale, so this is one speed in game time.
    Rigidbody& body = _enemy->GetRigidbody();
    // With a speed of 2, a wall distance of 1 and a normal time scale, a body 5 units away goes to
    // 3, then to 1, and changes state on the next step.
    if (glm::distance(body.Position(), _targetPosition) > _distanceToWall)
        body.SetPosition(MoveTowards(body.Position(), _targetPosition, _enemy->Speed() * Time::Scale()));
    else
        GetStateMachine().ChangeState(_enemy->AggroState.get());
}

void CommonEnemyAttackState::Exit()
{
    _enemy->GetRigidbody().SetUseGravity(true);
    _enemy->ToggleShieldActivation(false);
}

} // namespace Implementations::AI
