/*
 * Plays a loaded level with a simulated thumb until it is won, lost or out of frames. Win repeats
 * Play, and Play and Lose both loop over Perform, which turns a decision from Decide or Travel
 * into one touch. FindShot looks for something to hit from a given point, while Approach, Travel
 * and Dodge pick somewhere to teleport to. After a throw, WaitToTeleport follows the blade and
 * returns when the next touch should fetch it. Begin has to come first, since it creates the sight
 * and sets the last frame.
 */
#include "Support/LevelPlayer.h"

#include "Game/Units/Enemies/BaseEnemy.h"

#include <cstdlib>

namespace
{

constexpr float SwingSeconds = PlayerMovement::SwingMilliseconds / 1000.0f + 0.02f;
constexpr float ThreatSeconds = 0.6f;
constexpr float Threatened = 0.25f; // clearances
constexpr float Safe = 0.7f;
constexpr float BlastDistance = 4.5f;

} // namespace

bool LevelPlayer::Win(int attempts)
{
    // Expects at least 1 attempt, since the count goes down before it is compared with 0. After
    // the last failure the level is left as it ended, with no button pressed.
    while (!Play())
    {
        if (--attempts == 0)
            return false;
        _game.LeaveBy(_game.Level().LevelFinished() ? "Retry" : "Restart");
    }
    return true;
}

bool LevelPlayer::Play(float seconds)
{
    Begin(seconds);
    while (IsOn())
        Perform([this] { return Decide(); });
    // A lost level may count as finished too, so the hero must also be alive.
    const bool won = _game.Level().LevelFinished() && _game.Hero().IsAlive();
    _diary += fmt::format("{} after {:.1f} s at ({:.1f}, {:.1f}), progress {:.2f}\n",
                          won                      ? "won"
                          : _game.Hero().IsAlive() ? "gave up"
                                                   : "died",
                          _game.Level().PlayTime(), HeroPlace().x, HeroPlace().y, _game.Level().Progress());
    return won;
}

bool LevelPlayer::Lose(float seconds)
{
    constexpr float Near = 2;
    Begin(seconds);
    _reckless = true;
    const auto isNearEnemy = [this](Vector2 place)
    {
        return std::ranges::any_of(_sight->Targets(), [&](const LevelSight::Sighting& target)
                                   { return glm::distance(target.center, place) < Near; });
    };
    while (IsOn())
    {
        // Close to an enemy the answer is no move, so with the blade in hand Perform just lets
        // frames pass. The clearance of -1 admits places where a danger would overlap the hero by
        // less than 1 unit.
        Perform([&]() -> std::optional<Move>
                { return isNearEnemy(HeroPlace()) ? std::nullopt : Travel(isNearEnemy, -1); });
    }
    return !_game.Hero().IsAlive();
}

void LevelPlayer::Begin(float seconds)
{
    _diary += fmt::format("attempt {}\n", ++_attempts);
    _misses = 0;
    _reckless = false;
    // Made anew for each attempt, so that it refers to the present hero and room and starts
    // without old sightings.
    _sight.emplace(_game.Hero(), _game.Level().RequireComponent<Game::Levels::Room>());
    if (_attempts % 2 == 0)
        _sight->BeWary();
    // Taken before the idle frames below, so they count against the time allowed. Attempt 1 idles
    // for 0 frames, attempt 3 for twice a random number.
    _lastFrame = Time::Frame() + static_cast<uint64_t>(seconds * Driver::FramesPerSecond);
    // A level plays the same every time, so each attempt must differ by itself.
    _game.RunFrames((_attempts - 1) * _random.Range(5, 20));
    _game.StartLevel();
    // A velocity needs two looks, so a few frames go by before the first decision.
    Pass(8);
}

bool LevelPlayer::IsOn() const
{
    return !_game.Level().LevelFinished() && Time::Frame() < _lastFrame;
}

