/*
 * Adds the types for animation clips, animators, their controllers and trailing chains to the
 * registry.
 */
#include "Engine/RegisterTypes.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/TrailingChain.h"

void RegisterAnimationTypes(Engine::TypeRegistry& types)
{
    types.Add<Engine::AnimationClip>();
    types.Add<Engine::Animator>();
    types.Add<Engine::AnimatorController>();
    types.Add<Engine::TrailingChain>();
}
