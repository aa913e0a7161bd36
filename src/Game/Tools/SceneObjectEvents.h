/*
 * Turns four life-cycle callbacks of a component into action lists, so that other objects can
 * react to them without a class of their own. Each override does nothing but invoke its list,
 * synchronously, within the callback.
 */
#pragma once

#include "Engine/Engine.h"

/// Relays the life of its object to authored event lists.
class SceneObjectEvents : public Component
{
public:
    static void Describe(Type<SceneObjectEvents>& type)
    {
        type.Field("OnAwoken", &SceneObjectEvents::OnAwoken)
            .Field("OnStarted", &SceneObjectEvents::OnStarted)
            .Field("OnEnabled", &SceneObjectEvents::OnEnabled)
            .Field("OnDisabled", &SceneObjectEvents::OnDisabled);
    }

    ActionList<> OnAwoken;
    ActionList<> OnStarted;
    ActionList<> OnEnabled;
    ActionList<> OnDisabled;

private:
    void Awake() override { OnAwoken.Invoke(); }
    void Start() override { OnStarted.Invoke(); }
    void OnEnable() override { OnEnabled.Invoke(); }
    void OnDisable() override { OnDisabled.Invoke(); }
};
