/*
 * Activates a list of objects after a delay, which starts with the EnableObjects action or, if
 * _triggerOnEnable is set, whenever the component is enabled.
 */
#include "Game/Tools/EnablingDelayed.h"

void EnablingDelayed::Describe(Type<EnablingDelayed>& type)
{
    type.Field("_objectsToEnable", &EnablingDelayed::_objectsToEnable, Required)
        .Field("_time", &EnablingDelayed::_time)
        .Field("_triggerOnEnable", &EnablingDelayed::_triggerOnEnable)
        .Action("EnableObjects", &EnablingDelayed::EnableObjects);
}

void EnablingDelayed::EnableObjects()
{
    // Each call starts a routine of its own and does not restart the delay: with _time at 2, calls
    // at 0 and 1 seconds activate the objects at about 2 and again at 3.
    StartRoutine(EnableAfterDelay());
}

void EnablingDelayed::OnEnable()
{
    if (_triggerOnEnable)
        EnableObjects();
}

Task<> EnablingDelayed::EnableAfterDelay()
{
    co_await DelaySeconds(_time);
    for (const Ref<GameObject>& object : _objectsToEnable)
    {
        // An object may have been destroyed during the wait.
        if (object)
            object->SetActive(true);
    }
}
