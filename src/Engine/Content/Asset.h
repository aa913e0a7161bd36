#pragma once

#include "Engine/Core/Object.h"

namespace Engine
{

template <class T>
class Type;

/// Shared authored data. It is loaded when first named and lasts as long as the application, so a field holds it by
/// plain pointer. It lives under `content/catalogues/` unless its class names another folder.
class Asset : public Object
{
public:
    using RootClass = Asset;
    static void Describe(Type<Asset>& type);

    /// The last part of its name: "Coins" for "Items/Coins".
    const std::string& AssetName() const { return _assetName; }
    std::string DebugName() const override { return _assetName; }

protected:
    /// For a class whose assets are files of another format.
    const std::string& FilePath() const { return _filePath; }

private:
    friend class ContentLibrary;

    /// Runs once the fields are read. An exception becomes a content error at the asset.
    virtual void OnLoaded() {}

    std::string _assetName;
    std::string _filePath;
};

} // namespace Engine
