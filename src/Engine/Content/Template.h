#pragma once

#include "Engine/Content/Reader.h"
#include "Engine/Scene/GameObject.h"

namespace Engine
{

/// The part of `Template` that does not depend on its component.
class TemplateBase
{
public:
    bool IsSet() const { return static_cast<bool>(_source); }
    const GameObject& Source() const { return *_source; }
    void CopyFrom(const TemplateBase& other, const Copier& copier);

protected:
    void ReadSource(const ContentNode& node, Reader& reader, Reader::Filter filter, TypeId wanted);

private:
    Ref<const GameObject> _source;
};

/// A field that names what to make copies of: a file under `content/templates/`, loaded with its holder, or an object
/// path. `T` is the component that its top object must carry, or `GameObject`.
template <class T = GameObject>
class Template : public TemplateBase
{
public:
    T& Instantiate(Transform* parent = nullptr) const { return PartOf(Engine::Instantiate(Source(), parent)); }

    T& Instantiate(Vector3 position, Quaternion rotation, Transform* parent = nullptr) const
    {
        return PartOf(Engine::Instantiate(Source(), position, rotation, parent));
    }

    void Read(const ContentNode& node, Reader& reader) { ReadSource(node, reader, &Reader::IsA<T>, IdOf<T>()); }

private:
    static T& PartOf(GameObject& object)
    {
        if constexpr (std::is_same_v<T, GameObject>)
            return object;
        else
            return object.RequireComponent<T>();
    }
};

/// Fails at `where` unless the object itself or one of its components passes the filter.
void RequirePart(const GameObject& object, Reader::Filter filter, TypeId wanted, const ContentNode& where);

} // namespace Engine
