/*
 * Names the fields that content may set on parts, models and materials, with the rules a part has
 * to meet, and turns a loaded model's parts into its mesh. The parts have to be read before that
 * step, and GetMesh then hands out its result.
 */
#include "Engine/Rendering/Model.h"

#include "Engine/Content/Type.h"
#include "Engine/Rendering/Outline.h"
#include "Engine/Rendering/Private/Shapes.h"

namespace Engine
{

void ModelPart::Describe(Type<ModelPart>& type)
{
    // The last three entries are rules, each with the message for a part that breaks it. An
    // outline is allowed on any shape, but land, or a scatter other than 0, cannot do without one.
    type.Field("shape", &ModelPart::shape)
        .Field("model", &ModelPart::model)
        .Field("bone", &ModelPart::bone)
        .Field("position", &ModelPart::position)
        .Field("rotation", &ModelPart::rotation)
        .Field("size", &ModelPart::size)
        .Field("color", &ModelPart::color)
        .Field("topColor", &ModelPart::topColor)
        .Field("glow", &ModelPart::glow)
        .Field("bevel", &ModelPart::bevel)
        .Field("taper", &ModelPart::taper)
        .Field("thickness", &ModelPart::thickness)
        .Field("points", &ModelPart::points)
        .Field("sides", &ModelPart::sides)
        .Field("faceted", &ModelPart::faceted)
        .Field("mirror", &ModelPart::mirror)
        .Field("repeat", &ModelPart::repeat)
        .Field("step", &ModelPart::step)
        .Field("turn", &ModelPart::turn)
        .Field("outline", &ModelPart::outline)
        .Field("slope", &ModelPart::slope)
        .Field("scatter", &ModelPart::scatter)
        .Field("avoid", &ModelPart::avoid)

        .Check([](const ModelPart& part) { return part.size.x > 0 && part.size.y > 0 && part.size.z > 0; },
               "'size' must be above zero")
        .Check([](const ModelPart& part)
               { return part.outline != nullptr || (part.shape != PartShape::Land && part.scatter == 0); },
               "land and 'scatter' need an 'outline'")
        .Check([](const ModelPart& part) { return part.sides >= 3; }, "'sides' must be 3 or more");
}

void Model::Describe(Type<Model>& type)
{
    type.Folder("models").Field("parts", &Model::_parts, Required);
}

void Model::OnLoaded()
{
    // See-through parts go last, so that the rest is drawn before them.
    for (const bool seeThrough : {false, true})
    {
        for (const ModelPart& part : _parts)
        {
            // Each part matches in exactly one of the two passes, and parts keep their listed
            // order within a pass. Only the main colour's alpha decides, not that of `topColor`; a
            // part without a colour is judged by the default one.
            if ((part.color.value_or(Color()).a < 1) == seeThrough)
                AddPart(_mesh, part);
        }
    }
}

void Material::Describe(Type<Material>& type)
{
    type.Folder("materials")
        .Field("color", &Material::color)
        .Field("emission", &Material::emission)
        .Field("monochrome", &Material::monochrome)
        .Field("whiteness", &Material::whiteness);
}

} // namespace Engine
