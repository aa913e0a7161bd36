#include "Engine/Physics/Private/PhysicsWorld.h"

// A living character's kinematic limbs rest out of the broad phase behind one box for the character while nothing that
// could meet them is near, and come back when something does.

namespace Engine
{

namespace
{

// How near something that could meet a resting limb may come before the limb takes its place in the broad phase, and
// how far it must be before it leaves again. Both are well beyond the margins of the broad phase.
constexpr float WakingGap = 0.25f;
constexpr float RestingGap = 0.5f;
// How much farther the box of a group that meets nothing reaches, so that a walker's box moves in the broad phase only
// now and then.
constexpr float LonelyGap = 1;
// A body that may move farther than this in what is left of a step could pass from beyond the waking gap of a limb into
// its box before the group is weighed again at the next step; it is well within the gap less the margins of both boxes.
constexpr float FastMove = WakingGap / 2;

bool Meet(const btVector3& min, const btVector3& max, const btVector3& otherMin, const btVector3& otherMax)
{
    return TestAabbAgainstAabb2(min, max, otherMin, otherMax);
}

bool Contains(const btVector3& min, const btVector3& max, const btVector3& innerMin, const btVector3& innerMax)
{
    return min.x() <= innerMin.x() && min.y() <= innerMin.y() && min.z() <= innerMin.z() && max.x() >= innerMax.x() &&
           max.y() >= innerMax.y() && max.z() >= innerMax.z();
}

btVector3 Position(const PhysicsShape& shape)
{
    return ToBullet(shape.collider.GetTransform().Position());
}

} // namespace

void PhysicsWorld::MoveLimbs(PhysicsBody& body)
{
    LimbGroup* group = body.group;
    if (group == nullptr && body.limbOf != nullptr)
    {
        // A limb that has left its group may still speak for the others.
        const auto found = std::ranges::find(_groups, body.limbOf, &LimbGroup::character);
        group = found != _groups.end() ? found->get() : nullptr;
    }
    if (group == nullptr)
        return;
    // The limbs were moved just now and their transforms are at hand, which they will not be by the next step.
    group->isArranged = false;
    Measure(*group);
    _movedGroups.Add(*group, group->movedEntry);
}

void PhysicsWorld::JoinGroup(PhysicsBody& body)
{
    auto found = std::ranges::find(_groups, body.limbOf, &LimbGroup::character);
    if (found == _groups.end())
    {
        _groups.push_back(std::make_unique<LimbGroup>());
        LimbGroup& group = *_groups.back();
        group.character = body.limbOf;
        group.parent = body.owner.GetGameObject().Parent();
        if (group.parent != nullptr)
            group.parent->GetTransform().OnPlacementChanged.Subscribe(&group, [this, &group] { CarryGroup(group); });
        found = _groups.end() - 1;
    }
    body.group = found->get();
    body.group->bodies.push_back(&body);
    Regroup(*body.group);
}

void PhysicsWorld::LeaveGroup(PhysicsBody& body)
{
    Hear(body);
    LimbGroup* group = std::exchange(body.group, nullptr);
    body.isLazy = false;
    if (group == nullptr)
        return;
    std::erase(group->bodies, &body);
    Regroup(*group);
    if (group->bodies.empty())
        std::erase_if(_groups, [&](const std::unique_ptr<LimbGroup>& each) { return each.get() == group; });
}

void PhysicsWorld::Regroup(LimbGroup& group)
{
    // Pairs are filtered when they are made, so a box whose limbs changed is made again.
    _simulation.RemoveGroup(group);
    group.isLaidOut = false;
    group.isResting = false;
    MoveGroup(group);
}

void PhysicsWorld::MoveGroup(LimbGroup& group)
{
    group.isArranged = false;
    CarryGroup(group);
}

void PhysicsWorld::CarryGroup(LimbGroup& group)
{
    group.isMeasured = false;
    _movedGroups.Add(group, group.movedEntry);
}

void PhysicsWorld::LayOut(LimbGroup& group)
{
    if (group.isLaidOut)
        return;
    group.isLaidOut = true;
    group.hasSimulated = false;
    group.members.clear();
    group.faces.clear();
    for (const PhysicsBody* body : group.bodies)
    {
        for (const PhysicsShape* shape : body->shapes)
        {
            group.hasSimulated = group.hasSimulated || shape->role.isSimulated;
            group.members.push_back({&shape->collider.GetTransform(), shape->reach});
            if (std::ranges::none_of(group.faces, [&](const PhysicsShape* face) { return face->MeetsAlike(*shape); }))
                group.faces.push_back(shape);
        }
    }
    group.hasMembers = !group.members.empty();
}

void PhysicsWorld::Measure(LimbGroup& group)
{
    LayOut(group);
    group.isMeasured = !group.hasSimulated && group.hasMembers;
    const Transform* parent = group.parent != nullptr ? &group.parent->GetTransform() : nullptr;
    if (!group.isMeasured || parent == nullptr || parent->WorldScale() != group.parentScale)
        group.isArranged = false;
    if (!group.isMeasured)
        return;
    const btTransform about =
        parent != nullptr ? ToBullet(parent->Position(), parent->Rotation()) : btTransform::getIdentity();
    if (group.isArranged)
    {
        // The limbs were carried where their parent went, so their box about it holds.
        const btVector3 center = about((group.aboutMin + group.aboutMax) / 2);
        const btVector3 half = (group.aboutMax - group.aboutMin) / 2;
        const btMatrix3x3 turn = about.getBasis().absolute();
        const btVector3 extent(turn[0].dot(half), turn[1].dot(half), turn[2].dot(half));
        group.limbsMin = center - extent;
        group.limbsMax = center + extent;
    }
    else
    {
        group.limbsMin = group.limbsMax = ToBullet(group.members.front().transform->Position());
        group.aboutMin = group.aboutMax = about.invXform(group.limbsMin);
        for (const LimbGroup::Member& member : group.members)
        {
            const btVector3 center = ToBullet(member.transform->Position());
            const btVector3 reach(member.reach, member.reach, member.reach);
            group.limbsMin.setMin(center - reach);
            group.limbsMax.setMax(center + reach);
            const btVector3 centerAbout = about.invXform(center);
            group.aboutMin.setMin(centerAbout - reach);
            group.aboutMax.setMax(centerAbout + reach);
        }
        group.isArranged = parent != nullptr;
        if (parent != nullptr)
            group.parentScale = parent->WorldScale();
    }
}

void PhysicsWorld::Wake(PhysicsShape& shape)
{
    shape.isLazy = false;
    MarkStale(shape);
    PhysicsBody& body = *shape.role.body;
    if (body.group != nullptr)
        body.group->isResting = false;
    if (std::exchange(body.isLazy, false))
    {
        Hear(body);
        _staleBodies.Add(body, body.staleEntry);
    }
}

void PhysicsWorld::Rest(PhysicsShape& shape)
{
    _simulation.RemoveShape(shape);
    shape.isLazy = true;
    PhysicsBody& body = *shape.role.body;
    body.isLazy = std::ranges::all_of(body.shapes, &PhysicsShape::isLazy);
    if (body.isLazy)
        Quieten(body);
}

// A quiet limb moves only with what its group hangs from, or when its puppet says so (`MoveLimbs`); whatever else
// moves one must wake it first.
void PhysicsWorld::Quieten(PhysicsBody& body)
{
    const GameObject& object = body.owner.GetGameObject();
    if (body.isQuiet || body.group->parent == nullptr || object.Parent() != body.group->parent)
        return;
    body.isQuiet = true;
    object.GetTransform().OnPlacementChanged.Unsubscribe(&body.owner);
    for (PhysicsShape* shape : body.shapes)
    {
        // A collider below the body's object keeps its own listener.
        if (&shape->collider.GetGameObject() == &object)
        {
            shape->isQuiet = true;
            object.GetTransform().OnPlacementChanged.Unsubscribe(&shape->collider);
        }
    }
}

void PhysicsWorld::Hear(PhysicsBody& body)
{
    if (!std::exchange(body.isQuiet, false))
        return;
    Listen(body);
    for (PhysicsShape* shape : body.shapes)
    {
        if (std::exchange(shape->isQuiet, false))
            Listen(*shape);
    }
}

void PhysicsWorld::WakeAll(LimbGroup& group)
{
    for (PhysicsBody* body : group.bodies)
    {
        for (PhysicsShape* shape : body->shapes)
        {
            if (shape->isLazy)
                Wake(*shape);
        }
    }
}

void PhysicsWorld::PlaceGroup(LimbGroup& group)
{
    group.movedEntry.Leave();
    if (!group.isMeasured)
        Measure(group);
    if (!group.isMeasured)
    {
        // A simulated limb moves itself, and only a kinematic one can rest.
        _simulation.RemoveGroup(group);
        group.dirtyEntry.Leave();
        return WakeAll(group);
    }
    // The box of a group that meets nothing, all of whose limbs are out, stays where it is while it holds them with
    // room to wake them, and it is placed with room to spare. Either way it meets whatever could come near a limb.
    const bool isLonely = group.proxy != nullptr && group.pairs == 0 && group.isResting;
    const btVector3 waking(WakingGap, WakingGap, WakingGap);
    if (!isLonely || !Contains(group.placedMin, group.placedMax, group.limbsMin - waking, group.limbsMax + waking))
    {
        const btVector3 gap = btVector3(1, 1, 1) * (isLonely ? RestingGap + LonelyGap : RestingGap);
        group.placedMin = group.limbsMin - gap;
        group.placedMax = group.limbsMax + gap;
        _simulation.PlaceGroup(group, group.placedMin, group.placedMax);
    }
    // A group far from everything, all of whose limbs are out, has nothing to weigh until its box gains a pair.
    if (group.pairs > 0 || !group.isResting)
        _simulation.DirtyGroups().Add(group, group.dirtyEntry);
}

void PhysicsWorld::WeighLimbs(LimbGroup& group)
{
    group.dirtyEntry.Leave();
    // What its box meets may move while it stands still.
    if (group.proxy != nullptr && group.pairs > 0)
        _nearGroups.Add(group, group.nearEntry);
    else
        group.nearEntry.Leave();
    if (group.proxy == nullptr)
        return;
    if (group.pairs == 0)
    {
        for (PhysicsBody* body : group.bodies)
        {
            for (PhysicsShape* shape : body->shapes)
            {
                if (!shape->isLazy)
                    Rest(*shape);
            }
        }
        group.isResting = true;
        return;
    }

    const std::span<PhysicsShape* const> nearby = _simulation.Within(group.proxy->m_aabbMin, group.proxy->m_aabbMax);
    // Limbs left out do not see each other in the broad phase.
    for (LimbGroup* other : _simulation.FoundGroups())
    {
        if (other != &group && group.CanMeet(*other))
        {
            WakeAll(*other);
            return WakeAll(group);
        }
    }
    for (PhysicsBody* body : group.bodies)
    {
        for (PhysicsShape* shape : body->shapes)
        {
            const float gap = shape->reach + (shape->isLazy ? WakingGap : RestingGap);
            const btVector3 center = Position(*shape);
            const btVector3 reach(gap, gap, gap);
            const bool isNeeded = std::ranges::any_of(nearby,
                                                      [&](const PhysicsShape* other)
                                                      {
                                                          return shape->CanMeet(*other) &&
                                                                 Meet(center - reach, center + reach,
                                                                      other->proxy->m_aabbMin, other->proxy->m_aabbMax);
                                                      });
            if (isNeeded && shape->isLazy)
                Wake(*shape);
            else if (!isNeeded && !shape->isLazy)
                Rest(*shape);
        }
    }
}

// A group is weighed when its box gains or loses a pair and, while it has one, at the start of each step. A fast body
// that stays in its box would cross its limbs unseen in the sub-steps between, so the groups it is in are weighed at
// each of them. While a body is in a box it moves no more than a safe sub-step at a time, which is less than the waking
// gap; the box it has just entered gains a pair in this sub-step and is weighed before the next, still well short of a
// limb.
void PhysicsWorld::WeighNearFastBodies()
{
    if (_nearGroups.Count() == 0)
        return;
    _fastShapes.clear();
    _simulatedBodies.ForEach(
        [this](const PhysicsBody& body)
        {
            if (!body.rigid.isActive() || body.longestSafeMove <= 0 || body.nextMove.length2() <= FastMove * FastMove)
                return;
            for (const PhysicsShape* shape : body.shapes)
            {
                if (shape->proxy != nullptr)
                    _fastShapes.push_back(shape);
            }
        });
    if (_fastShapes.empty())
        return;
    bool hasFound = false;
    _nearGroups.ForEach(
        [&](LimbGroup& group)
        {
            const auto isIn = [&](const PhysicsShape* shape)
            {
                return Meet(shape->proxy->m_aabbMin, shape->proxy->m_aabbMax, group.proxy->m_aabbMin,
                            group.proxy->m_aabbMax) &&
                       group.CanMeet(*shape);
            };
            if (group.proxy != nullptr && std::ranges::any_of(_fastShapes, isIn))
            {
                _simulation.DirtyGroups().Add(group, group.dirtyEntry);
                hasFound = true;
            }
        });
    if (!hasFound)
        return;
    _simulation.DirtyGroups().ForEach([this](LimbGroup& group) { WeighLimbs(group); });
    Refresh();
}

} // namespace Engine
