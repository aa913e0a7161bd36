/*
 * Keeps the rates of the last frames in a ring buffer, averages them every frame and shows the
 * result from a table of ready-made strings, which spares formatting text each frame.
 */
#include "Game/FPSCounter/FpsCounter.h"

#include <numeric>

void FpsCounter::Describe(Type<FpsCounter>& type)
{
    type.Field("frameRange", &FpsCounter::frameRange);
}

void FpsCounter::Update()
{
    // A range below 1 would leave no slot to write to and divide by zero.
    frameRange = std::max(frameRange, 1);
    // Also true on the first frame. The zeros count in the average until the ring is full: at a
    // steady 60 with a range of 60, it reads 30 after 30 frames.
    if (std::ssize(fpsBuffer) != frameRange)
    {
        fpsBuffer.assign(frameRange, 0);
        fpsBufferIndex = 0;
    }

    // Anything shorter counts as no time at all, and would overflow.
    constexpr float ShortestFrame = 1e-9f;
    const float seconds = Time::UnscaledDelta();
    fpsBuffer[fpsBufferIndex] = seconds > ShortestFrame ? static_cast<int>(1 / seconds) : 0;
    fpsBufferIndex = (fpsBufferIndex + 1) % frameRange;

    // One very short frame can add nearly a billion, so a few of them would overflow a 32-bit sum.
    const int64_t average = std::accumulate(fpsBuffer.begin(), fpsBuffer.end(), int64_t{0}) / frameRange;
    _averageFps = static_cast<float>(average);
}

void FpsView::Describe(Type<FpsView>& type)
{
    type.Field("label", &FpsView::label, Required);
}

FpsView::FpsView()
{
    for (size_t number = 0; number < stringsFrom0To99.size(); ++number)
        stringsFrom0To99[number] = fmt::format("{:02}", number);
}

void FpsView::Awake()
{
    fpsCounter = RequireComponent<FpsCounter>();
}

void FpsView::Update()
{
    // Rates of 100 and more show as 99, the last entry.
    label->SetText(
        stringsFrom0To99[std::min(static_cast<size_t>(fpsCounter->AverageFps()), stringsFrom0To99.size() - 1)]);
}
