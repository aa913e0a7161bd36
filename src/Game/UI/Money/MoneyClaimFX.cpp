#include "Game/UI/Money/MoneyClaimFX.h"

namespace Game::Effects
{
namespace
{

constexpr int PoolSize = 15;
// Each step of the flight covers a growing share of what is left; by this share the coins are as good as there.
constexpr float LastFlightShare = 0.225f;

// Owned by no object, so that it outlives the effect and the routine that it awaits.
Task<> CallWhenOver(Task<> flight, std::function<void()> callback)
{
    // A flight cut short is a cancellation, which ends this task quietly once the caller has heard.
    std::exception_ptr error;
    try
    {
        co_await flight;
    }
    catch (...)
    {
        error = std::current_exception();
    }
    callback();
    if (error)
        std::rethrow_exception(error);
}

} // namespace

void MoneyClaimFX::Describe(Type<MoneyClaimFX>& type)
{
    type.Field("OnMovingToTarget", &MoneyClaimFX::OnMovingToTarget)
        .Field("_moneyUIPrefab", &MoneyClaimFX::_moneyUIPrefab, Required)
        .Field("_targetPoint", &MoneyClaimFX::_targetPoint, Required)
        .Field("_parent", &MoneyClaimFX::_parent, Required)
        .Field("_startSpeed", &MoneyClaimFX::_startSpeed)
        .Field("_endSpeed", &MoneyClaimFX::_endSpeed)
        .Field("_spawnRadius", &MoneyClaimFX::_spawnRadius)
        .Field("_startScale", &MoneyClaimFX::_startScale)
        .Field("_targetScale", &MoneyClaimFX::_targetScale)
        .Action("Play", &MoneyClaimFX::Play);
}

void MoneyClaimFX::SpawnMoneys(int count, std::function<void()> onMoneyReceived)
{
    SpawnMoneys(Vector3(), count, std::move(onMoneyReceived));
}

void MoneyClaimFX::SpawnMoneys(Vector3 startPoint, int /*count*/, std::function<void()> onMoneyReceived)
{
    // A routine cannot run on a hidden object: no coin shows, and the caller hears at once.
    Task<> flight = GetGameObject().IsActiveInHierarchy() ? StartRoutine(Run(startPoint)) : Task<>();
    if (onMoneyReceived)
        CallWhenOver(std::move(flight), std::move(onMoneyReceived));
}

Task<> MoneyClaimFX::FillPool()
{
    for (int i = 0; i < PoolSize; ++i)
    {
        const Ref<GameObject> coin = co_await _assetsManager->GetAsset(_moneyUIPrefab, _parent.Get());
        coin->SetActive(false);
        _moneys.emplace_back(coin->GetTransform());
    }
}

Task<> MoneyClaimFX::Run(Vector3 start)
{
    // Coins that join the pool during the run take no part in it.
    std::vector<std::pair<Ref<Transform>, Vector3>> scattered;
    for (const Ref<Transform>& coin : _moneys)
    {
        coin->GetGameObject().SetActive(true);
        const float x = Random().Range(-_spawnRadius, _spawnRadius);
        const float y = Random().Range(-_spawnRadius, _spawnRadius);
        scattered.emplace_back(coin, start + Vector3(x, y, 0));
    }

    for (float t = 0; t < 1;)
    {
        t = MoveTowards(t, 1, Time::Delta() * _startSpeed);
        for (const auto& [coin, point] : scattered)
        {
            coin->SetLocalScale(Vector3(Lerp(_startScale, _targetScale, t)));
            coin->SetLocalPosition(Lerp(start, point, t));
        }
        co_await NextFrame();
    }

    OnMovingToTarget.Invoke();
    for (float t = 0; t < LastFlightShare;)
    {
        t = MoveTowards(t, 1, Time::Delta() * _endSpeed);
        for (const auto& [coin, point] : scattered)
            coin->SetPosition(Lerp(coin->Position(), _targetPoint->GetTransform().Position(), t));
        co_await NextFrame();
    }

    HideCoins();
    OnAnimationPlayed.Invoke();
}

void MoneyClaimFX::HideCoins() const
{
    for (const Ref<Transform>& coin : _moneys)
    {
        if (coin)
            coin->GetGameObject().SetActive(false);
    }
}

} // namespace Game::Effects
