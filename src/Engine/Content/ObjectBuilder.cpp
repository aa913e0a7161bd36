/*
 * Applies descriptions to objects in a first pass that creates the tree, sets names, layers and
 * transforms, and merely records the component maps. ReadFields then reads those maps, when paths
 * can reach the finished tree. A template is applied before the entries of the description that
 * uses it, so its maps come first in the record and later ones win. The records point into the
 * parsed documents, which must stay in place until ReadFields is done.
 */
#include "Engine/Content/ObjectBuilder.h"

#include "Engine/Content/ContentLibrary.h"
#include "Engine/Content/TypeRegistry.h"
#include "Engine/Core/Application.h"
#include "Engine/Scene/LayerMask.h"

#include <cctype>

namespace Engine
{

namespace
{

bool NamesClass(std::string_view key)
{
    // isupper is undefined for negative values, hence the cast.
    return !key.empty() && std::isupper(static_cast<unsigned char>(key.front())) != 0;
}

} // namespace

void ObjectBuilder::AddChildren(GameObject& parent, const ContentNode& list, GameObject& fileRoot)
{
    for (const ContentNode& description : list.Items())
    {
        if (description.Find("name") == nullptr && description.Find("template") == nullptr)
            description.Fail("an object needs 'name' or 'template'");
        // Adopted before it is described, so that it already has its place in the tree and its
        // parent's layer.
        GameObject& child = parent.Adopt(std::make_unique<GameObject>(""));
        child._layer = parent._layer;
        Apply(child, description, fileRoot);
    }
}

void ObjectBuilder::ApplyTemplate(GameObject& object, const std::string& name, const ContentNode& where)
{
    // Names are listed just while their template is being applied, so using one twice side by side
    // is fine.
    if (std::ranges::find(_openTemplates, name) != _openTemplates.end())
        where.Fail("the template '{}' contains itself", name);
    const ContentNode& description = _library.TemplateDocument(name, where);
    _openTemplates.push_back(name);
    // The object is also the file root: a path with a leading '/' in the template starts at this
    // instance.
    Apply(object, description, object);
    _openTemplates.pop_back();
    // "props/lamp" gives "lamp". Without a slash, rfind returns npos, and adding 1 wraps to 0,
    // which keeps the whole name.
    if (description.Find("name") == nullptr)
        object._name = name.substr(name.rfind('/') + 1);
}

void ObjectBuilder::ReadFields(GameObject& top, bool lenient)
{
    const std::vector<Component*> components = top.GetComponentsInChildren<Component>(Inactive::Include);
    for (Component* component : components)
        ReadComponent(*component, lenient);
    // Required fields may still be absent in a lenient reading, so the checks are skipped.
    if (lenient)
        return;
    for (Component* component : components)
    {
        if (_layers.contains(component))
            component->GetTypeInfo().Check(dynamic_cast<void*>(component),
                                           *_descriptions.at(&component->GetGameObject()));
    }
}

void ObjectBuilder::Apply(GameObject& object, const ContentNode& description, GameObject& fileRoot)
{
    // The layer comes first, so that the children made below, a template's too, inherit it.
    const ContentNode* layer = description.Find("layer");
    if (layer != nullptr)
        object._layer = ReadLayer(*layer);
    if (const ContentNode* name = description.Find("template"))
        ApplyTemplate(object, name->AsText(), *name);
    // The template may have set a layer of its own; the outer description wins for this object,
    // while children the template made keep the layer they inherited.
    if (layer != nullptr)
        object._layer = ReadLayer(*layer);

    // Written after the template, whose own Apply stored its description for the same object.
    _descriptions[&object] = &description;
    // Entries run in file order, so `set` and `remove` see what the template and the entries above
    // them made.
    for (const ContentNode& entry : description.Entries())
        ApplyEntry(object, entry, fileRoot);
}

void ObjectBuilder::ApplyEntry(GameObject& object, const ContentNode& entry, GameObject& fileRoot)
{
    const std::string& key = entry.Key();
    if (key == "name")
        object._name = entry.AsText();
    else if (key == "tag")
        object._tag = entry.AsText();
    else if (key == "active")
        object._activeSelf = entry.AsBool();
    else if (key == "children")
        AddChildren(object, entry, fileRoot);
    else if (key == "position" || key == "rotation" || key == "scale")
    {
        Reader reader(_library);
        TypeOf<Transform>().ReadField(&object._transform, entry, reader);
    }
    else if (key == "set")
    {
        for (const ContentNode& change : entry.Entries())
            Override(object, change, fileRoot);
    }
    else if (key == "remove")
    {
        for (const ContentNode& name : entry.Items())
            Remove(object, name);
    }
    else if (NamesClass(key))
    {
        // "Foo#2" looks up the class Foo; the number matters to FindPart.
        const TypeInfo& type = GetSystem<TypeRegistry>().Named(std::string_view(key).substr(0, key.find('#')), entry);
        if (!type.IsA(TypeOf<Component>()))
            entry.Fail("'{}' is no component", key);
        auto* component = dynamic_cast<Component*>(Reader::FindPart(object, key));
        // A component that already exists gets one more layer, otherwise it is attached now. Its
        // fields wait for ReadFields.
        _layers[component != nullptr ? component : &object.Attach(type)].push_back({&entry, &fileRoot});
    }
    else if (key != "template" && key != "layer")
        entry.Fail("an object has no '{}'", key);
}

void ObjectBuilder::Override(GameObject& object, const ContentNode& entry, GameObject& fileRoot)
{
    const std::string& key = entry.Key();
    // The object serves as both start and root, so the path cannot climb out of it. A class key,
    // by contrast, must name a component that is already there.
    if (!NamesClass(key))
        Apply(Reader(_library, &object, &object).FindObject(key, entry), entry, fileRoot);
    else if (Reader::FindPart(object, key) != nullptr)
        ApplyEntry(object, entry, fileRoot);
    else
        entry.Fail("'{}' has no {} to set", object.Path(), key);
}

void ObjectBuilder::Remove(GameObject& object, const ContentNode& name)
{
    if (!NamesClass(name.AsText()))
    {
        GameObject& child = Reader(_library, &object, &object).FindObject(name.AsText(), name);
        // Paths such as "." or "/" lead back to the object.
        if (&child == &object)
            name.Fail("an object cannot remove itself");
        // Kept alive because the records are keyed by address: a new object at a freed address
        // would inherit stale entries.
        _removed.push_back(child.Detach());
        return;
    }
    const Object* part = Reader::FindPart(object, name.AsText());
    const auto place = std::ranges::find_if(object._components, [&](const auto& own) { return own.get() == part; });
    // Also reached for "GameObject" and "Transform", which FindPart knows but which are not in
    // this list.
    if (place == object._components.end())
        name.Fail("'{}' has no {} to remove", object.Path(), name.AsText());
    _removed.push_back(std::move(*place));
    object._components.erase(place);
}

void ObjectBuilder::ReadComponent(Component& component, bool lenient)
{
    const auto entry = _layers.find(&component);
    if (entry == _layers.end())
        return;
    const std::vector<Layer>& layers = entry->second;
    for (auto layer = layers.begin(); layer != layers.end(); ++layer)
    {
        for (const ContentNode& field : layer->fields->Entries())
        {
            // A plain map adds to what the template said. Anything else replaces it, and what it replaces is not read:
            // it may point at something that has been removed.
            bool replaced = false;
            bool extended = false;
            for (auto later = layer + 1; later != layers.end(); ++later)
            {
                // If the template says `a: 1` and the instance `a: 2`, just the 2 is read. If both
                // give plain maps, both are read in order, the earlier one leniently, since the
                // later may supply what it lacks.
                if (const ContentNode* other = later->fields->Find(field.Key()))
                    (other->IsMap() && other->Tag().empty() ? extended : replaced) = true;
            }
            // Each layer brings its own root, so '/' means the top of the file that wrote the
            // field.
            Reader reader(_library, &component.GetGameObject(), layer->fileRoot, lenient || extended);
            if (!replaced)
                component.GetTypeInfo().ReadField(dynamic_cast<void*>(&component), field, reader);
        }
    }
}

} // namespace Engine
