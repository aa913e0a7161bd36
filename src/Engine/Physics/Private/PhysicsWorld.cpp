/*
 * Runs the fixed physics step and carries changes between the scene and Bullet. Listeners on
 * transforms put shapes, bodies and limb groups on stale lists, which Refresh works off until none
 * is left. Step then cuts its time into sub-steps by how far bodies would move, simulates each,
 * and writes poses back before contacts are delivered. While a body's pose is written,
 * `_beingWritten` keeps its listeners from taking that for a change from outside. Joints are built
 * only once the bodies they tie are up to date.
 */
#include "Engine/Physics/Private/PhysicsWorld.h"

#include "Engine/Content/ContentLibrary.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Application.h"

namespace Engine
{

namespace
{

// Bounds the cost of a step. At the longest safe move of 0.15, 32 sub-steps cover 4.8.
constexpr int MostSubSteps = 32;
// The step is also a divisor for the shoving velocities, so one near zero is skipped.
constexpr float ShortestStep = 1e-6f;

} // namespace

PhysicsWorld::PhysicsWorld() : _matrix(GetSystem<ContentLibrary>().Load<LayerMatrix>("Physics/Layers"))
{
    // Lets the simulation ask for all limbs of a group. Waking them only marks them stale, so
    // Refresh has to follow to put them in place.
    _simulation.placeLimbs = [this](LimbGroup& group)
    {
        WakeAll(group);
        Refresh();
    };
    Application::Current().On(Phase::Physics).Subscribe(this, &PhysicsWorld::Step);
}

PhysicsWorld::~PhysicsWorld()
{
    // The groups are destroyed before `_simulation`, being declared after it, and it must not be
    // left holding their boxes.
    for (const std::unique_ptr<LimbGroup>& group : _groups)
        _simulation.RemoveGroup(*group);
}

void PhysicsWorld::Add(Collider& collider)
{
    collider._shape = std::make_unique<PhysicsShape>(collider);
    PhysicsShape& shape = *collider._shape;
    // The first id is 1, so 0 stays the mark of a shape without one.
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
                // A lazy shape always needs a body with a group. Its own place is not kept up;
                // only the group's box is.
                MoveGroup(*shape.role.body->group);
                if (shape.collider.GetGameObject().Layer() != shape.role.layer)
                    Wake(shape);
                return;
            }
            // Moves that come from writing its own body are ignored, while those caused by writing
            // another body count. The null test is needed for shapes without a body, whose null
            // would otherwise equal `_beingWritten` whenever nothing is being written.
            if (_beingWritten == nullptr || _beingWritten != shape.role.body)
                MarkStale(shape);
        });
}

void PhysicsWorld::Remove(Collider& collider)
{
    collider.GetTransform().OnPlacementChanged.Unsubscribe(&collider);
    collider.GetTransform().OnLayerChanged.Unsubscribe(&collider);
    // The empty role takes the shape off its body and out of the simulation, which must happen
    // before the shape is destroyed.
    SetRole(*collider._shape, {});
    collider._shape.reset();
}

void PhysicsWorld::Add(Rigidbody& rigidbody)
{
    PhysicsBody& body = rigidbody.Body();
    _staleBodies.Add(body, body.staleEntry);
    _jointsAreStale = true;
    // Colliders further down may now belong to this body instead of to none or to one higher up,
    // so their roles are worked out again.
    for (Collider* collider : rigidbody.GetGameObject().GetComponentsInChildren<Collider>())
        collider->Changed();
    Listen(body);
}

