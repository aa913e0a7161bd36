/*
 * Finds, parses and keeps content files, and builds assets, template prototypes and scenes from
 * them. `ReadAsset` takes an asset written in place or passes its name to `LoadNamed`; either way
 * a YAML asset is created, filled with its base's fields and then its own, checked, and told
 * through `OnLoaded`. Documents, assets and prototypes are kept for later requests, while a scene
 * is built anew each time. `CheckAll` sends all listed files down these paths and collects the
 * errors.
 */
#include "Engine/Content/ContentLibrary.h"

#include "Engine/Content/ObjectBuilder.h"
#include "Engine/Content/TypeRegistry.h"
#include "Engine/Core/Application.h"
#include "Engine/Scene/Scene.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace Engine
{

void Asset::Describe(Type<Asset>& type)
{
    type.Folder("catalogues");
}

ContentLibrary::ContentLibrary() : _folders(Application::Current().Settings().contentFolders)
{
}

// Defined here because the header only declares `GameObject`, and destroying the prototypes needs
// the whole class.
ContentLibrary::~ContentLibrary() = default;

Asset& ContentLibrary::ReadAsset(const ContentNode& node, const TypeInfo& type)
{
    Asset* asset = nullptr;
    if (node.IsScalar())
        asset = &LoadNamed(node.AsText(), type, node);
    else if (const auto known = _inlineAssets.find(&node); known != _inlineAssets.end())
        asset = known->second;
    else
    {
        const TypeInfo& actual = GetSystem<TypeRegistry>().Named(node.Tag().empty() ? type.name : node.Tag(), node);
        if (!actual.IsA(type))
            node.Fail("'{}' is no {}", actual.name, type.name);
        asset = &Create(actual, node.Key());
        Fill(*asset, actual, node);
        // The key is the node's address, so the node must stay in place, as those in `_documents`
        // do. Reading the same node again, as for two assets with a common base, gives the same
        // asset.
        _inlineAssets[&node] = asset;
    }
    // Callers such as `Load` cast statically to the class they asked for, but a name leads to
    // whatever class the tag gives, so the class is checked here.
    if (!GetSystem<TypeRegistry>().Of(*asset).IsA(type))
        node.Fail("'{}' is no {}", asset->AssetName(), type.name);
    return *asset;
}

const GameObject& ContentLibrary::Prototype(const std::string& name, const ContentNode& where)
{
    if (const auto known = _prototypes.find(name); known != _prototypes.end())
        return *known->second;

    ObjectBuilder builder(*this);
    auto object = std::make_unique<GameObject>("");
    builder.ApplyTemplate(*object, name, where);
    // Listed before its fields are read, which may lead back to it.
    GameObject& prototype = *(_prototypes[name] = std::move(object));
    try
    {
        builder.ReadFields(prototype, false);
    }
    catch (...)
    {
        // A half-read prototype must not reach the next caller.
        _prototypes.erase(name);
        throw;
    }
    return prototype;
}

void ContentLibrary::BuildScene(const std::string& name, GameObject& root, const ContentNode& where)
{
    ObjectBuilder builder(*this);
    builder.AddChildren(root, Document("scenes/" + name, where), root);
    builder.ReadFields(root, false);
}

const ContentNode& ContentLibrary::Document(const std::string& name, const ContentNode& where)
{
    if (const auto known = _documents.find(name); known != _documents.end())
        return known->second;
    const std::string file = name + ".yaml";
    ContentNode document = ContentNode::Parse(ReadText(file, where), "content/" + file);
    // Stored only after a successful parse, so a failing file is read again at the next request.
    // Map entries do not move, so the returned reference stays valid.
    return _documents[name] = std::move(document);
}

const ContentNode& ContentLibrary::TemplateDocument(const std::string& name, const ContentNode& where)
{
    return Document("templates/" + name, where);
}

std::string ContentLibrary::Locate(const std::string& file) const
{
    // The first folder that holds the file wins, so the order of the folders decides which version
    // is used.
    for (const std::string& folder : _folders)
    {
        const std::filesystem::path path = std::filesystem::path(folder) / file;
        if (std::error_code error; std::filesystem::is_regular_file(path, error))
            return path.string();
    }
    return {};
}

std::string ContentLibrary::ReadText(const std::string& file, const ContentNode& where) const
{
    const std::ifstream stream(Locate(file), std::ios::binary);
    if (!stream)
        where.Fail("cannot read 'content/{}'", file);
    std::ostringstream text;
    text << stream.rdbuf();
    return std::move(text).str();
}

std::vector<std::string> ContentLibrary::CheckAll()
{
    std::vector<std::string> errors;
    const auto checkEach = [&](std::string_view folder, std::string_view extension, const auto& check)
    {
        for (const std::string& name : List(folder, extension.empty() ? ".yaml" : extension))
        {
            try
            {
                check(name);
            }
            catch (const ContentError& error)
            {
                // A broken file that several others name gives the same error each time, but is
                // listed once.
                if (std::ranges::find(errors, error.what()) == errors.end())
                    errors.emplace_back(error.what());
            }
        }
    };

    _checking = true;
    std::set<std::string_view> checkedFolders;
    for (const auto& [className, type] : GetSystem<TypeRegistry>().All())
    {
        // Classes may share a folder, so each folder is gone through once, with the first class
        // that names it.
        if (type->folder.empty() || !checkedFolders.insert(type->folder).second)
            continue;
        checkEach(type->folder, type->extension,
                  [&](const std::string& name)
                  {
                      const std::string path = fmt::format("{}/{}", type->folder, name);
                      // A file of another format, or one with a tag at its top, is a single asset.
                      // Otherwise it is a bundle: the entry `Coins` in `Items.yaml` loads as
                      // `Items/Coins`.
                      if (!type->extension.empty() || !Document(path).Tag().empty())
                      {
                          LoadNamed(name, *type, {});
                          return;
                      }
                      for (const ContentNode& entry : Document(path).Entries())
                          LoadNamed(name + "/" + entry.Key(), *type, entry);
                  });
    }
    checkEach("templates", "",
              [this](const std::string& name)
              {
                  GameObject object("");
                  ObjectBuilder builder(*this);
                  builder.ApplyTemplate(object, name, {});
                  builder.ReadFields(object, true);
              });
    checkEach("scenes", "",
              [this](const std::string& name)
              {
                  Scene scene(name, nullptr);
                  BuildScene(name, scene.Root());
              });
    _checking = false;
    return errors;
}

Asset& ContentLibrary::LoadNamed(const std::string& name, const TypeInfo& type, const ContentNode& where)
{
    const std::string path = fmt::format("{}/{}", type.folder, name);
    if (const auto known = _namedAssets.find(path); known != _namedAssets.end())
        return *known->second;

    if (!type.extension.empty())
    {
        std::string file = Locate(path + std::string(type.extension));
        if (file.empty())
            where.Fail("cannot read 'content/{}{}'", path, type.extension);
        Asset& asset = Create(type, name);
        asset._filePath = std::move(file);
        // `OnLoaded` may need the file path, so that is set before. The asset is listed only once
        // this has succeeded.
        Finish(asset, where);
        return *(_namedAssets[path] = &asset);
    }

    const ContentNode& node = FindAssetNode(path, where);
    const TypeInfo& actual = GetSystem<TypeRegistry>().Named(node.Tag(), node);
    if (!actual.IsA(TypeOf<Asset>()))
        node.Fail("'{}' is no asset class", node.Tag());
    // Listed before its fields are read, which may lead back to it.
    Asset& asset = *(_namedAssets[path] = &Create(actual, name));
    try
    {
        Fill(asset, actual, node);
    }
    catch (...)
    {
        // Unlisted, so that the next request reads it and reports the error again. The object
        // itself stays in `_assets`, so a pointer that another asset took meanwhile does not
        // dangle.
        _namedAssets.erase(path);
        throw;
    }
    return asset;
}

const ContentNode& ContentLibrary::FindAssetNode(const std::string& path, const ContentNode& where)
{
    // "Items/Coins" is the file Items/Coins.yaml, or the entry Coins of Items.yaml.
    const size_t slash = path.rfind('/');
    // The path is built as folder, slash and name, so there is a slash to find. A file of its own
    // wins over an entry in a bundle.
    const std::string bundle = path.substr(0, slash);
    const ContentNode* node = nullptr;
    if (!Locate(path + ".yaml").empty())
        node = &Document(path);
    else if (!Locate(bundle + ".yaml").empty())
        node = Document(bundle).Find(path.substr(slash + 1));

    if (node == nullptr)
        where.Fail("unknown asset '{}'", path);
    if (node->Tag().empty())
        node->Fail("the asset '{}' needs a tag that names its class", path);
    return *node;
}

Asset& ContentLibrary::Create(const TypeInfo& type, const std::string& name)
{
    // The cast needs a `type` that derives from `Asset`, which the callers ensure. Holding assets
    // by pointer keeps their addresses valid as the vector grows.
    Asset& asset = *_assets.emplace_back(static_cast<Asset*>(type.create().release()));
    asset._assetName = name.substr(name.rfind('/') + 1);
    return asset;
}

void ContentLibrary::Fill(Asset& asset, const TypeInfo& type, const ContentNode& node)
{
    // Gives the address of the whole object, which can differ from that of its `Asset` part when a
    // class has several bases.
    void* object = dynamic_cast<void*>(&asset);
    ReadAssetFields(object, type, node, 0);
    type.Check(object, node);
    Finish(asset, node);
}

// Reads the base's fields first, so that the asset's own override them. All levels go into the
// same object as fields of `type`, whatever class a base's tag names.
void ContentLibrary::ReadAssetFields(void* asset, const TypeInfo& type, const ContentNode& node, int depth)
{
    constexpr int DeepestBase = 16;

    const ContentNode* base = node.Find("base");
    if (base != nullptr)
    {
        // A chain of 16 bases passes, as the last is read at depth 16 and has no base itself. A
        // 17th fails here, and so does any loop.
        if (depth == DeepestBase)
            base->Fail("the asset '{}' is its own base", base->AsText());
        ReadAssetFields(asset, type, FindAssetNode(fmt::format("{}/{}", type.folder, base->AsText()), *base),
                        depth + 1);
    }
    Reader reader(*this);
    for (const ContentNode& entry : node.Entries())
    {
        if (&entry != base)
            type.ReadField(asset, entry, reader);
    }
}

// A content error passes unchanged, so it keeps its own place; any other standard exception
// becomes one at `where`.
void ContentLibrary::Finish(Asset& asset, const ContentNode& where)
{
    try
    {
        asset.OnLoaded();
    }
    catch (const ContentError&)
    {
        throw;
    }
    catch (const std::exception& error)
    {
        where.Fail("'{}': {}", asset.AssetName(), error.what());
    }
}

std::vector<std::string> ContentLibrary::List(std::string_view folder, std::string_view extension) const
{
    // The same name may lie under several roots; the set gives it once, and in sorted order.
    std::set<std::string> names;
    for (const std::string& root : _folders)
    {
        const std::filesystem::path top = std::filesystem::path(root) / folder;
        std::error_code error;
        // With an error code, a root that lacks the folder gives an empty walk instead of an
        // exception.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(top, error))
        {
            // `catalogues/Items/Coins.yaml` becomes `Items/Coins`, with forward slashes on every
            // platform, as `LoadNamed` expects.
            if (entry.path().extension() == extension)
                names.insert(entry.path().lexically_relative(top).replace_extension().generic_string());
        }
    }
    return {names.begin(), names.end()};
}

} // namespace Engine