void LevelPlayer::See()
{
    constexpr int FramesForEachPicture = 12;
    _sight->Look();
    const char* film = std::getenv("LEVEL_FILM");
    if (film != nullptr && Time::Frame() % FramesForEachPicture == 0)
        _game.Shot(fmt::format("{}/{:06}.png", film, Time::Frame()));
}

void LevelPlayer::Pass(int frames)
{
    for (; frames > 0; --frames)
    {
        _game.RunFrames(1);
        See();
    }
}

// One touch. It fetches the blade if that is away, and ends in a throw if there is a move to make.
void LevelPlayer::Perform(const std::function<std::optional<Move>()>& decide)
{
    constexpr int ThinkingFrames = 6;
    // With the blade in hand, a touch without a move would achieve nothing. With the blade away
    // the touch itself is needed, so decide is not asked until after it.
    if (_game.Blade().Connected() && !decide())
    {
        Pass(4);
        return;
    }

    _game.Press(LevelGame::Thumb);
    See();
    Pass(_sight->OwnClearance(ThreatSeconds) < Threatened ? 1 : ThinkingFrames);
    // Asked afresh, because the touch may have moved the hero and the frames since have moved
    // everything else. The level may also have ended meanwhile.
    const std::optional<Move> move = IsOn() ? decide() : std::nullopt;
    if (move)
    {
        // Indexed by the value of Purpose, so the order must match the enum.
        constexpr std::array Names{"strike", "travel", "dodge"};
        _diary += fmt::format("  {:5.1f} s: {} from ({:.1f}, {:.1f}) to ({:.1f}, {:.1f})\n", _game.Level().PlayTime(),
                              Names.at(static_cast<size_t>(move->purpose)), HeroPlace().x, HeroPlace().y, move->goal.x,
                              move->goal.y);
        _game.Pull(move->goal - ThrowPointFor(move->goal));
        See();
    }
    _game.Release();
    See();
    if (move)
        WaitToTeleport(*move);
}

void LevelPlayer::WaitToTeleport(const Move& move)
{
    constexpr float Patience = 2.5f;
    constexpr float LastMoment = 0.16f;
    // Inactive enemies add 0, so one that is switched off on dying still shows as a loss of
    // health.
    const auto enemyHealth = [this]
    {
        float sum = 0;
        for (const Game::BaseEnemy* enemy : _game.All<Game::BaseEnemy>(Inactive::Include))
            sum += enemy->IsActiveAndEnabled() ? enemy->GetHealth().CurrentHealth() : 0;
        return sum;
    };
    const float healthBefore = enemyHealth();

    // The heading is read only after the swing, when the blade has its flying velocity.
    while (IsOn() && _game.Hero().GetPlayerMovement().IsSwingThrowblade())
        Pass(1);
    const Vector2 heading = Normalized(Vector2(_game.Blade().CurrentVelocity()));
    const PassiveStopWatch flight;
    bool arrived = false;
    for (; IsOn() && !_game.Blade().Connected(); Pass(1))
    {
        const Vector2 place(_game.Blade().GetTransform().Position());
        // A strike must carry 0.5 past the goal to go through the target, while a teleport may
        // count as arrived 0.3 short of it.
        const float beyond = move.purpose == Move::Purpose::Strike ? 0.5f : -0.3f;
        // A turn of more than about 11 degrees from the first heading is taken for a bounce.
        const bool bounced = glm::dot(Normalized(Vector2(_game.Blade().CurrentVelocity())), heading) < 0.98f;
        arrived = arrived || bounced || glm::dot(place - move.goal, heading) >= beyond;

        const float there = _sight->Clearance(place, 0.3f);
        const float here = _sight->OwnClearance(LastMoment);
        // The room demanded shrinks as the flight goes on. After 1.25 s it is 0.35 for a strike
        // and -0.05 for other moves, which start at 0.3.
        const float wanted =
            Lerp(Safe, 0, flight.CurrentTime() / Patience) - (move.purpose == Move::Purpose::Strike ? 0 : 0.4f);
        // Ends on arrival with enough room, when the hero is about to be hit and is clearly better
        // off at the blade, or after 5 s. Leaving the loop does not teleport; the next Perform
        // does, by touching while the blade is away.
        if ((arrived && (there > wanted || _reckless)) || (here < 0.1f && there > here + 0.3f) ||
            flight.CheckTime(2 * Patience))
            break;
    }
    // Throws at props count as strikes too, so they also add a miss unless an enemy loses health.
    if (move.purpose == Move::Purpose::Strike)
        _misses = enemyHealth() < healthBefore ? 0 : _misses + 1;
}

