/*
 * Measures time in three ways. MyTimer and StopWatch advance only by the deltas that their owner
 * passes to Tick, and only while active; PassiveStopWatch stores a start time and subtracts it
 * from the clock on demand.
 */
#pragma once

#include "Engine/Engine.h"

/// A cool-down that its owner ticks.
class MyTimer
{
public:
    MyTimer(float duration, float startTime, bool active) : coolDown(duration), isActive(active), _time(startTime) {}

    float Time() const { return _time; }
    void SetTime(float time) { _time = time; }
    bool Finished() const { return _time >= coolDown; }

    // The last step is not clamped: with a coolDown of 1, a time of 0.9 and a delta of 0.25 end at
    // 1.15, and further ticks add nothing.
    void Tick(float delta)
    {
        if (isActive && !Finished())
            _time += delta;
    }

    void Start() { isActive = true; }
    void Stop() { isActive = false; }
    // Leaves isActive as it is, so a stopped timer also needs Start to run again.
    void Reset() { _time = 0; }

    float coolDown;
    bool isActive;

private:
    float _time;
};

/// A count-up that its owner ticks.
class StopWatch
{
public:
    StopWatch(float startTime, bool active) : Time(startTime), IsActive(active) {}

    void Tick(float delta)
    {
        if (IsActive)
            Time += delta;
    }

    bool Check(float val) const { return val <= Time; }
    void Start() { IsActive = true; }
    void Stop() { IsActive = false; }
    void Reset() { Time = 0; }

    float Time;
    bool IsActive;
};

/// Counts game time without being ticked.
class PassiveStopWatch
{
public:
    PassiveStopWatch() : _startTime(Time::Now()) {}
    explicit PassiveStopWatch(double startTime) : _startTime(startTime) {}

    // Subtracts in double and narrows only the difference, so a short span stays precise even when
    // the clock's value is large.
    float CurrentTime() const { return static_cast<float>(Time::Now() - _startTime); }
    bool CheckTime(float time) const { return time <= CurrentTime(); }
    void ResetTime() { _startTime = Time::Now(); }

private:
    double _startTime;
};
