#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"

#include <vector>

namespace Engine
{

/// The primary pointer: the first finger, or the mouse. Reach it with `GetSystem<Pointer>()`.
/// It goes down or up at most once a frame, so the quickest tap is still seen as a press and then a release.
class Pointer : public Object
{
public:
    using FingerId = int64_t;

    Pointer();

    /// In pixels of the game area, from its bottom left. It stays where the last touch ended.
    Vector2 Position() const { return _position; }
    /// How far it moved in this frame; zero in the frame of a press.
    Vector2 Delta() const { return _delta; }

    /// What the UI sees. `IsHeld` is true in the frame of the press and false in that of the release.
    bool IsHeld() const { return _held; }
    bool WentDown() const { return _wentDown; }
    bool WentUp() const { return _wentUp; }
    /// With `WentUp`: the system ended the touch, not the player, so it is no click.
    bool WasCanceled() const { return _canceled; }

    /// What the game sees: nothing while a `TimeHold` is in force, nor of a touch that began under one.
    bool TouchHold() const { return _held && ReachesGame(); }
    bool TouchDown() const { return _wentDown && ReachesGame(); }
    bool TouchUp() const { return _wentUp && ReachesGame(); }

    /// For the host. These take effect from the next frame on; other fingers are ignored while one is down.
    void Press(Vector2 position, FingerId finger = 0);
    void Move(Vector2 position, FingerId finger = 0);
    void Release(FingerId finger = 0);
    void Cancel();

private:
    enum class Change
    {
        Press,
        Move,
        Release,
        Cancel
    };

    struct Queued
    {
        Change change;
        Vector2 position;
    };

    void BeginFrame();
    void Apply(const Queued& queued);
    bool ReachesGame() const;

    std::vector<Queued> _queue;
    bool _fingerIsDown = false;
    FingerId _finger = 0;

    Vector2 _position;
    Vector2 _delta;
    bool _held = false;
    bool _wentDown = false;
    bool _wentUp = false;
    bool _canceled = false;
    bool _beganUnderHold = false;
};

} // namespace Engine
