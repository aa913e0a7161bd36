#pragma once

#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Rigidbody.h"

namespace Engine
{

struct ContactPoint
{
    Vector3 point;
    Vector3 normal; ///< From the other party toward the one that is told.
};

/// Two solid colliders have begun to touch. Good for the length of the callback.
struct Collision
{
    GameObject& other;    ///< The object of the other body, or of the other collider when it has none.
    Collider& collider;   ///< The other collider.
    Rigidbody* rigidbody; ///< The other body, or null.
    std::span<const ContactPoint> contacts; ///< Never empty.
    Vector3 impulse;                        ///< What the contact gave to the one that is told.
};

/// For a component that wants the contacts of the colliders on its object, or of all those of its object's body.
/// It is told even while disabled, but not while its object is inactive.
class IContactListener
{
public:
    virtual ~IContactListener() = default;

    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    /// Both parties are told, whichever is the trigger.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    /// Also when the other collider is switched off, though not when it is destroyed.
    virtual void OnTriggerExit(Collider& /*other*/) {}
};

} // namespace Engine