std::optional<LevelPlayer::Move> LevelPlayer::Decide()
{
    const Vector2 hand = HeroPlace() + Vector2(0, PlayerMovement::ThrowHeight);
    // Attack comes before escape if nothing hits within 0.3 s and a target is within 4 units.
    const bool canStrikeFirst = _sight->OwnClearance(ThreatSeconds / 2) > 0 && FindShot(hand, _sight->Targets(), 4);
    if (_sight->OwnClearance(ThreatSeconds) < Threatened && !canStrikeFirst)
    {
        if (const auto dodge = Dodge())
            return dodge;
    }

    // After a miss it goes closer, and after several it tries what else the room has.
    const float reach = _misses % 3 == 0 ? 12 : 6;
    // True at 5, 11, 17 misses and so on; the enemies are then passed over in favour of props or a
    // dodge.
    const bool isStuck = _misses % 6 == 5;
    if (!isStuck)
    {
        if (const auto shot = FindShot(hand, _sight->Targets(), reach))
            return Move{Move::Purpose::Strike, *shot};
        if (const auto approach = Approach(_sight->Targets(), 0))
            return approach;
    }
    if (_sight->Targets().empty())
        return std::nullopt;
    if (const auto shot = FindShot(hand, _sight->Props(), 12, _misses < 12 ? BlastDistance : 0))
        return Move{Move::Purpose::Strike, *shot};
    if (const auto approach = Approach(_sight->Props(), BlastDistance + 0.5f))
        return approach;
    // Moves the count on, say from 5 to 6, so that the next decision considers the enemies again.
    _misses += isStuck ? 1 : 0;
    return isStuck ? Dodge() : std::nullopt;
}

std::optional<Vector2> LevelPlayer::FindShot(Vector2 from, const Sightings& targets, float reach,
                                             float leastDistance) const
{
    std::optional<Vector2> best;
    float bestCost = 0;
    for (const LevelSight::Sighting& target : targets)
    {
        if (!target.collider)
            continue;
        Vector2 goal = target.center;
        // The flight time depends on the aimed point and the aimed point on the flight time, so
        // the estimate is repeated from the latest goal.
        for (int refinement = 0; refinement < 3; ++refinement)
            goal = target.center + target.velocity * (SwingSeconds + glm::distance(from, goal) / BladeSpeed());

        // The larger of two hit boxes is the surer.
        const float distance = glm::distance(from, goal);
        const Vector3 extents = target.collider->Bounds().extents;
        // A bigger box makes up for distance. Half-size 0.3 at 6 units costs 3, which beats
        // half-size 0.1 at 5 units, costing 4.
        const float cost = distance - 10 * std::min({extents.x, extents.y, 0.5f});
        // Both the predicted and the present position need a clear path. The cheap comparisons
        // come first to spare the raycasts.
        if (distance > reach || distance < leastDistance || (best && cost >= bestCost) ||
            !_sight->IsClear(from, goal, target.collider.Get()) ||
            !_sight->IsClear(from, target.center, target.collider.Get()))
            continue;
        best = goal;
        bestCost = cost;
    }
    return best;
}

