#pragma once

#include "Engine/Engine.h"

/// Activates objects after a delay in game time.
class EnablingDelayed : public Component
{
public:
    static void Describe(Type<EnablingDelayed>& type);

    void EnableObjects();

private:
    void OnEnable() override;
    Task<> EnableAfterDelay();

    std::vector<Ref<GameObject>> _objectsToEnable;
    float _time = 1; // seconds
    bool _triggerOnEnable = false;
};
