#pragma once

#include "External/IAdvertMediation.h"
#include "External/StandIns.h"

namespace External
{

/// Shows house adverts. Like a real service it never calls back from within a call, but early in a later frame.
class LocalMediation : public Object, public IAdvertMediation
{
public:
    explicit LocalMediation(AdvertMode mode);

    std::string Name() const override { return "Local mediation"; }
    std::string CountryCode() const override;

    void SetSdkKey(const std::string& /*key*/) override {}
    void SetHasUserConsent(bool consent) override;
    void SetDoNotSell(bool /*doNotSell*/) override {}
    void Initialize() override;
    bool IsInitialized() const override { return _initialized; }
    void ShowDebugger() override;

    void Load(AdFormat format, const std::string& unitId) override;
    bool IsReady(AdFormat format, const std::string& unitId) const override;
    void Show(AdFormat format, const std::string& unitId) override;

private:
    void Queue(const Event<>& callback);
    void RunQueued();
    void OnCardClosed(AdFormat format, bool watched);

    AdvertMode _mode;
    bool _initialized = false;
    bool _showing = false;
    std::vector<std::pair<AdFormat, std::string>> _loadedUnits;
    std::vector<std::function<void()>> _queued;
};

} // namespace External
