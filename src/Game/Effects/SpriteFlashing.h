#pragma once

#include "Engine/Engine.h"
#include "Engine/Rendering/Model.h"
#include "Engine/UI/Image.h"

namespace Implementations::Effects
{

/// Gives an image its material and fades that in and out from `StartFlashing` on, with a tick at each peak. The image
/// keeps its own tint.
class SpriteFlashing final : public Component
{
public:
    static void Describe(Type<SpriteFlashing>& type)
    {
        type.Field("OnTick", &SpriteFlashing::OnTick)
            .Field("_renderer", &SpriteFlashing::_renderer, Required)
            .Field("_material", &SpriteFlashing::_material, Required)
            .Field("_speed", &SpriteFlashing::_speed)
            .Action("StartFlashing", &SpriteFlashing::StartFlashing)
            .Check([](const SpriteFlashing& flashing) { return flashing._speed > 0; }, "_speed must be above 0");
    }

    void StartFlashing()
    {
        _isPlaying = true;
        _renderer->SetMaterial(_material);
        _lastVal -= 1 / _speed;
        SetColor({1, 1, 1, 0});
    }

    void SetColor(Color color) const { _renderer->SetMaterialColor("_Color", color); }

    ActionList<> OnTick;

private:
    void Update() override
    {
        if (!_isPlaying)
            return;
        _time += Time::Delta();
        const float alpha = 1 - std::abs(std::clamp(std::fmod(_time * _speed, 2.0f), 0.0f, 2.0f) - 1);
        if (_time >= _lastVal + 2 / _speed)
        {
            _lastVal = _time;
            OnTick.Invoke();
        }
        SetColor({1, 1, 1, alpha});
    }

    Ref<Image> _renderer;
    const Material* _material = nullptr;
    float _speed = 0; // half periods a second
    float _time = 0;
    float _lastVal = 0; // the time of the last tick
    bool _isPlaying = false;
};

} // namespace Implementations::Effects
