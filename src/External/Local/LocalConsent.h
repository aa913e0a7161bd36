#pragma once

#include "External/IConsentManagement.h"
#include "External/StandIns.h"

namespace External
{

/// Its partners follow the answer to the game's privacy question, so a first start asks once, not twice.
class LocalConsent : public Object, public IConsentManagement
{
public:
    explicit LocalConsent(ConsentMode mode) : _mode(mode) {}

    /// The remembered answer, which partners read.
    static bool PartnersAreAllowed();

    std::string Name() const override { return "Local consent"; }
    void Configure(const ConsentOptions& /*options*/) override {}
    void Initialize(std::function<void(const ConsentStatus&)> onReady,
                    std::function<void(const std::string&)> onError) override;
    Task<bool> Ask(ConsentQuestion question, ConsentOccasion occasion) override;
    Task<> ShowDialog(ConsentOccasion occasion) override;

private:
    Task<> ReportStatus(std::function<void(const ConsentStatus&)> onReady);

    ConsentMode _mode;
};

} // namespace External
