/*
 * Host calls queue changes for the one finger being followed. The input phase replays them, up to
 * the first press or release, into the state that callers read. A pause of the application cancels
 * the touch the same way, through the queue.
 */
#include "Engine/Input/Pointer.h"

#include "Engine/Core/Application.h"

namespace Engine
{

Pointer::Pointer()
{
    Application& application = Application::Current();
    application.On(Phase::Input).Subscribe(this, &Pointer::BeginFrame);
    application.OnPause.Subscribe(this, &Pointer::Cancel);
}

void Pointer::Press(Vector2 position, FingerId finger)
{
    if (_fingerIsDown)
        return;
    _fingerIsDown = true;
    _finger = finger;
    _queue.push_back({Change::Press, position});
}

void Pointer::Move(Vector2 position, FingerId finger)
{
    if (_fingerIsDown && finger == _finger)
        _queue.push_back({Change::Move, position});
}

void Pointer::Release(FingerId finger)
{
    if (finger == _finger && std::exchange(_fingerIsDown, false))
        _queue.push_back({Change::Release});
}

void Pointer::Cancel()
{
    if (std::exchange(_fingerIsDown, false))
        _queue.push_back({Change::Cancel});
}

void Pointer::BeginFrame()
{
    _wentDown = _wentUp = _canceled = false;
    _delta = {};
    auto next = _queue.begin();
    // A press and release queued together take two frames: the loop stops after the press, and the
    // release stays queued.
    while (next != _queue.end() && !_wentDown && !_wentUp)
        Apply(*next++);
    _queue.erase(_queue.begin(), next);
}

void Pointer::Apply(const Queued& queued)
{
    switch (queued.change)
    {
    case Change::Press:
        _position = queued.position;
        _held = _wentDown = true;
        // Kept for the whole touch, so a hold that ends midway does not hand the rest to the game.
        _beganUnderHold = Time::IsHeld();
        break;
    case Change::Move:
        _delta += queued.position - _position;
        _position = queued.position;
        break;
    case Change::Release:
    case Change::Cancel:
        _held = false;
        _wentUp = true;
        _canceled = queued.change == Change::Cancel;
        break;
    }
}

bool Pointer::ReachesGame() const
{
    return !_beganUnderHold && !Time::IsHeld();
}

} // namespace Engine
