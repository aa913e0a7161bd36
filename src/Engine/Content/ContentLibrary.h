#pragma once

#include "Engine/Content/Asset.h"
#include "Engine/Content/ContentNode.h"
#include "Engine/Content/TypeInfo.h"

#include <map>

namespace Engine
{

class GameObject;

/// Everything under `content/`. A file is parsed when first asked for, once. `where` is the place that asks, at which
/// a missing file is reported.
class ContentLibrary : public Object
{
public:
    ContentLibrary();
    ~ContentLibrary() override;

    template <class T>
    T& Load(const std::string& name)
    {
        return static_cast<T&>(ReadAsset(ContentNode().WithText(name), TypeOf<T>()));
    }

    /// The asset that a node names, or one written in place as a map.
    Asset& ReadAsset(const ContentNode& node, const TypeInfo& type);
    /// The object that copies of a template are made from. It is in no scene, and none of its steps run.
    const GameObject& Prototype(const std::string& name, const ContentNode& where = {});
    void BuildScene(const std::string& name, GameObject& root, const ContentNode& where = {});

    /// A YAML file by its path without the ending, such as "palette".
    const ContentNode& Document(const std::string& name, const ContentNode& where = {});
    const ContentNode& TemplateDocument(const std::string& name, const ContentNode& where);
    /// The full path of a file under `content/`; empty when there is none.
    std::string Locate(const std::string& file) const;
    std::string ReadText(const std::string& file, const ContentNode& where = {}) const;

    /// Loads every file, and what each refers to, and gives the errors.
    std::vector<std::string> CheckAll();
    /// While true, a reference that loads on demand loads at once, so that it is checked too.
    bool IsChecking() const { return _checking; }

private:
    Asset& LoadNamed(const std::string& name, const TypeInfo& type, const ContentNode& where);
    const ContentNode& FindAssetNode(const std::string& path, const ContentNode& where);
    Asset& Create(const TypeInfo& type, const std::string& name);
    void Fill(Asset& asset, const TypeInfo& type, const ContentNode& node);
    void ReadAssetFields(void* asset, const TypeInfo& type, const ContentNode& node, int depth);
    static void Finish(Asset& asset, const ContentNode& where);
    std::vector<std::string> List(std::string_view folder, std::string_view extension) const;

    std::vector<std::string> _folders;
    std::map<std::string, ContentNode> _documents;
    std::vector<std::unique_ptr<Asset>> _assets;
    std::map<std::string, Asset*> _namedAssets;
    std::map<const ContentNode*, Asset*> _inlineAssets;
    std::map<std::string, std::unique_ptr<GameObject>> _prototypes;
    bool _checking = false;
};

} // namespace Engine
