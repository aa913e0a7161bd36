#pragma once

#include "Engine/Engine.h"
#include "Engine/UI/Text.h"

/// Averages the frame rate over the last frames.
class FpsCounter : public Component
{
public:
    static void Describe(Type<FpsCounter>& type);

    float AverageFps() const { return _averageFps; }

    int frameRange = 60;

protected:
    void Update() override;

private:
    std::vector<int> fpsBuffer;
    int fpsBufferIndex = 0;
    float _averageFps = 0;
};

/// Shows the counter beside it as two digits.
class FpsView : public Component
{
public:
    static void Describe(Type<FpsView>& type);

    FpsView();

private:
    void Awake() override;
    void Update() override;

    Ref<Text> label;
    Ref<FpsCounter> fpsCounter;
    std::array<std::string, 100> stringsFrom0To99;
};
