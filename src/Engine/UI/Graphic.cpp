/*
 * Names the colour and touch fields that content can set, and the action that recolours a graphic.
 */
#include "Engine/UI/Graphic.h"

#include "Engine/Content/Type.h"

namespace Engine
{

void Graphic::Describe(Type<Graphic>& type)
{
    type.Field("color", &Graphic::_color)
        .Field("raycastTarget", &Graphic::_raycastTarget)
        .Action("SetColor", &Graphic::SetColor);
}

} // namespace Engine
