#include "Engine/Physics/Private/PhysicsWorld.h"

#include "Engine/Content/ContentLibrary.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Application.h"

namespace Engine
{

namespace
{

constexpr int MostSubSteps = 32;
constexpr float ShortestStep = 1e-6f;
// How near something that could meet a resting limb may come before the limb takes its place in the broad phase, and
// how far it must be before it leaves again. Both are well beyond the margins of the broad phase.
constexpr float WakingGap = 0.25f;
constexpr float RestingGap = 0.5f;
// How much farther the box of a group that meets nothing reaches, so that a walker's box moves in the broad phase only
// now and then.
constexpr float LonelyGap = 1;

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

PhysicsWorld::PhysicsWorld() : _matrix(GetSystem<ContentLibrary>().Load<LayerMatrix>("Physics/Layers"))
{
    _simulation.placeLimbs = [this](LimbGroup& group)
    {
        WakeAll(group);
        Refresh();
    };
    Application::Current().On(Phase::Physics).Subscribe(this, &PhysicsWorld::Step);
}

PhysicsWorld::~PhysicsWorld()
{
    for (const std::unique_ptr<LimbGroup>& group : _groups)
        _simulation.RemoveGroup(*group);
}

void PhysicsWorld::Add(Collider& collider)
{
    collider._shape = std::make_unique<PhysicsShape>(collider);
    PhysicsShape& shape = *collider._shape;
    shape.id = ++_lastShapeId;
    collider.Changed();
    Listen(shape);
    // A quiet limb hears nothing of its transform, yet a new layer may let it meet what is near.
    collider.GetTransform().OnLayerChanged.Subscribe(&collider,
                                                     [this, &shape]
                                                     {
                                                         if (shape.isLazy &&
                                                             shape.collider.GetGameObject().Layer() != shape.role.layer)
                                                             Wake(shape);
                                                     });
}

void PhysicsWorld::Listen(PhysicsShape& shape)
{
    shape.collider.GetTransform().OnPlacementChanged.Subscribe(
        &shape.collider,
        [this, &shape]
        {
            if (shape.isLazy)
            {
                MoveGroup(*shape.role.body->group);
                if (shape.collider.GetGameObject().Layer() != shape.role.layer)
                    Wake(shape);
                return;
            }
            if (_beingWritten == nullptr || _beingWritten != shape.role.body)
                MarkStale(shape);
        });
}

void PhysicsWorld::Remove(Collider& collider)
{
    collider.GetTransform().OnPlacementChanged.Unsubscribe(&collider);
    collider.GetTransform().OnLayerChanged.Unsubscribe(&collider);
    SetRole(*collider._shape, {});
    collider._shape.reset();
}

void PhysicsWorld::Add(Rigidbody& rigidbody)
{
    PhysicsBody& body = rigidbody.Body();
    _staleBodies.Add(body, body.staleEntry);
    _jointsAreStale = true;
    for (Collider* collider : rigidbody.GetGameObject().GetComponentsInChildren<Collider>())
        collider->Changed();
    Listen(body);
}

void PhysicsWorld::Listen(PhysicsBody& body)
{
    body.owner.GetTransform().OnPlacementChanged.Subscribe(&body.owner,
                                                           [this, &body]
                                                           {
                                                               if (!body.isLazy && _beingWritten != &body)
                                                                   _staleBodies.Add(body, body.staleEntry);
                                                           });
}

void PhysicsWorld::Remove(Rigidbody& rigidbody)
{
    PhysicsBody& body = rigidbody.Body();
    LeaveGroup(body);
    rigidbody.GetTransform().OnPlacementChanged.Unsubscribe(&rigidbody);
    while (!body.shapes.empty())
    {
        body.shapes.back()->isLazy = false;
        MarkStale(*body.shapes.back());
        SetRole(*body.shapes.back(), {});
    }
    SetSimulated(body, false);
    body.staleEntry.Leave();
    body.shovingEntry.Leave();
    body.kinematicMove = {};
    body.followsTransform = true;
    _joints.ForEach(
        [&](Joint& joint)
        {
            if (joint._link->own == &body.rigid || joint._link->other == &body.rigid)
                Untie(joint);
        });
}

void PhysicsWorld::MarkStale(PhysicsBody& body)
{
    _staleBodies.Add(body, body.staleEntry);
    for (PhysicsShape* shape : body.shapes)
        MarkStale(*shape);
}

void PhysicsWorld::Shove(PhysicsBody& body, Vector3 move)
{
    body.kinematicMove += move;
    _shovingBodies.Add(body, body.shovingEntry);
}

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

void PhysicsWorld::Add(Joint& joint)
{
    joint._link = std::make_unique<PhysicsLink>();
    _joints.Add(joint, joint._link->entry);
    _jointsAreStale = true;
}

void PhysicsWorld::Remove(Joint& joint)
{
    Untie(joint);
    joint._link.reset();
}

void PhysicsWorld::Untie(Joint& joint)
{
    PhysicsLink& link = *joint._link;
    _jointsAreStale = true;
    if (!link.constraint)
        return;
    _simulation.RemoveConstraint(*link.constraint);
    link.constraint.reset();
    std::exchange(link.own, nullptr)->activate();
    std::exchange(link.other, nullptr)->activate();
    joint.RequireComponent<Rigidbody>().Body().jointedTo = nullptr;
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

Simulation& PhysicsWorld::Refresh()
{
    // Putting a limb back where it belongs makes what hangs below it stale again.
    while (_staleShapes.Count() + _staleBodies.Count() + _movedGroups.Count() > 0)
    {
        _staleShapes.ForEach([this](PhysicsShape& shape) { RefreshShape(shape); });
        _staleBodies.ForEach([this](PhysicsBody& body) { RefreshBody(body); });
        _movedGroups.ForEach([this](LimbGroup& group) { PlaceGroup(group); });
    }
    return _simulation;
}

void PhysicsWorld::RefreshShape(PhysicsShape& shape)
{
    // Waking marks it stale again, and it is being refreshed now.
    if (shape.isLazy)
        Wake(shape);
    shape.staleEntry.Leave();
    const Collider& collider = shape.collider;
    const ColliderGeometry geometry = collider.Geometry();
    if (!Convex::IsUsable(geometry))
    {
        SetRole(shape, {});
        return;
    }
    shape.convex.Set(geometry);

    PhysicsShape::Role role{.family = &collider.GetGameObject(),
                            .layer = collider.GetGameObject().Layer(),
                            .kind = shape.convex.Kind(),
                            .isTrigger = collider.IsTrigger(),
                            .entersTriggers = collider.MovesItself()};
    if (const Rigidbody* rigidbody = collider.AttachedRigidbody())
    {
        role.body = &rigidbody->Body();
        role.family = role.body->limbOf != nullptr ? role.body->limbOf : &rigidbody->GetGameObject();
        role.isSimulated = !rigidbody->IsKinematic();
        role.entersTriggers = true;
    }
    SetRole(shape, role);

    if (role.isSimulated)
    {
        const Transform& origin = role.body->owner.GetTransform();
        shape.inBody = ToBullet(origin.Position(), origin.Rotation()).inverseTimes(shape.convex.pose);
        _staleBodies.Add(*role.body, role.body->staleEntry);
    }
    else
    {
        _simulation.Place(shape);
        // However the limb turns, it stays within this of its transform's origin.
        shape.reach = (shape.convex.pose.getOrigin() - Position(shape)).length() + shape.convex.Radius();
        if (LimbGroup* group = role.body != nullptr ? role.body->group : nullptr)
        {
            group->isLaidOut = false;
            MoveGroup(*group);
        }
    }
}

void PhysicsWorld::SetRole(PhysicsShape& shape, const PhysicsShape::Role& role)
{
    if (shape.role == role)
        return;
    for (const PhysicsBody* body : {shape.role.body, role.body})
    {
        if (body != nullptr && body->group != nullptr)
            Regroup(*body->group);
    }
    _contacts.WakeNeighbours(shape);
    _simulation.RemoveShape(shape);
    if (PhysicsBody* previous = shape.role.body; previous != role.body)
    {
        if (previous != nullptr)
        {
            std::erase(previous->shapes, &shape);
            _staleBodies.Add(*previous, previous->staleEntry);
        }
        if (role.body != nullptr)
            role.body->shapes.push_back(&shape);
    }
    shape.role = role;
    shape.SetShove({});
    shape.ignoredLayers = {_matrix.IgnoredBy(role.layer).bits | shape.collider.IgnoredLayers().bits};
}

void PhysicsWorld::RefreshBody(PhysicsBody& body)
{
    // A change to the body itself brings its shapes back.
    if (body.isLazy)
    {
        for (PhysicsShape* shape : body.shapes)
            Wake(*shape);
    }
    body.staleEntry.Leave();
    if (body.limbOf != nullptr && body.group == nullptr)
        JoinGroup(body);
    const bool simulated = !body.owner.IsKinematic();
    if (!body.followsTransform)
        WriteTransform(body);
    body.followsTransform = !simulated || body.limbOf == nullptr;
    if (simulated || body.simulatedEntry.IsListed())
        body.RefreshMass();
    SetSimulated(body, simulated);
    body.ReadTransform();
    if (simulated)
    {
        body.rigid.activate();
        PlaceShapes(body);
    }
}

void PhysicsWorld::SetSimulated(PhysicsBody& body, bool simulated)
{
    if (body.simulatedEntry.IsListed() == simulated)
        return;
    _jointsAreStale = true;
    if (simulated)
    {
        _simulatedBodies.Add(body, body.simulatedEntry);
        _simulation.AddBody(body.rigid);
        return;
    }
    body.simulatedEntry.Leave();
    _simulation.RemoveBody(body.rigid);
    body.rigid.setMassProps(0, {0, 0, 0});
    body.rigid.updateInertiaTensor();
}

void PhysicsWorld::RefreshJoint(Joint& joint)
{
    const auto bodyOf = [](const Rigidbody* rigidbody)
    { return rigidbody != nullptr && rigidbody->IsActiveAndEnabled() ? &rigidbody->Body() : nullptr; };
    const auto isSimulated = [](const PhysicsBody* body) { return body != nullptr && body->simulatedEntry.IsListed(); };

    PhysicsBody* own = bodyOf(joint.GetComponent<Rigidbody>());
    PhysicsBody* other = bodyOf(joint.ConnectedBody());
    const bool hasLostOther = other == nullptr && (joint._connectedBody || joint._connectedBody.IsExpired());
    PhysicsLink& link = *joint._link;
    if (own == nullptr || hasLostOther || !(isSimulated(own) || isSimulated(other)))
        Untie(joint);
    else if (!link.constraint)
    {
        link.own = &own->rigid;
        link.other = other != nullptr ? &other->rigid : &_ground;
        own->jointedTo = other;
        joint.Build(link);
        _simulation.AddConstraint(*link.constraint);
    }
}

void PhysicsWorld::Step()
{
    float remaining = Time::FixedStep();
    if (remaining < ShortestStep)
        return;
    Refresh();
    _nearGroups.ForEach([this](LimbGroup& group) { _simulation.DirtyGroups().Add(group, group.dirtyEntry); });
    SetShovingVelocities(remaining);
    _simulatedBodies.ForEach([](PhysicsBody& body) { body.BeginStep(); });

    for (int left = MostSubSteps; remaining > 0; --left)
    {
        Refresh();
        _simulation.DirtyGroups().ForEach([this](LimbGroup& group) { WeighLimbs(group); });
        Refresh();
        if (_jointsAreStale)
            _joints.ForEach([this](Joint& joint) { RefreshJoint(joint); });
        _jointsAreStale = false;

        const float seconds = NextSubStep(remaining, left);
        remaining -= seconds;
        _simulation.SubStep(seconds, _contacts);
        _simulatedBodies.ForEach(
            [this](PhysicsBody& body)
            {
                if (!body.rigid.isActive())
                    return;
                body.hasMoved = true;
                PlaceShapes(body);
            });

        // Listeners hear of a contact before the next one, so a blade that breaks through keeps its course.
        const bool hasNews = _contacts.EndSubStep();
        if (hasNews || remaining <= 0)
            WriteTransforms();
        if (hasNews)
            _contacts.Deliver();
    }
}

void PhysicsWorld::SetShovingVelocities(float stepSeconds)
{
    _longestShove = 0;
    _shovingBodies.ForEach(
        [&](PhysicsBody& body)
        {
            const Vector3 move = std::exchange(body.kinematicMove, {});
            _longestShove = std::max(_longestShove, glm::length(move));
            for (PhysicsShape* shape : body.shapes)
                shape->SetShove(move / stepSeconds);
            if (move == Vector3())
                body.shovingEntry.Leave();
        });
}

float PhysicsWorld::NextSubStep(float remaining, int subStepsLeft)
{
    // The two longest moves, so that each body can be given the longest of the others.
    float longest = _longestShove * remaining / Time::FixedStep();
    float secondLongest = longest;
    const PhysicsBody* fastest = nullptr;
    _simulatedBodies.ForEach(
        [&](PhysicsBody& body)
        {
            if (!body.rigid.isActive())
                return;
            body.LimitVelocities();
            const btVector3 gained = body.rigid.getTotalForce() * body.rigid.getInvMass() * remaining;
            body.nextMove = (body.rigid.getLinearVelocity() + gained) * remaining;
            const float move = body.nextMove.length();
            if (move > longest)
            {
                secondLongest = std::exchange(longest, move);
                fastest = &body;
            }
            else
                secondLongest = std::max(secondLongest, move);
        });

    float needed = 1;
    _simulatedBodies.ForEach(
        [&](PhysicsBody& body)
        {
            if (!body.rigid.isActive() || body.longestSafeMove <= 0)
                return;
            const float move = body.nextMove.length();
            // A body whose path and the paths of all others cannot bring it near anything needs no shorter step.
            if (move > body.longestSafeMove * needed &&
                MayMeetOnTheWay(body, body.nextMove, &body == fastest ? secondLongest : longest))
                needed = move / body.longestSafeMove;
        });
    return remaining / std::min(std::ceil(needed), static_cast<float>(subStepsLeft));
}

bool PhysicsWorld::MayMeetOnTheWay(const PhysicsBody& body, const btVector3& move, float othersMove)
{
    constexpr float Margin = 0.1f;
    for (const PhysicsShape* shape : body.shapes)
    {
        if (shape->proxy == nullptr)
            return true;
        // Whatever way it turns, a shape stays within its reach of its centre.
        const float reach = glm::length(shape->convex.Reach()) + othersMove + Margin;
        const btVector3 centre = shape->convex.pose.getOrigin();
        btVector3 low = shape->proxy->m_aabbMin;
        btVector3 high = shape->proxy->m_aabbMax;
        for (const btVector3& point : {centre, centre + move})
        {
            low.setMin(point - btVector3(reach, reach, reach));
            high.setMax(point + btVector3(reach, reach, reach));
        }
        const auto meets = [&](const PhysicsShape* other)
        { return other->role.body != &body && shape->CanMeet(*other); };
        if (std::ranges::any_of(_simulation.Within(low, high), meets) || !_simulation.FoundGroups().empty())
            return true;
    }
    return false;
}

void PhysicsWorld::PlaceShapes(PhysicsBody& body)
{
    const btTransform origin = body.Origin();
    for (PhysicsShape* shape : body.shapes)
    {
        shape->convex.pose = origin * shape->inBody;
        _simulation.Place(*shape);
    }
}

void PhysicsWorld::WriteTransforms()
{
    const auto write = [this](PhysicsBody& body)
    {
        if (body.hasMoved)
            WriteTransform(body);
    };
    _simulatedBodies.ForEach(write);
    // A body that was carried off by writing one above it has its own place to be.
    _staleBodies.ForEach(
        [this](PhysicsBody& body)
        {
            if (body.simulatedEntry.IsListed())
                WriteTransform(body);
        });
}

void PhysicsWorld::WriteTransform(PhysicsBody& body)
{
    _beingWritten = &body;
    body.WriteTransform();
    _beingWritten = nullptr;
}

} // namespace Engine
