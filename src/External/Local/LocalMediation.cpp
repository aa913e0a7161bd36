/*
 * Acts as an advert service that loads units, shows cards and reports each outcome through
 * callbacks. The outcomes go into `_queued`, and RunQueued works through that list in the Services
 * phase. Initialize and Load queue their change of state just ahead of the callback, so a listener
 * already sees the new state. `_showing` is set at once by Show and keeps a second card from
 * opening until the first has been closed and reported.
 */
#include "External/Local/LocalMediation.h"

#include "External/Local/StandInSettings.h"

namespace External
{

LocalMediation::LocalMediation(AdvertMode mode) : _mode(mode)
{
    Application::Current().On(Phase::Services).Subscribe(this, &LocalMediation::RunQueued);
}

std::string LocalMediation::CountryCode() const
{
    return StandInSettings::Get().countryCode;
}

void LocalMediation::SetHasUserConsent(bool consent)
{
    Log::Info("{}: user consent {}", Name(), consent);
}

void LocalMediation::Initialize()
{
    if (_mode == AdvertMode::Silent)
        return;
    _queued.emplace_back([this] { _initialized = true; });
    Queue(OnInitialized);
}

void LocalMediation::ShowDebugger()
{
    Log::Info("{}: mode {}, {} adverts loaded", Name(), NameOf(_mode), _loadedUnits.size());
}

void LocalMediation::Load(AdFormat format, const std::string& unitId)
{
    // In Silent mode `_initialized` stays false, so each load fails here too.
    if (!_initialized || _mode == AdvertMode::NoFill)
    {
        Queue(Callbacks(format).OnLoadFailed);
        return;
    }
    _queued.emplace_back([this, format, unitId] { _loadedUnits.emplace_back(format, unitId); });
    Queue(Callbacks(format).OnLoaded);
}

bool LocalMediation::IsReady(AdFormat format, const std::string& unitId) const
{
    return !_showing && std::ranges::count(_loadedUnits, std::pair(format, unitId)) > 0;
}

void LocalMediation::Show(AdFormat format, const std::string& unitId)
{
    AdCallbacks& callbacks = Callbacks(format);
    const bool ready = IsReady(format, unitId);
    // The unit is used up even when it cannot be shown, so the next Show needs another Load. Equal
    // entries go together: two loads of one unit still give one show.
    std::erase(_loadedUnits, std::pair(format, unitId));
    if (!ready || _mode == AdvertMode::Fail)
    {
        Queue(callbacks.OnDisplayFailed);
        return;
    }

    const StandInSettings& settings = StandInSettings::Get();
    AdvertCard& card = Overlay::Open(format == AdFormat::Rewarded ? settings.rewardedCard : settings.interstitialCard);
    if (_mode == AdvertMode::Fill)
        card.CloseWhenFinished();
    card.OnClicked.Subscribe(this, [this, format] { Queue(Callbacks(format).OnClicked); });
    card.OnClosed.Subscribe(this, [this, format](bool watched) { OnCardClosed(format, watched); });
    _showing = true;

    Queue(callbacks.OnDisplayed);
    const AdInfo impression{unitId, settings.networkName, settings.revenue};
    _queued.emplace_back([&callbacks, impression]
                         { callbacks.OnRevenuePaid.Invoke(impression.adUnitIdentifier, impression); });
}

void LocalMediation::OnCardClosed(AdFormat format, bool watched)
{
    // The reward waits for the close, or the game would go on beneath the card.
    if (format == AdFormat::Rewarded && watched)
        Queue(Callbacks(format).OnReceivedReward);
    Queue(Callbacks(format).OnHidden);
    // Queued after OnHidden, so IsReady still gives false inside that callback.
    _queued.emplace_back([this] { _showing = false; });
}

void LocalMediation::Queue(const Event<>& callback)
{
    // The event is captured by reference, so it must still exist when the queue runs.
    _queued.emplace_back([&callback] { callback.Invoke(); });
}

void LocalMediation::RunQueued()
{
    // The list is swapped out first, so a callback may queue more without disturbing this loop.
    // What it adds waits for the next run.
    for (const auto& callback : std::exchange(_queued, {}))
        Guarded(this, callback);
}

} // namespace External