std::optional<LevelPlayer::Move> LevelPlayer::Approach(const Sightings& targets, float leastDistance)
{
    if (targets.empty())
        return std::nullopt;
    // Drawn once, outside the lambda, so that a place gets the same answer however often it is
    // asked about.
    const float reach = leastDistance + _random.Range(3.5f, 5.5f);
    const Vector2 start = HeroPlace();
    const auto isVantage = [&](Vector2 place)
    {
        // With some slack either way, since neither the teleport nor the throw is exact.
        const Vector2 hand = _sight->ThrowPoint(place);
        return glm::distance(place, start) > 1 && FindShot(hand, targets, reach, leastDistance) &&
               FindShot(hand - Vector2(0, 0.4f), targets, reach + 0.5f, leastDistance) &&
               _sight->Clearance(place, 0.4f) > Safe;
    };
    return Travel(isVantage, Threatened * 2);
}

std::optional<LevelPlayer::Move> LevelPlayer::Travel(const std::function<bool(Vector2)>& isWanted, float clearance)
{
    const Vector2 start = HeroPlace();
    // The places start at the wanted one and lead away from it, so the first that one throw can
    // reach is the furthest step along the way.
    for (const Vector2& place : _sight->PlacesToward(start + Vector2(0, 1), isWanted))
    {
        // Passing some over keeps it from going round in the same circle.
        const Vector2 hand = ThrowPointFor(place);
        if (glm::distance(place, hand) > 0.8f && _random.Range(0, 8) != 0 && _sight->IsClear(hand, place) &&
            _sight->Clearance(place, 0.3f) > clearance)
            return Move{Move::Purpose::Travel, place};
    }
    return std::nullopt;
}

std::optional<LevelPlayer::Move> LevelPlayer::Dodge()
{
    constexpr int Directions = 24;
    const Vector2 hand = HeroPlace() + Vector2(0, PlayerMovement::ThrowHeight);
    std::optional<Move> best;
    float bestScore = 0;
    for (int turn = 0; turn < Directions; ++turn)
    {
        const float angle = 2 * Pi * static_cast<float>(turn) / Directions;
        for (const float distance : {2.0f, 3.5f, 5.0f})
        {
            const Vector2 place = hand + Vector2(std::cos(angle), std::sin(angle)) * distance;
            // What blocks this distance also blocks the longer ones in the same direction.
            if (!_sight->IsClear(hand, place))
                break;
            const bool hasShot = FindShot(_sight->ThrowPoint(place), _sight->Targets(), 8).has_value();
            // Room beyond 2 units earns nothing more. A place 2 units off with clearance 1.6 and a
            // shot scores 1.9, against 1.825 for a roomy one at 3.5 without a shot, before the
            // random part. The best is returned even if its clearance is negative.
            const float score = std::min(_sight->Clearance(place, 1.2f), 2.0f) + (hasShot ? 0.4f : 0) - distance / 20 +
                                _random.Range(0.0f, 0.2f);
            if (!best || score > bestScore)
            {
                best = Move{Move::Purpose::Dodge, place};
                bestScore = score;
            }
        }
    }
    return best;
}

Vector2 LevelPlayer::HeroPlace() const
{
    return Vector2(_game.Hero().GetTransform().Position());
}

// During the swing the hero recoils and, in the air, falls.
Vector2 LevelPlayer::ThrowPointFor(Vector2 goal) const
{
    const PlayerData& tuning = _game.Hero().Data();
    const Vector2 hand = HeroPlace() + Vector2(0, PlayerMovement::ThrowHeight);
    Vector2 shift =
        Normalized(hand - goal) * tuning.MaxThrowTensionLength * tuning.PushBackAfterThrowForce * SwingSeconds;
    // The fall adds 0.06, but the hero cannot sink below the floor. A recoil of 0.3 downward gives
    // -0.36 high in the air and 0 when standing.
    shift.y = std::max(shift.y - 0.06f, -_sight->Drop(HeroPlace()));
    return hand + shift;
}

float LevelPlayer::BladeSpeed() const
{
    return _game.Hero().Data().MaxThrowTensionLength * _game.Blade().SpeedMultiplier();
}
