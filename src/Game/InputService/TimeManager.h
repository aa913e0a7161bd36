#pragma once

#include "Engine/Engine.h"
#include "Engine/Injection/Installer.h"

class ITimeManager
{
public:
    virtual ~ITimeManager() = default;

    virtual void SetTimeScale(float value) = 0;
    virtual void SetTimeScaleByDefault() = 0;
};

/// Keeps the physics step in proportion to the time scale, so that slow motion has as many steps a second.
class TimeManager : public Object, public ITimeManager
{
public:
    void SetTimeScale(float value) override
    {
        Time::SetScale(value);
        Time::SetFixedStep(DefaultFixedStep * value);
    }

    void SetTimeScaleByDefault() override { SetTimeScale(1); }

private:
    static constexpr float DefaultFixedStep = 0.02f;
};

class TimeManagerInstaller : public ComponentInstaller
{
public:
    void InstallBindings() override { GetContainer().Bind<TimeManager>().As<ITimeManager>().NonLazy(); }
};
