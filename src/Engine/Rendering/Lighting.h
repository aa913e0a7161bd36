#pragma once

#include "Engine/Rendering/DrawList.h"
#include "Engine/Scene/LayerMask.h"
#include "Engine/Scene/Transform.h"

namespace Engine
{

/// The light and the sky. The one enabled last holds, but one on a camera's object holds for that camera alone.
class Lighting final : public Component
{
public:
    static void Describe(Type<Lighting>& type);

    Vector3 direction{0.5f, -0.7f, 0.6f};
    Color light;
    Color shade{0.62f, 0.58f, 0.72f};
    Color rim{1, 1, 1, 0.25f};
    Color shadow{0, 0, 0, 0.35f};
    std::vector<Color> sky;

private:
    void OnEnable() override;
    void OnDisable() override { _entry.Leave(); }

    ActiveList<Lighting>::Entry _entry;
};

/// A soft round shadow on the ground below its object, which shrinks and fades with height.
class BlobShadow final : public Component
{
public:
    static void Describe(Type<BlobShadow>& type);

    float Reach() const { return _reach + _radius; }
    void Draw(Color color, DrawList& list) const;

private:
    void OnEnable() override;
    void OnDisable() override { _entry.Leave(); }
    std::optional<float> HeightAboveGround(Vector3 position) const;

    float _radius = 0.6f;
    float _strength = 1;
    float _reach = 5;
    bool _grounded = false;
    LayerMask _ground;
    ActiveList<BlobShadow>::Entry _entry;
};

} // namespace Engine
