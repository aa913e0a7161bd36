/*
 * Switches a shield's container object on and off and passes hits on to the subscribers of
 * OnHitted, without counting or storing them.
 */
#pragma once

#include "Engine/Engine.h"

/// A surface that throws the blade back.
class Shield : public Component
{
public:
    static void Describe(Type<Shield>& type)
    {
        type.Field("_container", &Shield::_container, Required).Action("ToggleActivation", &Shield::ToggleActivation);
    }

    void ToggleActivation(bool isActive) { _container->SetActive(isActive); }
    void Hit() const { OnHitted.Invoke(); }

    Event<> OnHitted;

private:
    Ref<GameObject> _container;
};
