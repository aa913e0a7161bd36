#pragma once

#include "Engine/Engine.h"
#include "Engine/Rendering/Renderer.h"

/// Remembers the world pose of a skeleton, and puts it back.
class PrefabPoseSetter : public Component
{
public:
    static void Describe(Type<PrefabPoseSetter>& type);

    void SavePose();
    void SetPose() const;

    Ref<Transform> ParentTransform;

private:
    struct CustomBones
    {
        Ref<Transform> Target;
        Vector3 Position;
        Quaternion Rotation;
    };

    std::vector<Ref<Transform>> _targetBones;
    std::vector<CustomBones> _savedBones;
};

/// Makes the skinned mesh beside it follow the bones of another.
class SkinBonesFix : public Component
{
public:
    static void Describe(Type<SkinBonesFix>& type);

    void FixBones() const;

private:
    Ref<SkinnedMeshRenderer> targetSkin;
};

class ComponentTools : public Component
{
public:
    static void Describe(Type<ComponentTools>& type);

    void GetSortingLayer(const Ref<Renderer>& renderer) const;
    void SetSortingLayer(const std::vector<Ref<Renderer>>& renderers, const std::string& sortingLayerName,
                         int sortingOrder) const;
};
