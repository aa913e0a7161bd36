#include "Game/Units/Bosses/Kelmor/FireEnemyStates.h"

#include "Game/Tools/Names.h"

void FireEnemyIdleState::Enter()
{
    _boss->GetAnimator().SetBool(AnimationParametersNames::Idle, true);
    _boss->Rotate(Euler(Rotations::DefaultRotation));
    _boss->TransformToHuman();
}

void FireEnemyIdleState::Update()
{
    if (_boss->GetPlayerDetector().IsSeePlayer())
        GetStateMachine().ChangeState(_boss->AggroState());
}

void FireEnemyIdleState::Exit()
{
    _boss->GetAnimator().SetBool(AnimationParametersNames::Idle, false);
}

void FireEnemyAggroState::Enter()
{
    const bool stands = _boss->HangTriggerName().empty();
    Hang(!stands);
    if (stands)
        _boss->GetAnimator().SetBool(AnimationParametersNames::Aggro, true);
    _sawPlayer = false;
    _watch.Reset();
}

void FireEnemyAggroState::Update()
{
    const bool seesPlayer = _boss->GetPlayerDetector().IsSeePlayer();
    if (!_sawPlayer)
    {
        // Or a hero glimpsed for this one frame would draw a dash at a place of long ago.
        _sawPlayer = _playerInSightRange = seesPlayer;
        return;
    }

    _watch.Tick(Time::Delta());
    _boss->SetAttackProgress(InverseLerp(0, _boss->AggroDuration(), _watch.Time));
    if (std::exchange(_playerInSightRange, seesPlayer) && !seesPlayer)
        AimAtPlayer();
    if (_watch.Check(_boss->AggroDuration()))
        GetStateMachine().ChangeState(_boss->AttackState());
}

void FireEnemyAggroState::Exit()
{
    if (_playerInSightRange)
        AimAtPlayer();
    _boss->GetAnimator().SetBool(AnimationParametersNames::Aggro, false);
    _boss->SetAttackProgress(0);
    Hang(false);
}

void FireEnemyAggroState::AimAtPlayer() const
{
    _boss->LastAimPoint = _boss->GetPlayerDetector().GetPlayerTransform().Position();
}

void FireEnemyAggroState::Hang(bool hangs) const
{
    _boss->GetRigidbody().SetUseGravity(!hangs);
    _boss->GetRigidbody().SetKinematic(hangs);
}

void FireEnemyAttackState::Enter()
{
    // The fireball is at the pivot, and sets out from where the aim was taken.
    const Vector3 center(Vector2(_boss->CenterTransform().Position()), 0);
    _boss->GetRigidbody().SetUseGravity(false);
    _boss->GetRigidbody().SetVelocity({});
    _boss->GetRigidbody().SetPosition(center);
    _targetDirection = Normalized(Vector3(Vector2(_boss->LastAimPoint - center), 0));
    if (_targetDirection == Vector3())
        _targetDirection = -Axis3::Up;
    _boss->LookAt(center + _targetDirection);

    _delayWatch.Reset();
    _boss->OnCollision.Subscribe(this, &FireEnemyAttackState::HandleCollision);
    _boss->TriggerAttack();
    _boss->TransformToFireball();
    _boss->ToggleFireTransformFX(true, _targetDirection);
}

void FireEnemyAttackState::FixedUpdate()
{
    // The speed is the length of a step, and steps are shorter in slow motion.
    Rigidbody& body = _boss->GetRigidbody();
    body.SetPosition(body.Position() + _targetDirection * _boss->Speed() * Clamp01(Time::Scale()));
    _delayWatch.Tick(Time::Delta());
}

void FireEnemyAttackState::Exit()
{
    _boss->GetRigidbody().SetUseGravity(true);
    _boss->TransformToHuman();
    _boss->ToggleFireTransformFX(false, _targetDirection);
    _boss->OnCollision.Unsubscribe(this);
}

void FireEnemyAttackState::HandleCollision(const Collision& collision)
{
    constexpr float TakeOffSeconds = 0.25f;
    constexpr float Level = 0.95f;

    // On take-off he may graze what he is leaving. What he flies into counts at once, or he would pass through it.
    const ContactPoint& contact = collision.contacts.front();
    const bool isLeaving = !_delayWatch.Check(TakeOffSeconds) && glm::dot(contact.normal, _targetDirection) >= 0;
    if (isLeaving || !_aimMask.Contains(collision.other.Layer()))
        return;

    Transform& transform = _boss->GetTransform();
    const Vector3 feet = transform.InverseTransformPoint(_boss->WallFeetPoint().Position()) * transform.WorldScale();
    const float standOff = contact.normal.y >= Level ? 0 : std::hypot(feet.x, feet.z);
    TakePose(contact.normal);
    transform.SetPosition(Vector3(Vector2(contact.point + contact.normal * standOff), 0));
    transform.SkipInterpolation();
    GetStateMachine().ChangeState(_boss->AggroState());
}

void FireEnemyAttackState::TakePose(Vector3 normal) const
{
    namespace Names = AnimationParametersNames;
    constexpr float Wall = 0.9f;
    constexpr float Ceiling = 0.75f;

    const auto cling = [this](std::string_view surface, Vector3 rotation, std::string_view parameter)
    {
        _boss->SetHangAnimationTriggerName(std::string(surface));
        _boss->Rotate(Euler(rotation));
        _boss->GetAnimator().SetBool(parameter, true);
    };
    if (normal.x < -Wall)
        cling(Names::OnRightWall, Rotations::LeftRotation, Names::OnRightWall);
    else if (normal.x > Wall)
        cling(Names::OnLeftWall, Rotations::RightRotation, Names::OnLeftWall);
    else if (normal.y <= -Ceiling)
        cling(Names::OnCeiling, Rotations::OnCeilingRotation, Names::OnLeftWall);
    else
        cling(Names::OnFloor, _boss->DefaultRotation, Names::Aggro);
}