void PhysicsWorld::Listen(PhysicsBody& body)
{
    body.owner.GetTransform().OnPlacementChanged.Subscribe(&body.owner,
                                                           [this, &body]
                                                           {
                                                               // Writing a body higher up does mark this one, and
                                                               // WriteTransforms relies on that to find bodies that
                                                               // were carried along.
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
        // A shape without a body has no group to wake in, so it must not stay lazy until it is
        // refreshed.
        body.shapes.back()->isLazy = false;
        MarkStale(*body.shapes.back());
        // Takes the shape off the list, which is what ends the loop. Being stale, it is read again
        // later and finds its new body, if any.
        SetRole(*body.shapes.back(), {});
    }
    SetSimulated(body, false);
    // Has to come after the loop, because SetRole puts the body on the stale list for each shape
    // it loses.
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
    // Several moves between two steps add up to one.
    body.kinematicMove += move;
    _shovingBodies.Add(body, body.shovingEntry);
}

void PhysicsWorld::Add(Joint& joint)
{
    joint._link = std::make_unique<PhysicsLink>();
    _joints.Add(joint, joint._link->entry);
    _jointsAreStale = true;
}

void PhysicsWorld::Remove(Joint& joint)
{
    // The simulation must let go of the constraint before the link that owns it is destroyed.
    Untie(joint);
    joint._link.reset();
}

void PhysicsWorld::Untie(Joint& joint)
{
    PhysicsLink& link = *joint._link;
    // Set even without a constraint, so that a joint that could not be built is tried again.
    _jointsAreStale = true;
    if (!link.constraint)
        return;
    _simulation.RemoveConstraint(*link.constraint);
    link.constraint.reset();
    // A sleeping body would otherwise stay hanging where the joint had held it. With the pointers
    // cleared, removing either body no longer finds this joint.
    std::exchange(link.own, nullptr)->activate();
    std::exchange(link.other, nullptr)->activate();
    joint.RequireComponent<Rigidbody>().Body().jointedTo = nullptr;
}

Simulation& PhysicsWorld::Refresh()
{
    // Putting a limb back where it belongs makes what hangs below it stale again.
    while (_staleShapes.Count() + _staleBodies.Count() + _movedGroups.Count() > 0)
    {
        // Shapes come first, since they mark their bodies stale and the mass is derived from them.
        // Groups come last, since both of the others may move them.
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
        // Out of the simulation, but still listening: the shape is looked at afresh the next time
        // it is marked stale.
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
        // All limbs of one character share a family, so they never meet each other.
        role.family = role.body->limbOf != nullptr ? role.body->limbOf : &rigidbody->GetGameObject();
        role.isSimulated = !rigidbody->IsKinematic();
        role.entersTriggers = true;
    }
    SetRole(shape, role);

    if (role.isSimulated)
    {
        const Transform& origin = role.body->owner.GetTransform();
        // Kept relative to the body's object, so that PlaceShapes can follow the simulation
        // without reading transforms.
        shape.inBody = ToBullet(origin.Position(), origin.Rotation()).inverseTimes(shape.convex.pose);
        // RefreshBody takes the shape into the mass and then places it.
        _staleBodies.Add(*role.body, role.body->staleEntry);
    }
    else
    {
        _simulation.Place(shape);
        // However the limb turns, it stays within this of its transform's origin.
        shape.reach = (shape.convex.pose.getOrigin() - ToBullet(collider.GetTransform().Position())).length() +
                      shape.convex.Radius();
        if (LimbGroup* group = role.body != nullptr ? role.body->group : nullptr)
        {
            // The group's list holds the old reach of this limb.
            group->isLaidOut = false;
            MoveGroup(*group);
        }
    }
}

void PhysicsWorld::SetRole(PhysicsShape& shape, const PhysicsShape::Role& role)
{
    // A shape that has merely moved ends here, which keeps its pairs and its shove.
    if (shape.role == role)
        return;
    for (const PhysicsBody* body : {shape.role.body, role.body})
    {
        if (body != nullptr && body->group != nullptr)
            Regroup(*body->group);
    }
    // Done while the shape still has its old role and place, so that whatever rested on it wakes
    // up and falls.
    _contacts.WakeNeighbours(shape);
    _simulation.RemoveShape(shape);
    if (PhysicsBody* previous = shape.role.body; previous != role.body)
    {
        if (previous != nullptr)
        {
            std::erase(previous->shapes, &shape);
            // Its mass has to be derived again without this shape.
            _staleBodies.Add(*previous, previous->staleEntry);
        }
        if (role.body != nullptr)
            role.body->shapes.push_back(&shape);
    }
    shape.role = role;
    shape.SetShove({});
    // A layer is ignored if either the matrix or the collider itself says so.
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
    // A simulated limb is not led by its transform. If that was carried off by something above it,
    // the simulated pose is put back before it is read below.
    if (!body.followsTransform)
        WriteTransform(body);
    // Set after the test above, so a limb that has just become simulated still starts from its
    // transform. One that turns kinematic first writes its last simulated pose, then follows
    // again.
    body.followsTransform = !simulated || body.limbOf == nullptr;
    // Comes before SetSimulated and ReadTransform: the first hands Bullet a body that should have
    // its mass, the second needs the centre of mass.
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
    // Being on the list of simulated bodies is itself the record of the state.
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
    // A joint may still tie a simulated body to this one, which must then not give way.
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
    // Tells a joint that never had a second body, and is tied to the ground, from one whose second
    // body is gone or disabled. The latter must not end up fixed to the ground.
    const bool hasLostOther = other == nullptr && (joint._connectedBody || joint._connectedBody.IsExpired());
    PhysicsLink& link = *joint._link;
    // Between two bodies that are not simulated there is nothing to solve.
    if (own == nullptr || hasLostOther || !(isSimulated(own) || isSimulated(other)))
        Untie(joint);
    else if (!link.constraint)
    {
        // Both sides are set before Build, because Tie reads their poses.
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
    // A group that had something near it is weighed again in each step, even if nothing has marked
    // it since.
    _nearGroups.ForEach([this](LimbGroup& group) { _simulation.DirtyGroups().Add(group, group.dirtyEntry); });
    SetShovingVelocities(remaining);
    // Once for the whole step, so the gathered forces act through all its sub-steps.
    _simulatedBodies.ForEach([](PhysicsBody& body) { body.BeginStep(); });

    // Ends by itself: with one sub-step left, NextSubStep returns all that remains, and
    // `remaining` becomes exactly zero.
    for (int left = MostSubSteps; remaining > 0; --left)
    {
        Refresh();
        _simulation.DirtyGroups().ForEach([this](LimbGroup& group) { WeighLimbs(group); });
        // Weighing can wake limbs, which are then stale and have to be placed before the sub-step.
        Refresh();
        if (_jointsAreStale)
            _joints.ForEach([this](Joint& joint) { RefreshJoint(joint); });
        // Cleared only after the loop, since Untie raises it again for each joint that cannot be
        // built at present.
        _jointsAreStale = false;

        const float seconds = NextSubStep(remaining, left);
        WeighNearFastBodies();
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
        // Transforms are written only when a listener is about to look at them or the step is
        // over; the sub-steps between go without.
        if (hasNews || remaining <= 0)
            WriteTransforms();
        // Listeners may change the scene here. The Refresh at the start of the next sub-step picks
        // that up.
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
            // A move of 0.1 in a step of 0.02 seconds becomes a speed of 5.
            for (PhysicsShape* shape : body.shapes)
                shape->SetShove(move / stepSeconds);
            // A body that has stopped is visited once more, so its shapes get a velocity of zero
            // and become static again before it leaves.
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
            // The whole gain in speed is counted from the start, so the move of a body that speeds
            // up is estimated too long rather than too short.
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
    // Rounded up so that no part exceeds the safe move while enough sub-steps are left: a need of
    // 2.5 over 0.03 seconds gives three parts of 0.01. The rest is judged afresh next time.
    return remaining / std::min(std::ceil(needed), static_cast<float>(subStepsLeft));
}

bool PhysicsWorld::MayMeetOnTheWay(const PhysicsBody& body, const btVector3& move, float othersMove)
{
    constexpr float Margin = 0.1f;
    for (const PhysicsShape* shape : body.shapes)
    {
        // Without a place in the broad phase nothing can be ruled out.
        if (shape->proxy == nullptr)
            return true;
        // Whatever way it turns, a shape stays within its reach of its centre.
        const float reach = glm::length(shape->convex.Reach()) + othersMove + Margin;
        const btVector3 centre = shape->convex.pose.getOrigin();
        btVector3 low = shape->proxy->m_aabbMin;
        btVector3 high = shape->proxy->m_aabbMax;
        // A box around both ends also holds the straight path between them. With a reach of 0.8, a
        // move from 0 to 1 covers -0.8 to 1.8.
        for (const btVector3& point : {centre, centre + move})
        {
            low.setMin(point - btVector3(reach, reach, reach));
            high.setMax(point + btVector3(reach, reach, reach));
        }
        const auto meets = [&](const PhysicsShape* other)
        { return other->role.body != &body && shape->CanMeet(*other); };
        // Limbs left out of the broad phase cannot be found singly, so a group that turns up
        // counts as a meeting without a closer look.
        if (std::ranges::any_of(_simulation.Within(low, high), meets) || !_simulation.FoundGroups().empty())
            return true;
    }
    return false;
}

void PhysicsWorld::PlaceShapes(PhysicsBody& body)
{
    // The shapes are kept relative to the object's origin, not to the centre of mass that Bullet
    // moves.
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
            // Kinematic bodies go where they were carried; they stay on the list for the next
            // Refresh to read.
            if (body.simulatedEntry.IsListed())
                WriteTransform(body);
        });
}

void PhysicsWorld::WriteTransform(PhysicsBody& body)
{
    // Both Listen callbacks compare against this. It has to be cleared straight after, or later
    // moves of this body from outside would go unheard.
    _beingWritten = &body;
    body.WriteTransform();
    _beingWritten = nullptr;
}

} // namespace Engine
