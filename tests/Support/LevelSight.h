#pragma once

#include "Engine/Physics/Collider.h"
#include "Game/Levels/Room.h"

class Player;

/// What a player makes of a level by looking at it: what can be struck, what kills, and where there is room.
/// Everything lies in the plane of the level. A *place* is where the hero's feet are.
class LevelSight
{
public:
    /// Something seen, with the velocity it showed between the last two looks.
    struct Sighting
    {
        Ref<const Collider> collider;
        Vector2 center;
        Vector2 velocity;
        float berth = 0; ///< How far to keep from it.
    };

    LevelSight(const Player& hero, const Game::Levels::Room& room) : _hero(hero), _room(room) {}

    /// Makes it shun also the places that are deadly only now and then, as a player does who has been caught there.
    void BeWary() { _wary = true; }
    /// Once a frame.
    void Look();

    /// The hit boxes of the enemies that can be hurt now.
    const std::vector<Sighting>& Targets() const { return _targets; }
    /// Ropes, barrels and the like, which may do what a throw cannot.
    const std::vector<Sighting>& Props() const { return _props; }

    /// Whether the blade gets from one point to the other, if need be through things that it breaks.
    bool IsClear(Vector2 from, Vector2 to, const Collider* goal = nullptr) const;
    /// How near anything deadly comes to a hero at that place within the time; 0 or less is a hit.
    float Clearance(Vector2 place, float seconds) const;
    /// The same for the hero as he moves and falls now.
    float OwnClearance(float seconds) const;
    /// Where a throw made at that place leaves from.
    Vector2 ThrowPoint(Vector2 place) const;
    /// How far there is to fall from a place.
    float Drop(Vector2 place) const;

    /// Every place of the room, beginning with the wanted one nearest to `start` and going on by how far the blade has
    /// to go to get there. Empty when no wanted place can be reached.
    std::vector<Vector2> PlacesToward(Vector2 start, const std::function<bool(Vector2)>& isWanted) const;

private:
    Sighting Track(const Collider& collider, float berth) const;
    /// The places that the blade can get to, nearest first, up to the first that is wanted.
    std::vector<Vector2> Flood(Vector2 start, const std::function<bool(Vector2)>& isWanted) const;
    void NoteDormantDangers();
    float ClearanceAt(Vector2 place, float time) const;

    Ref<const Player> _hero;
    Ref<const Game::Levels::Room> _room;
    std::vector<Sighting> _targets;
    std::vector<Sighting> _props;
    std::vector<Sighting> _dangers;
    std::vector<Sighting> _seenBefore;
    double _lastLook = 0;
    bool _wary = false;
};
