#pragma once

#include "Engine/Content/ContentLibrary.h"
#include "Engine/Content/Reader.h"
#include "Engine/Scene/SceneManager.h"

// References that name content without loading it. All content ships with the game, so nothing is ever downloaded,
// and what has been loaded stays cached for the run.
namespace Engine
{

class AssetReference
{
public:
    AssetReference() = default;
    explicit AssetReference(const std::string& id) : _name(ContentNode().WithText(id)) {}

    /// The asset's name, which is its id.
    std::string AssetGUID() const { return IsSet() ? _name.AsText() : ""; }
    bool IsSet() const { return !_name.IsNull(); }

protected:
    /// Keeps the name, and fails at once unless `folder` has such a YAML file.
    void ReadName(const ContentNode& node, Reader& reader, std::string_view folder);

    /// Remembers where it was written, for an error that only shows on loading.
    ContentNode _name;
};

/// Names a file under `content/templates/`.
class TemplateReference : public AssetReference
{
public:
    using AssetReference::AssetReference;

    /// Makes the copy in the next frame, under the parent or in the active scene. Cancelled if that is gone by then.
    Task<Ref<GameObject>> InstantiateAsync(Transform* parent) const;
    static void ReleaseInstance(GameObject& instance) { instance.Destroy(); }
    void Read(const ContentNode& node, Reader& reader);

protected:
    /// The same as `Read`, for a template whose top object must carry a certain component.
    void ReadRequiring(const ContentNode& node, Reader& reader, Reader::Filter filter, TypeId wanted);
};

/// Names an asset of class `T`.
template <class T>
class TypedAssetReference : public AssetReference
{
public:
    using AssetReference::AssetReference;

    Task<T*> LoadAsync() const
    {
        co_return static_cast<T*>(&GetSystem<ContentLibrary>().ReadAsset(_name, TypeOf<T>()));
    }

    void Read(const ContentNode& node, Reader& reader)
    {
        _name = node;
        if (IsSet() && reader.Library().IsChecking())
            reader.ReadAsset(node, TypeOf<T>());
    }
};

/// Names a file under `content/scenes/`.
class SceneReference : public AssetReference
{
public:
    using AssetReference::AssetReference;

    SceneHandle LoadAsync(LoadMode mode) const { return GetSystem<SceneManager>().LoadScene(AssetGUID(), mode); }
    void Read(const ContentNode& node, Reader& reader) { ReadName(node, reader, "scenes"); }
};

} // namespace Engine
