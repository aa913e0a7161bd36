/*
 * Makes limbs act as hit boxes by forwarding damage and immortality to the health that owns them,
 * and equips a whole hierarchy of rigid bodies with such parts.
 */
#include "Game/Units/Health/HumanoidPart.h"

void HumanoidPart::Describe(Type<HumanoidPart>& type)
{
    type.Field("_health", &HumanoidPart::_health).Field("_rigidbody", &HumanoidPart::_rigidbody);
}

void HumanoidPart::Setup(IHealth* health, Rigidbody* rigidbody)
{
    _health = health;
    _rigidbody = rigidbody;
}

IHealth* HumanoidPart::GetHealth() const
{
    // An expired reference also ends the search, so a part whose owner was destroyed does not
    // adopt a health further up.
    if (_health || _health.IsExpired())
        return _health.Get();
    // The search starts above this object because the part is an IHealth too and must not find
    // itself.
    const GameObject* parent = GetGameObject().Parent();
    auto* above = parent != nullptr ? parent->GetComponentInParent<IHealth>() : nullptr;
    const auto* part = dynamic_cast<HumanoidPart*>(above);
    return part != nullptr ? part->GetHealth() : above;
}

void HumanoidPart::ChangeHealth(int amount, Ref<GameObject> source)
{
    if (const Ref<IHealth> owner = Owner())
        owner->ChangeHealth(amount, source);
    OnHealthChanged.Invoke();
}

void HumanoidPart::ToggleImmortal(bool isActive)
{
    if (const Ref<IHealth> owner = Owner())
        owner->ToggleImmortal(isActive);
}

void SetupHitbox::Describe(Type<SetupHitbox>& type)
{
    type.Field("_health", &SetupHitbox::_health, Required).Action("SetupHitBoxes", &SetupHitbox::SetupHitBoxes);
}

void SetupHitbox::SetupHitBoxes()
{
    for (Rigidbody* body : GetGameObject().GetComponentsInChildren<Rigidbody>())
    {
        body->SetKinematic(true);
        // Bodies that already have a part keep it, so running the action twice adds nothing.
        if (body->GetComponent<HumanoidPart>() == nullptr)
            body->GetGameObject().AddComponent<HumanoidPart>().Setup(_health.Get(), body);
    }
}
