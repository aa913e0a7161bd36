/*
 * Switches a list of scene objects when its owner performs it, and switches them the opposite way
 * when interrupted. The two concrete classes differ in the direction they pass to the base and in
 * the field name of their list.
 */
#pragma once

#include "Game/Behaviours/IBehaviour.h"

namespace Implementations
{

/// Switches objects one way when performed and the other when interrupted, however they stood before.
class ActivityBehaviour : public Object, public IBehaviour
{
public:
    // With `EnableBehaviour` this passes false, so an object that was on before the behaviour was
    // performed ends up off.
    void Interrupt(IImplementor&) override { SetActive(!_activeWhenPerformed); }
    void Perform(IImplementor&) override { SetActive(_activeWhenPerformed); }

protected:
    explicit ActivityBehaviour(bool activeWhenPerformed) : _activeWhenPerformed(activeWhenPerformed) {}

    std::vector<Ref<GameObject>> _objects;

private:
    void SetActive(bool active) const
    {
        for (const Ref<GameObject>& object : _objects)
        {
            // An empty entry is skipped, so the others still switch.
            if (object)
                object->SetActive(active);
        }
    }

    bool _activeWhenPerformed;
};

class DisableBehaviour : public ActivityBehaviour
{
public:
    DisableBehaviour() : ActivityBehaviour(false) {}
    // The list is protected in the base, so its member pointer has to be named through the derived
    // class.
    static void Describe(Type<DisableBehaviour>& type) { type.Field("_objectsToDisable", &DisableBehaviour::_objects); }
};

class EnableBehaviour : public ActivityBehaviour
{
public:
    EnableBehaviour() : ActivityBehaviour(true) {}
    static void Describe(Type<EnableBehaviour>& type) { type.Field("_objectsToEnable", &EnableBehaviour::_objects); }
};

} // namespace Implementations
