/*
 * Breaks a prop once and remembers it under its key. Construct loads the saved flag, and Awake
 * then either switches the object off or sets up its health and waits for that to run out. The
 * last hit reaches DestroyObject through Die, while other code may call it directly; it swaps the
 * whole prop for debris, flings the pieces, saves, and leaves SinkDebris to clear up later.
 */
#include "ArcadeIdle/Combat/DestroyableObject.h"

#include "ArcadeIdle/Saving/ISaveableJSON.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Tweens/Tween.h"

namespace Implementations::Arcade
{

void DestroyableObject::Describe(Type<DestroyableObject>& type)
{
    type.Field("_health", &DestroyableObject::_health, Required)
        .Field("_priority", &DestroyableObject::_priority)
        .Field("_maxHealth", &DestroyableObject::_maxHealth)
        .Field("_uuid", &DestroyableObject::_uuid, Required)
        .Field("_mainObject", &DestroyableObject::_mainObject, Required)
        .Field("_head", &DestroyableObject::_head, Required)
        .Field("_destroyObject", &DestroyableObject::_destroyObject, Required)
        .Field("_rigidbodies", &DestroyableObject::_rigidbodies)
        .Field("_destroyForce", &DestroyableObject::_destroyForce)
        .Field("_torqueForce", &DestroyableObject::_torqueForce)
        .Field("_disableTime", &DestroyableObject::_disableTime);
}

// Read here rather than at creation, so that a prop in a region that is still switched off answers `Destroyed` too.
void DestroyableObject::Construct(::Game::SaveSystem::SaveManager& saveManager)
{
    _saveManager = &saveManager;
    LoadRecord(_uuid, saveManager.LoadKeyData(_uuid),
               [this](const Json& record) { _destroyed = record["destroyed"].AsBool(); });
}

void DestroyableObject::Awake()
{
    if (_destroyed)
    {
        GetGameObject().SetActive(false);
        return;
    }
    _health->Setup(_maxHealth);
    _health->OnOver.Subscribe(this, &DestroyableObject::Die);
}

void DestroyableObject::Die()
{
    DestroyObject(_health->LastAttack().DirectionTo(BodyPosition()));
    // Raised here and not in DestroyObject, so breaking the prop by a direct call raises no event.
    OnDestroyed.Invoke();
}

void DestroyableObject::DestroyObject(Vector3 direction)
{
    if (_destroyed)
        return;
    _mainObject->SetActive(false);
    _destroyObject->SetActive(true);
    _destroyObject->GetTransform().SetParent(nullptr);
    for (const Ref<Rigidbody>& piece : _rigidbodies)
        Fling(*piece, Normalized(direction));

    _destroyed = true;
    SinkDebris();
    _saveManager->SaveKeyData(_uuid, Json::Object({{"destroyed", true}}).ToText());
}

void DestroyableObject::Fling(Rigidbody& piece, Vector3 direction) const
{
    const auto spin = [this] { return _torqueForce * Random().Range(0.2f, 1.0f); };
    piece.GetTransform().SetParent(nullptr);
    // The piece's direction from the body and that of the blow count equally, and the sum is
    // normalized so that the force keeps its size. A blow along x sends a piece lying towards z
    // along (0.71, 0, 0.71).
    piece.AddForce(Normalized(Normalized(piece.Position() - BodyPosition()) + direction) * _destroyForce);
    piece.AddTorque({spin(), spin(), spin()});
}

Task<> DestroyableObject::SinkDebris()
{
    constexpr float Depth = 5;
    constexpr float Seconds = 3;

    co_await DelaySeconds(_disableTime);
    for (const Ref<Rigidbody>& piece : _rigidbodies)
    {
        // The tween moves the piece from here on, so physics must not pull at it, nor the ground's
        // colliders hold it up.
        piece->SetKinematic(true);
        for (Collider* collider : piece->GetGameObject().GetComponentsInChildren<Collider>())
            collider->SetEnabled(false);
        Sequence()
            .Append(Tween::MoveY(piece->GetTransform(), BodyPosition().y - Depth, Seconds))
            .AppendCallback([piece] { piece->GetGameObject().SetActive(false); })
            .Play(*this);
    }
}

} // namespace Implementations::Arcade
