#pragma once

#include "Engine/Cameras/VirtualCamera.h"

namespace Engine
{

/// Drives the `Camera` on its object from the live virtual camera, and blends when another takes over.
class CameraRig final : public Component
{
public:
    static void Describe(Type<CameraRig>& type);

    bool IsBlending() const { return _blendLeft > 0; }

private:
    friend class CameraRigSystem;

    void OnEnable() override;
    void OnDisable() override;
    void Show(VirtualCamera& live);

    float _blendTime = 0.8f; // real seconds

    Ref<VirtualCamera> _live;
    std::optional<CameraState> _shown;
    CameraState _blendFrom;
    float _blendLeft = 0;
    ActiveList<CameraRig>::Entry _entry;
};

class CameraRigSystem final : public Object
{
public:
    CameraRigSystem();

    ActiveList<CameraRig> rigs;
    ActiveList<VirtualCamera> cameras;

private:
    void Step();
};

} // namespace Engine
