#include "Engine/UI/Graphic.h"

#include "Engine/Content/Type.h"

namespace Engine
{

void Graphic::Describe(Type<Graphic>& type)
{
    type.Field("color", &Graphic::_color)
        .Field("raycastTarget", &Graphic::_raycastTarget)
        .Action("SetColor", &Graphic::SetColor)
        .Action("SetAlpha", &Graphic::SetAlpha)
        .Action("SetRaycastTarget", &Graphic::SetRaycastTarget);
}

} // namespace Engine
