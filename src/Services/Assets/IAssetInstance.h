#pragma once

#include "Engine/Engine.h"

namespace Services::Assets
{

/// A component whose object is pooled. It hands itself back by raising `OnReleased`.
class IAssetInstance
{
public:
    virtual ~IAssetInstance() = default;

    virtual const std::string& AssetGUID() const = 0;
    virtual void SetAssetGUID(std::string id) = 0;
    virtual GameObject& AssetObject() const = 0;

    Event<IAssetInstance&> OnReleased;
};

/// Makes a component poolable: derive from `AssetInstance<>`, or from `AssetInstance<Parent>` in place of `Parent`.
template <class Parent = Component>
class AssetInstance : public Parent, public IAssetInstance
{
public:
    const std::string& AssetGUID() const override { return _assetGUID; }
    void SetAssetGUID(std::string id) override { _assetGUID = std::move(id); }
    GameObject& AssetObject() const override { return this->GetGameObject(); }

    /// Hands the object back: it is deactivated, or destroyed if its contract has been revoked.
    void ReleaseInstance() { OnReleased.Invoke(*this); }

private:
    std::string _assetGUID;
};

} // namespace Services::Assets
