#include "Engine/Animation/FootLock.h"

#include "Engine/Scene/GameObject.h"

namespace Engine
{

void FootLock::Bind(GameObject& root, std::string_view footName)
{
    *this = {};
    if (GameObject* foot = root.FindDescendant(footName); foot != nullptr && foot->Parent() != &root)
    {
        _foot = foot->GetTransform();
        _footName = footName;
        _restHeight = root.GetTransform().InverseTransformPoint(_foot->Position()).y;
    }
}

void FootLock::Solve(GameObject& root, float seconds)
{
    if (!_foot)
        return;
    const Transform& body = root.GetTransform();

    const Vector3 posed = _foot->Position();
    const float scale = body.WorldScale().y;
    const bool grounded = body.InverseTransformPoint(posed).y <= _restHeight + Lift;
    const Vector3 held(_leg.goal.x, posed.y, _leg.goal.z);
    const float away = glm::distance(Vector2(posed.x, posed.z), Vector2(held.x, held.z));

    _lifted = _lifted || !grounded;
    if (grounded && !_planted && (_lifted || _leg.weight == 0))
    {
        // It comes down where it is drawn, which may be on its way back from the last place it stood. One that
        // was left behind on the ground first comes all the way back, or it would stay stretched.
        _leg.goal = _leg.weight > 0 ? Lerp(posed, held, _leg.weight) : posed;
        _leg.weight = 1;
        _planted = true;
        _lifted = false;
    }
    else if (_planted && (!grounded || away > Reach * scale))
    {
        _planted = false;
    }
    if (!_planted)
        _leg.weight = away > 2 * Reach * scale ? 0 : std::max(_leg.weight - seconds / EaseSeconds, 0.0f);

    _leg.goal.y = posed.y;
    _leg.Solve(root, _footName);
}

} // namespace Engine
