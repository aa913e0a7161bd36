#pragma once

#include "Engine/Content/ContentNode.h"
#include "Engine/Scene/GameObject.h"

#include <unordered_map>

namespace Engine
{

class ContentLibrary;

/// Turns a scene or template file into objects in two passes: the whole tree first, so that a path may point anywhere
/// in it, and then the fields.
class ObjectBuilder
{
public:
    explicit ObjectBuilder(ContentLibrary& library) : _library(library) {}

    void AddChildren(GameObject& parent, const ContentNode& list, GameObject& fileRoot);
    void ApplyTemplate(GameObject& object, const std::string& name, const ContentNode& where);
    /// Lenient reading is for a template that its instances complete.
    void ReadFields(GameObject& top, bool lenient);

private:
    /// One file's word on a component.
    struct Layer
    {
        const ContentNode* fields;
        GameObject* fileRoot;
    };

    void Apply(GameObject& object, const ContentNode& description, GameObject& fileRoot);
    void ApplyEntry(GameObject& object, const ContentNode& entry, GameObject& fileRoot);
    void Override(GameObject& object, const ContentNode& entry, GameObject& fileRoot);
    void Remove(GameObject& object, const ContentNode& name);
    void ReadComponent(Component& component, bool lenient);

    ContentLibrary& _library;
    std::vector<std::string> _openTemplates;
    std::unordered_map<const Component*, std::vector<Layer>> _layers;
    /// Where each object was last described, which is where a missing field belongs.
    std::unordered_map<const GameObject*, const ContentNode*> _descriptions;
    std::vector<std::unique_ptr<Object>> _removed;
};

} // namespace Engine
