#pragma once

#include "ArcadeIdle/Units/ICombatTarget.h"
#include "Game/Units/Health/Health.h"
#include "SaveSystem/SaveManager.h"

namespace Engine
{
class Rigidbody;
}

namespace Implementations::Arcade
{

/// A prop that the hero can smash, and that stays smashed.
class DestroyableObject : public Component, public ICombatTarget
{
public:
    static void Describe(Type<DestroyableObject>& type);
    void Construct(::Game::SaveSystem::SaveManager& saveManager);

    Health& GetHealth() const override { return *_health; }
    GameObject& Body() const override { return GetGameObject(); }
    Transform& Head() const override { return *_head; }
    int Priority() const override { return _priority; }
    float BodyRadius() const override { return 1; }

    bool Destroyed() const { return _destroyed; }
    /// Breaks the prop, and pushes its debris along `direction`.
    void DestroyObject(Vector3 direction);

    Event<> OnDestroyed;

private:
    void Awake() override;

    void Die();
    void Fling(Rigidbody& piece, Vector3 direction) const;
    Task<> SinkDebris();

    Ref<Health> _health;
    int _priority = 0;
    int _maxHealth = 1;
    std::string _uuid; // its key in the key store
    Ref<GameObject> _mainObject;
    Ref<Transform> _head;
    Ref<GameObject> _destroyObject;
    std::vector<Ref<Rigidbody>> _rigidbodies;
    float _destroyForce = 0;
    float _torqueForce = 0;
    float _disableTime = 0; // seconds before the debris sinks

    ::Game::SaveSystem::SaveManager* _saveManager = nullptr;
    bool _destroyed = false;
};

} // namespace Implementations::Arcade
