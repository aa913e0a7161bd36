/*
 * Authoring helpers that save and restore a skeleton's pose, give a skinned mesh the bones of
 * another, and log or set sorting layers. Their methods are exposed as named actions. SetPose
 * depends on an earlier SavePose: it restores the last pose saved, and does nothing if there is
 * none.
 */
#include "Game/Tools/AuthoringTools.h"

namespace
{

void LogBoneNames(const std::vector<Ref<Transform>>& bones)
{
    // Gathers the names into one message, a bone to a line. The references are dereferenced
    // unchecked, so none may be null.
    std::string names;
    for (const Ref<Transform>& bone : bones)
        names += bone->GetGameObject().Name() + '\n';
    Log::Info("{}", names);
}

} // namespace

void PrefabPoseSetter::Describe(Type<PrefabPoseSetter>& type)
{
    type.Field("ParentTransform", &PrefabPoseSetter::ParentTransform)
        .Action("SavePose", &PrefabPoseSetter::SavePose)
        .Action("SetPose", &PrefabPoseSetter::SetPose);
}

void PrefabPoseSetter::SavePose()
{
    // Returns before the lists are cleared, so a call without a parent keeps the pose saved
    // earlier.
    if (!ParentTransform)
        return;
    // Inactive objects are included, so that the pose of hidden bones is saved as well.
    const auto bones = ParentTransform->GetGameObject().GetComponentsInChildren<Transform>(Inactive::Include);
    _targetBones.assign(bones.begin(), bones.end());
    _savedBones.clear();
    for (const Ref<Transform>& bone : _targetBones)
        _savedBones.push_back({bone, bone->Position(), bone->Rotation()});
}

void PrefabPoseSetter::SetPose() const
{
    for (const CustomBones& bone : _savedBones)
    {
        // A bone may have been destroyed since the save; the others are still restored.
        if (!bone.Target)
            continue;
        // These are world values, so a parent set after its child would carry the child away. Keep
        // parents ahead of their children in the list.
        bone.Target->SetPosition(bone.Position);
        bone.Target->SetRotation(bone.Rotation);
    }
}

void SkinBonesFix::Describe(Type<SkinBonesFix>& type)
{
    type.Field("targetSkin", &SkinBonesFix::targetSkin, Required).Action("FixBones", &SkinBonesFix::FixBones);
}

void SkinBonesFix::FixBones() const
{
    auto& skin = RequireComponent<SkinnedMeshRenderer>();
    // A copy and not a reference, so that the old names can still be logged once SetBones has
    // replaced the list.
    const std::vector<Ref<Transform>> oldBones = skin.Bones();
    // Vertex weights refer to bones by index, so both meshes need the same bone order. The two
    // logged lists let the orders be compared.
    skin.SetBones(targetSkin->Bones());
    LogBoneNames(oldBones);
    LogBoneNames(targetSkin->Bones());
}

void ComponentTools::Describe(Type<ComponentTools>& type)
{
    type.Action("GetSortingLayer", &ComponentTools::GetSortingLayer)
        .Action("SetSortingLayer", &ComponentTools::SetSortingLayer);
}

void ComponentTools::GetSortingLayer(const Ref<Renderer>& renderer) const
{
    Log::Info("Layer Name: {0}, order: {1}", renderer->SortingLayerName(), renderer->SortingOrder());
}

void ComponentTools::SetSortingLayer(const std::vector<Ref<Renderer>>& renderers, const std::string& sortingLayerName,
                                     int sortingOrder) const
{
    // All the renderers get the same layer and order; an empty list changes nothing.
    for (const Ref<Renderer>& renderer : renderers)
    {
        renderer->SetSortingLayerName(sortingLayerName);
        renderer->SetSortingOrder(sortingOrder);
    }
}
