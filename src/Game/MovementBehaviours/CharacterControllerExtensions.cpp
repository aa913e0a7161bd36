/*
 * Turns a start and a target into a single Move of the controller, either capped at the remaining
 * distance or of full length.
 */
#include "Game/MovementBehaviours/CharacterControllerExtensions.h"

namespace CharacterControllerExtensions
{

void MoveToPoint(CharacterController& controller, Vector3 from, Vector3 to, float speed)
{
    const Vector3 delta = to - from;
    // Compares squares, so the limit is a distance of 0.00001; below it Move is not called.
    if (SqrLength(delta) >= 1e-10f)
        controller.Move(MoveTowards(Vector3(), delta, speed));
}

void MoveTowardsTarget(CharacterController& controller, Vector3 from, Vector3 to, float speed)
{
    if (glm::distance(from, to) > 0.1f)
        controller.Move(Normalized(to - from) * speed);
}

} // namespace CharacterControllerExtensions
