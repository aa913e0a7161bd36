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
    // Aimed from his centre; the fireball sets out from wherever his body is.
    const Vector3 center = _boss->CenterTransform().Position();
    _boss->GetRigidbody().SetUseGravity(false);
    _targetDirection = Vector3(Vector2(_boss->LastAimPoint - center), 0);
    _targetPosition = Vector3(Vector2(_boss->LastAimPoint), 0);
    _boss->LookAt(_boss->LastAimPoint);

    _delayWatch.Reset();
    _stepsFlown = 0;
    _boss->OnCollision.Subscribe(this, &FireEnemyAttackState::HandleCollision);
    _boss->TriggerAttack();
    _boss->TransformToFireball();
    _boss->ToggleFireTransformFX(true, _targetPosition - _boss->GetRigidbody().Position());
}

void FireEnemyAttackState::FixedUpdate()
{
    // The speed is the length of a step, and steps are shorter in slow motion.
    Rigidbody& body = _boss->GetRigidbody();
    const Vector3 position = body.Position();
    const Vector3 direction = glm::length(_targetDirection) > 1e-5f ? Normalized(_targetDirection) : Vector3();
    const Vector3 goal = position + direction * _boss->Speed();
    body.SetPosition(MoveTowards(position, Vector3(Vector2(goal), 0), _boss->Speed() * std::max(Time::Scale(), 0.0f)));
    _delayWatch.Tick(Time::Delta());
    ++_stepsFlown;
}

void FireEnemyAttackState::Exit()
{
    _boss->GetRigidbody().SetUseGravity(true);
    _boss->TransformToHuman();
    _boss->ToggleFireTransformFX(false, _targetPosition - _boss->GetRigidbody().Position());
    _boss->OnCollision.Unsubscribe(this);
}

void FireEnemyAttackState::HandleCollision(const Collision& collision)
{
    constexpr float TakeOffSeconds = 0.25f;
    constexpr float Level = 0.95f;

    // Departs from ignoring every contact of the take-off, under which he passed through a wall that was near: only
    // what he sets out from (touched in the first step, as his feet are in the floor) and what he leaves behind are
    // ignored, and what he flies into counts at once.
    const ContactPoint& contact = collision.contacts.front();
    const bool isLeaving =
        !_delayWatch.Check(TakeOffSeconds) && (_stepsFlown <= 1 || glm::dot(contact.normal, _targetDirection) >= 0);
    if (isLeaving || !_aimMask.Contains(collision.other.Layer()))
        return;

    Transform& transform = _boss->GetTransform();
    TakePose(contact.normal);
    // Measured as he now hangs, so that the same point sets his distance from a wall and from a ceiling.
    const Vector3 toFeet = transform.Position() - _boss->WallFeetPoint().Position();
    const float standOff = glm::dot(contact.normal, Axis3::Up) >= Level ? 0 : glm::length(Vector2(toFeet.x, toFeet.z));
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
