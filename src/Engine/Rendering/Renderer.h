#pragma once

#include "Engine/Rendering/DrawList.h"
#include "Engine/Rendering/Model.h"
#include "Engine/Scene/Transform.h"

namespace Engine
{

class Camera;
class Sprite;

/// One renderer's own values: the colours "_Color" (multiplies; alpha below 1 is see-through) and "_Emission" (adds),
/// and the fractions "_Monochrome" and "_Whiteness". Any other name throws.
struct MaterialPropertyBlock
{
    Color GetColor(std::string_view name) const;
    void SetColor(std::string_view name, Color value);
    void SetFloat(std::string_view name, float value);

    Color color;
    Color emission{0, 0, 0, 1};
    float monochrome = 0;
    float whiteness = 0;
};

/// Something that cameras see while it is active and enabled.
class Renderer : public Component, public MaterialPropertyBlock
{
public:
    static void Describe(Type<Renderer>& type);

    const MaterialPropertyBlock& GetPropertyBlock() const { return *this; }
    void SetPropertyBlock(const MaterialPropertyBlock& properties) { Properties() = properties; }
    /// The same, to change in place.
    MaterialPropertyBlock& Properties() { return *this; }
    void SetSharedMaterial(const Material* material) { _material = material; }
    /// The renderer's own values on top of its material's.
    MaterialPropertyBlock DrawnProperties() const;

    /// See-through models are drawn by layer name (the default first), then order, then from far to near.
    const std::string& SortingLayerName() const { return _sortingLayer; }
    void SetSortingLayerName(std::string name) { _sortingLayer = std::move(name); }
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    /// A renderer either has a mesh, and adds the matrix of each of its bones, or draws triangles of its own.
    virtual const Mesh* DrawnMesh() { return nullptr; }
    virtual void AddBoneMatrices(std::vector<Matrix4>& matrices);
    virtual void Draw(const Camera& /*camera*/, DrawList& /*list*/) const {}

private:
    void OnEnable() override;
    void OnDisable() override { _entry.Leave(); }

    const Material* _material = nullptr;
    std::string _sortingLayer = "Default";
    int _sortingOrder = 0;
    ActiveList<Renderer>::Entry _entry;
};

/// Shows a model at its object.
class MeshRenderer : public Renderer
{
public:
    static void Describe(Type<MeshRenderer>& type);

    const Model* SharedMesh() const { return _model; }
    void SetSharedMesh(const Model* model) { _model = model; }
    const Mesh* DrawnMesh() override { return _model != nullptr ? &_model->GetMesh() : nullptr; }

private:
    const Model* _model = nullptr;
};

/// Shows each part of a model at the bone that it names.
class SkinnedMeshRenderer final : public MeshRenderer
{
public:
    static void Describe(Type<SkinnedMeshRenderer>& type);

    /// One for each bone of the model: the object of that name in the list last set, or else below this object or its
    /// parent.
    const std::vector<Ref<Transform>>& Bones();
    void SetBones(std::vector<Ref<Transform>> bones);
    /// The world position of a vertex of the model; `index` wraps round.
    Vector3 VertexPosition(size_t index);

    void AddBoneMatrices(std::vector<Matrix4>& matrices) override;

private:
    Transform& FindBone(const std::string& name) const;

    std::vector<Ref<Transform>> _givenBones;
    std::vector<Ref<Transform>> _bones;
    const Model* _boundModel = nullptr;
};

/// A band through world points that faces the camera.
class LineRenderer final : public Renderer
{
public:
    static void Describe(Type<LineRenderer>& type);

    void SetPositionCount(int count) { _positions.resize(static_cast<size_t>(std::max(count, 0))); }
    void SetPosition(int index, Vector3 position) { _positions.at(static_cast<size_t>(index)) = position; }

    void Draw(const Camera& camera, DrawList& list) const override;

private:
    std::vector<Vector3> _positions;
    float _width = 0.1f;
    Blend _blend = Blend::Alpha;
};

/// A sprite in its object's xy plane, unlit: glows, rings on the ground, marks.
class SpriteRenderer final : public Renderer
{
public:
    static void Describe(Type<SpriteRenderer>& type);

    void Draw(const Camera& camera, DrawList& list) const override;

private:
    const Sprite* _sprite = nullptr;
    Vector2 _size{1, 1};
    Blend _blend = Blend::Alpha;
};

} // namespace Engine
