#pragma once

#include "ArcadeIdle/Quests/QuestsController.h"
#include "ArcadeIdle/Units/Player/PlayerBehaviour.h"
#include "Support/Playthrough.h"

/// What a player brings to the island.
struct IslandSave
{
    int level = 6;
    std::vector<std::string> tokens;
    /// With a purse of their own they have been here before, and get no entry reward.
    std::optional<int> coins = 0;
    std::vector<std::pair<std::string, std::string>> keys;
    bool ownsNoAds = false;
};

/// A play-through that enters the island by its button, and walks and fights there by touches.
/// The test fails if a living unit is ever off the land.
class IslandGame : public Playthrough
{
public:
    /// Content that adds these objects to the island's scene.
    static Files WithObjects(const std::string& objects);

    explicit IslandGame(const IslandSave& save, const Files& content = {}, DriverSettings settings = {});

    Implementations::Arcade::PlayerBehaviour& Hero() const;
    Implementations::Arcade::QuestsController& Quests() const;
    Vector3 HeroPosition() const { return Hero().GetTransform().Position(); }
    /// The id of the active quest; empty at the end of the chain.
    std::string Quest() const;
    int Coins() const;
    /// An entry of the key store.
    std::string Stored(const std::string& key) const;

    /// Waits for the level's menu, and goes to the island.
    void Enter();
    void RestartOnIsland();

    /// Along the ground, to the next corner of the path.
    static Vector2 WayToward(Vector3 from, Vector3 to);
    /// False when the hero dies on the way, or gets no nearer than `within` in a minute.
    bool WalkTo(Vector3 point, float within = 0.5f);
    /// Goes to the target and taps until it or the hero falls; whatever stands nearer is fought first.
    bool Defeat(const Implementations::Arcade::ICombatTarget& target);
    /// Walks over the loot that lies about.
    void Gather();
    /// Walking and fighting do this all along.
    static void CheckBounds();
};
