#pragma once

#include "Engine/Engine.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"

namespace Implementations::UI
{

/// Cuts its rectangle down to a square.
class ElementPerspectiveAspect : public Component
{
    void OnEnable() override
    {
        auto& rect = RequireComponent<RectTransform>();
        rect.SetSize(Vector2(std::min(rect.Width(), rect.Height())));
    }
};

/// Lets touches through the clear parts of an image.
class ImageAlphaTestThreshold : public Component
{
public:
    static void Describe(Type<ImageAlphaTestThreshold>& type)
    {
        type.Field("target", &ImageAlphaTestThreshold::target, Required)
            .Field("minimumThreshold", &ImageAlphaTestThreshold::minimumThreshold);
    }

private:
    void Start() override { target->SetAlphaHitTestThreshold(minimumThreshold); }

    Ref<Image> target;
    float minimumThreshold = 0;
};

} // namespace Implementations::UI
