/*
 * Moves a component between its life steps and keeps it on the scene manager's step lists only
 * while it runs. RunCreationStep goes first and RunEnableStep second; both compare the wanted
 * state with stored flags, so a call with nothing changed does nothing.
 */
#include "Engine/Scene/Component.h"

#include "Engine/Content/Type.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Places.h"
#include "Engine/Scene/SceneManager.h"

namespace Engine
{

void Component::Describe(Type<Component>& type)
{
    type.Field("enabled", &Component::_enabled).Action("SetEnabled", &Component::SetEnabled);
}

void* Component::operator new(size_t size)
{
    return Places::Take(size);
}

void Component::operator delete(void* component, size_t size)
{
    Places::Give(component, size);
}

Transform& Component::GetTransform() const
{
    return _gameObject->GetTransform();
}

std::string Component::DebugName() const
{
    return fmt::format("{} {}", _gameObject->Path(), _type->name);
}

void Component::SetEnabled(bool enabled)
{
    _enabled = enabled;
    RunEnableStep();
}

Task<> Component::StartRoutine(Task<> task)
{
    if (!_gameObject->IsActiveInHierarchy())
        task.Stop();
    if (task.IsRunning())
    {
        task._state->MakeRoutine();
        std::erase_if(_routines, [](const Task<>& routine) { return !routine.IsRunning(); });
        _routines.push_back(task);
    }
    return task;
}

void Component::StopAllRoutines()
{
    for (const Task<>& routine : _routines)
        routine.Stop();
    _routines.clear();
}

void Component::RunCreationStep()
{
    // The order of the test matters: on an inactive object the exchange is not reached, so Awake
    // stays due for the first activation.
    if (_gameObject->IsActiveInHierarchy() && !std::exchange(_created, true))
        Guarded(this, [this] { Awake(); });
}

void Component::RunEnableStep()
{
    const bool running = _created && _enabled && _gameObject->IsActiveInHierarchy();
    if (std::exchange(_running, running) == running)
        return;
    if (running)
    {
        // Listed before OnEnable runs, so that an OnEnable that disables the component finds
        // entries to leave.
        GetSystem<SceneManager>().Schedule(*this);
        Guarded(this, [this] { OnEnable(); });
    }
    else
    {
        // The start entry goes too. A component disabled before its Start is listed for it again
        // when next enabled.
        for (auto* entry : {&_startEntry, &_fixedUpdateEntry, &_updateEntry, &_lateUpdateEntry})
            entry->Leave();
        Guarded(this, [this] { OnDisable(); });
    }
}

} // namespace Engine
