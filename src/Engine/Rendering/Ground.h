#pragma once

#include "Engine/Rendering/Outline.h"
#include "Engine/Scene/Component.h"

namespace Engine
{

/// Solid ground in the shape of an outline, its top at the object's height. It is laid as narrow box colliders.
class Ground final : public Component
{
public:
    static void Describe(Type<Ground>& type);

private:
    void Awake() override;

    const Outline* _outline = nullptr;
};

} // namespace Engine
