/*
 * Sets up the island's services in a bare test world and acts as their input provider, so that a
 * test moves the hero by setting an axis.
 */
#include "Support/IslandArena.h"

#include "External/StandIns.h"

IslandArena::IslandArena()
{
    External::InstallStandIns(Root(), {.consent = External::ConsentMode::Accept, .useNetwork = false});
    GetSystem<SceneManager>().LoadRoot("Root");
    Root().Resolve<InputManager>(); // made on first use, and deaf until then
    Root().Resolve<SignalBus>().Fire(RegisterInputProviderSignal{this});
}

void IslandArena::Open(const std::string& objects)
{
    Load(R"(
- {name: Systems, template: Island/Systems}
- {name: Floor, layer: Environment, position: [0, -0.5, 0], BoxCollider: {size: [80, 1, 80]}}
)" + objects);
    RunFrames(6);
}

void IslandArena::Release()
{
    _axis = {};
    // Set for a single frame, so that the lift is seen once.
    _released = true;
    RunFrames(1);
    _released = false;
}

bool IslandArena::RunUntil(const std::function<bool()>& condition, float seconds)
{
    // The limit counts frames at 60 a second: 10 seconds allow 600.
    for (int frames = RoundToInt(seconds * 60); frames > 0 && !condition(); --frames)
        RunFrames(1);
    return condition();
}
