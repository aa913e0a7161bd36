#pragma once

#include "Services/Assets/IAssetInstance.h"

namespace Implementations::UI
{

class IWindow
{
public:
    virtual ~IWindow() = default;

    virtual void Open() = 0;
    virtual void Close() = 0;

    Event<> OnOpened;
    Event<> OnClosed;
};

/// A pooled window. Its events follow its object's activity, so whatever hides it also hands it back.
class CommonWindow : public Services::Assets::AssetInstance<>, public IWindow
{
public:
    static void Describe(Type<CommonWindow>& type);

    void Open() override { GetGameObject().SetActive(true); }
    void Close() override { GetGameObject().SetActive(false); }
    void Release();

protected:
    void OnEnable() override { OnOpened.Invoke(); }
    void OnDisable() override;
};

} // namespace Implementations::UI
