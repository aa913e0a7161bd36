/*
 * Adds the physics module's colliders, joints, bodies and materials, along with its layer matrix,
 * to the registry that the caller passes in, one Add for each type.
 */
#include "Engine/RegisterTypes.h"

#include "Engine/Physics/CharacterController.h"
#include "Engine/Physics/Joint.h"
#include "Engine/Physics/LayerMatrix.h"

void RegisterPhysicsTypes(Engine::TypeRegistry& types)
{
    using namespace Engine;
    types.Add<BoxCollider>();
    types.Add<CapsuleCollider>();
    types.Add<CharacterController>();
    types.Add<FixedJoint>();
    types.Add<LayerMatrix>();
    types.Add<LimbJoint>();
    types.Add<PhysicMaterial>();
    types.Add<Rigidbody>();
    types.Add<SphereCollider>();
    types.Add<SpringJoint>();
}
