#pragma once

#include "Engine/Engine.h"

namespace External
{

enum class AdFormat
{
    Interstitial,
    Rewarded
};

/// One paid impression.
struct AdInfo
{
    std::string adUnitIdentifier;
    std::string networkName;
    /// In US dollars; negative when the network reports an error.
    double revenue = 0;
};

/// What the service reports about the adverts of one format, always on the main thread.
struct AdCallbacks
{
    Event<> OnLoaded;
    Event<> OnLoadFailed;
    Event<> OnDisplayed;
    Event<> OnDisplayFailed;
    Event<> OnClicked;
    Event<> OnReceivedReward;
    Event<> OnHidden;
    /// With the unit id.
    Event<const std::string&, const AdInfo&> OnRevenuePaid;
};

/// The advertising mediation service.
class IAdvertMediation
{
public:
    virtual ~IAdvertMediation() = default;

    virtual std::string Name() const = 0;
    virtual std::string CountryCode() const = 0;

    virtual void SetSdkKey(const std::string& key) = 0;
    virtual void SetHasUserConsent(bool consent) = 0;
    virtual void SetDoNotSell(bool doNotSell) = 0;
    virtual void Initialize() = 0;
    virtual bool IsInitialized() const = 0;
    virtual void ShowDebugger() = 0;

    virtual void Load(AdFormat format, const std::string& unitId) = 0;
    virtual bool IsReady(AdFormat format, const std::string& unitId) const = 0;
    virtual void Show(AdFormat format, const std::string& unitId) = 0;

    AdCallbacks& Callbacks(AdFormat format) { return _callbacks.at(static_cast<size_t>(format)); }
    Event<> OnInitialized;

private:
    std::array<AdCallbacks, 2> _callbacks;
};

} // namespace External
