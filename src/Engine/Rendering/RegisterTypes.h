/*
 * Declares the function that adds the rendering types to a registry.
 */
#pragma once

namespace Engine
{

class TypeRegistry;

void RegisterRenderingTypes(TypeRegistry& types);

} // namespace Engine
