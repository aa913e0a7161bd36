/*
 * Shows a stat's level, value and next price, and sells the upgrade. `Construct` keeps the
 * authored text as a template and must run before `OnEnable`, which already reads the player. A
 * purchase raises the stat and saves the game, while the labels follow the `OnStatUpgraded` event
 * through `Refresh`.
 */
#include "ArcadeIdle/UI/StatUpgradeView.h"

#include "ArcadeIdle/Stats/LevelledStats.h"
#include "Purchases/Prices.h"

namespace Implementations::Arcade::UI
{

namespace
{

// Replaces every occurrence of the mark. The search resumes where the number was put in, which
// ends because a formatted number never contains a mark such as "<p>". The mark must not be empty,
// or the search would match forever.
std::string WithValue(std::string text, std::string_view mark, float value)
{
    for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at))
        text.replace(at, mark.size(), fmt::format("{}", value));
    return text;
}

} // namespace

void StatUpgradeView::Describe(Type<StatUpgradeView>& type)
{
    type.Field("_statType", &StatUpgradeView::_statType, Required)
        .Field("_currency", &StatUpgradeView::_currency, Required)
        .Field("_startPrice", &StatUpgradeView::_startPrice)
        .Field("_pricePerLevel", &StatUpgradeView::_pricePerLevel)
        .Field("_levelText", &StatUpgradeView::_levelText, Required)
        .Field("_statsText", &StatUpgradeView::_statsText, Required)
        .Field("_priceText", &StatUpgradeView::_priceText, Required)
        .Field("_upgradeButton", &StatUpgradeView::_upgradeButton, Required)
        .Action("UpgradeStat", &StatUpgradeView::UpgradeStat);
}

void StatUpgradeView::Construct(PlayerBehaviour& player, Inventory::StoreManager& storeManager,
                                ::Game::SaveSystem::GameManager& gameManager)
{
    _player = player;
    _storeManager = &storeManager;
    _gameManager = &gameManager;
    // Taken before the first `Refresh`, which overwrites the label and with it the marks.
    _startStatsText = _statsText->GetText();
    Refresh();
}

Task<> StatUpgradeView::UpgradeStat()
{
    // The price is fixed before the wait. With a start price of 100 and 50 per level, a stat at
    // level 2 costs 100 + 2 * 50 = 200.
    const Purchases::ItemPrice price(_currency, Price());
    if (!co_await _storeManager->TryPurchase(price))
        co_return;
    const IStatsAttribute& stat = Stat();
    _player->Stats().UpgradeStat(typeid(stat), 1);
    // Saved after the upgrade, so that the payment and the new level are stored together. A failed
    // purchase returns earlier and changes nothing.
    _gameManager->SaveAllData();
}

void StatUpgradeView::OnEnable()
{
    _player->Stats().OnStatUpgraded.Subscribe(this, &StatUpgradeView::Refresh);
    Refresh();
}

void StatUpgradeView::OnDisable()
{
    // The player may already be gone when the view is switched off.
    if (_player)
        _player->Stats().OnStatUpgraded.Unsubscribe(this);
}

void StatUpgradeView::Refresh() const
{
    const int level = Stat().Level();
    _levelText->SetText(fmt::format("lvl{0}", level + 1));
    _priceText->SetText(std::to_string(Price()));

    // Only stats with a table of floats have values to show; for others the text is cleared, while
    // level and price still appear.
    const auto* values = dynamic_cast<const LevelledStat<float>*>(&Stat());
    if (values == nullptr)
    {
        _statsText->SetText("");
    }
    else if (level + 1 < values->GetMaxLevel())
    {
        // Levels count from 0, so the last one is the maximum minus 1. With a maximum of 5, level
        // 3 shows the values of levels 3 and 4, and level 4 takes the other branch, where no next
        // value is read and the button is hidden.
        _statsText->SetText(
            WithValue(WithValue(_startStatsText, "<p>", values->ValueAt(level)), "<l>", values->ValueAt(level + 1)));
    }
    else
    {
        _statsText->SetText(fmt::format("{}", values->ValueAt(level)));
        _upgradeButton->SetActive(false);
    }
}

const IStatsAttribute& StatUpgradeView::Stat() const
{
    // Through a reference to a polymorphic type, `typeid` yields the class of the object itself,
    // and the player's own stat is looked up by that.
    const IStatsAttribute& wanted = *_statType;
    return *Ref(_player->Stats().GetStat(typeid(wanted)));
}

} // namespace Implementations::Arcade::UI
