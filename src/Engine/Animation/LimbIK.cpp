/*
 * Bends a two-bone limb in three turns: the whole limb is swung at the target, the upper bone puts
 * the elbow where the law of cosines says, and the lower bone closes the gap. Solve saves both
 * local rotations before it turns anything, and Undo puts them back. A second Solve without an
 * Undo between them saves whatever rotations stand then, bent ones included.
 */
#include "Engine/Animation/LimbIK.h"

#include "Engine/Scene/GameObject.h"

namespace Engine
{

namespace
{

void SwingBone(Transform& bone, Vector3 tip, Vector3 wanted)
{
    bone.SetRotation(FromToRotation(tip - bone.Position(), wanted - bone.Position()) * bone.Rotation());
}

} // namespace

void LimbIK::Solve(GameObject& root, std::string_view tipName)
{
    if (!(weight > 0) || !IsFinite(goal))
        return;
    if (!_tip)
    {
        const GameObject* tip = root.FindDescendant(tipName);
        // The upper bone would then be the root's own parent, outside the character.
        if (tip == nullptr || tip->Parent() == &root)
            return;
        _tip = tip->GetTransform();
    }
    _lower = _tip->Parent();
    _upper = _lower->Parent();
    _upperRotation = _upper->LocalRotation();
    _lowerRotation = _lower->LocalRotation();

    const Vector3 shoulder = _upper->Position();
    const Vector3 target = Lerp(_tip->Position(), goal, weight);
    const float upperLength = glm::distance(shoulder, _lower->Position());
    const float lowerLength = glm::distance(_lower->Position(), _tip->Position());
    const Vector3 along = Normalized(target - shoulder);
    if (along == Vector3() || upperLength * lowerLength == 0)
        return;

    // Aiming the whole arm first carries the elbow's side along. A straight arm's elbow points backwards.
    SwingBone(*_upper, _tip->Position(), target);
    const auto across = [along](Vector3 vector) { return Normalized(vector - along * glm::dot(vector, along)); };
    const Vector3 side = across(_lower->Position() - shoulder - _upper->Forward() * (0.01f * upperLength));

    const float reach = std::max(glm::distance(shoulder, target), std::abs(upperLength - lowerLength));
    // With both bones 1 long, a reach of 1 puts the elbow 0.5 along and 0.87 out. A reach of 3
    // gives 1.5, capped to 1, and the limb is straight.
    const float toElbow =
        std::min((upperLength * upperLength - lowerLength * lowerLength + reach * reach) / (2 * reach), upperLength);
    const float bulge = std::sqrt(std::max(upperLength * upperLength - toElbow * toElbow, 0.0f));
    SwingBone(*_upper, _lower->Position(), shoulder + along * toElbow + side * bulge);
    SwingBone(*_lower, _tip->Position(), target);
}

void LimbIK::Undo()
{
    if (_upper && _lower)
    {
        _upper->SetLocalRotation(_upperRotation);
        _lower->SetLocalRotation(_lowerRotation);
    }
    // Emptied so that a second Undo changes nothing.
    _upper = nullptr;
}

} // namespace Engine
