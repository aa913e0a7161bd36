#pragma once

#include "Engine/Engine.h"
#include "Engine/UI/Image.h"

namespace Implementations::Effects
{

/// Fades an image in and out from `StartFlashing` on, with a tick at each peak. The image keeps its own tint.
class SpriteFlashing final : public Component
{
public:
    static void Describe(Type<SpriteFlashing>& type)
    {
        type.Field("OnTick", &SpriteFlashing::OnTick)
            .Field("_renderer", &SpriteFlashing::_renderer, Required)
            .Field("_speed", &SpriteFlashing::_speed)
            .Action("StartFlashing", &SpriteFlashing::StartFlashing)
            .Check([](const SpriteFlashing& flashing) { return flashing._speed > 0; }, "_speed must be above 0");
    }

    void StartFlashing()
    {
        _isPlaying = true;
        _lastVal -= 1 / _speed;
        SetColor(_renderer->GetColor().WithAlpha(0));
    }

    void SetColor(Color color) const { _renderer->SetColor(color); }

    ActionList<> OnTick;

private:
    void Update() override
    {
        if (!_isPlaying)
            return;
        _time += Time::Delta();
        if (_time >= _lastVal + 2 / _speed)
        {
            _lastVal = _time;
            OnTick.Invoke();
        }
        SetColor(_renderer->GetColor().WithAlpha(1 - std::abs(std::fmod(_time * _speed, 2.0f) - 1)));
    }

    Ref<Image> _renderer;
    float _speed = 0; // half periods a second
    float _time = 0;
    float _lastVal = 0; // the time of the last tick
    bool _isPlaying = false;
};

} // namespace Implementations::Effects
