#pragma once

#include "Engine/Assets/AssetReference.h"
#include "Engine/Engine.h"

namespace Services::Assets
{

/// Names a template whose top object carries a `T`.
template <class T>
class ComponentReference : public TemplateReference
{
public:
    using TemplateReference::TemplateReference;

    void Read(const ContentNode& node, Reader& reader) { ReadRequiring(node, reader, &Reader::IsA<T>, IdOf<T>()); }
};

} // namespace Services::Assets
