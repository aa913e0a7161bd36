#pragma once

#include "Engine/Content/ContentNode.h"
#include "Engine/Content/TypeInfo.h"
#include "Engine/Core/Math.h"

namespace Engine
{

class Asset;
class ContentLibrary;
class GameObject;

/// What a value needs to know while it is read: which object it belongs to, and where the paths of its file begin.
class Reader
{
public:
    using Filter = bool (*)(const Object&);

    template <class T>
    static bool IsA(const Object& object)
    {
        return dynamic_cast<const T*>(&object) != nullptr;
    }

    /// An asset has no objects. A lenient reader leaves required fields unchecked.
    explicit Reader(ContentLibrary& library, GameObject* self = nullptr, GameObject* fileRoot = nullptr,
                    bool lenient = false)
        : _library(library), _self(self), _fileRoot(fileRoot), _lenient(lenient)
    {
    }

    ContentLibrary& Library() const { return _library; }
    bool IsLenient() const { return _lenient; }

    static bool IsObjectPath(std::string_view text) { return text.starts_with('/') || text.starts_with('.'); }
    /// "/A/B" starts at the top of the file; ".", "./A" and "../A" at the object being read.
    /// A step names a child or, failing that, the only descendant of that name.
    GameObject& FindObject(std::string_view path, const ContentNode& where) const;
    /// The object at a path or its first component that passes the filter; "path@Class#2" picks a certain one.
    Object& FindTarget(const ContentNode& node, Filter filter, TypeId wanted) const;
    /// "Class" or "Class#2" on an object: a component, or the object itself for "GameObject". Null when absent.
    static Object* FindPart(GameObject& object, std::string_view key);

    Asset& ReadAsset(const ContentNode& node, const TypeInfo& type) const;
    /// Makes the class that the node's tag names and reads its fields; without a tag, reads them into `current`.
    std::unique_ptr<Object> ReadPolymorphic(const ContentNode& node, Object* current, Filter filter, TypeId wanted);
    Color ReadColor(const ContentNode& node) const;
    static void ReadFloats(const ContentNode& node, std::span<float> values);
    static int ReadEnum(const ContentNode& node, std::span<const std::string_view> names);

private:
    ContentLibrary& _library;
    GameObject* _self;
    GameObject* _fileRoot;
    bool _lenient;
};

} // namespace Engine
