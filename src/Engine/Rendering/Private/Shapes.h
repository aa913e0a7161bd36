#pragma once

#include "Engine/Rendering/Model.h"

namespace Engine
{

/// Adds a part, with its repeats and its mirror image. Throws when the part cannot be built.
void AddPart(Mesh& mesh, const ModelPart& part);

} // namespace Engine
