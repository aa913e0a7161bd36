#pragma once

#include "ArcadeIdle/Units/Enemies/CommonEnemyBehaviour.h"
#include "ArcadeIdle/Units/Player/PlayerBehaviour.h"
#include "Game/InputService/InputManager.h"
#include "Support/TestWorld.h"

/// The island's systems and its hero, at the origin of a bare floor, with a stick that the caller works by hand.
class IslandArena : public TestWorld, public IInputProvider
{
public:
    IslandArena();

    /// Loads the floor with these objects on it, and runs until every agent is on the mesh. The saves stay.
    void Open(const std::string& objects = {});

    template <class T>
    T& Service() const
    {
        return GetSystem<SceneManager>().ActiveScene().GetContainer().Resolve<T>();
    }

    Implementations::Arcade::PlayerBehaviour& Hero() const
    {
        return Service<Implementations::Arcade::PlayerBehaviour>();
    }
    Implementations::Arcade::CommonEnemyBehaviour& Enemy(std::string_view name) const
    {
        return Find<Implementations::Arcade::CommonEnemyBehaviour>(name);
    }

    void Hold(Vector2 axis) { _axis = axis; }
    /// Lifts the finger, for one frame.
    void Release();
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float seconds = 10);

private:
    Vector2 Axis() const override { return _axis; }
    bool GetTouchHold() const override { return _axis != Vector2(); }
    bool GetTouchDown() const override { return false; }
    bool GetTouchUp() const override { return _released; }

    Vector2 _axis;
    bool _released = false;
};
