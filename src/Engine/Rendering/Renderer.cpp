/*
 * Gives renderers their look, their bone matrices and, for lines and sprites, their triangles. An
 * enabled renderer joins the list in Graphics, from which visibility is worked out. A renderer
 * with a mesh supplies one matrix for each bone through AddBoneMatrices, while one without a mesh
 * adds quads in Draw. Both kinds take their colours from DrawnProperties, which combines the
 * renderer's own values with its material's.
 */
#include "Engine/Rendering/Renderer.h"

#include "Engine/Content/Type.h"
#include "Engine/Core/Application.h"
#include "Engine/Rendering/Graphics.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Scene/GameObject.h"

namespace Engine
{

namespace
{

// Returns a pointer to the member, so that reading and writing share one check of the name.
Color MaterialPropertyBlock::* ColorProperty(std::string_view name)
{
    if (name != "_Color" && name != "_Emission")
        throw std::invalid_argument(fmt::format("Renderers have no colour '{}'", name));
    return name == "_Color" ? &MaterialPropertyBlock::color : &MaterialPropertyBlock::emission;
}

float MaterialPropertyBlock::* FloatProperty(std::string_view name)
{
    if (name != "_Monochrome" && name != "_Whiteness")
        throw std::invalid_argument(fmt::format("Renderers have no number '{}'", name));
    return name == "_Monochrome" ? &MaterialPropertyBlock::monochrome : &MaterialPropertyBlock::whiteness;
}

} // namespace

Color MaterialPropertyBlock::GetColor(std::string_view name) const
{
    return this->*ColorProperty(name);
}

void MaterialPropertyBlock::SetColor(std::string_view name, Color value)
{
    this->*ColorProperty(name) = value;
}

void MaterialPropertyBlock::SetFloat(std::string_view name, float value)
{
    this->*FloatProperty(name) = value;
}

void Renderer::Describe(Type<Renderer>& type)
{
    type.Field("color", &Renderer::color)
        .Field("emission", &Renderer::emission)
        .Field("monochrome", &Renderer::monochrome)
        .Field("whiteness", &Renderer::whiteness)
        .Field("material", &Renderer::_material)
        .Field("sortingLayer", &Renderer::_sortingLayer)
        .Field("sortingOrder", &Renderer::_sortingOrder);
}

MaterialPropertyBlock Renderer::DrawnProperties() const
{
    if (_material == nullptr)
        return GetPropertyBlock();
    const Color& tint = _material->color;
    const Color& glow = _material->emission;
    // Colours multiply, so 0.5 on a tint of 0.5 draws as 0.25. Glows add up, but the alpha of the
    // emission stays the renderer's own. Of the two fractions the stronger wins.
    return {{color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a},
            {emission.r + glow.r, emission.g + glow.g, emission.b + glow.b, emission.a},
            std::max(monochrome, _material->monochrome),
            std::max(whiteness, _material->whiteness)};
}

// Repeats the object's one matrix for each bone, because MatricesOf reads as many matrices as the
// mesh has bones. Callers must first know that there is a mesh.
void Renderer::AddBoneMatrices(std::vector<Matrix4>& matrices)
{
    matrices.insert(matrices.end(), DrawnMesh()->bones.size(), GetTransform().DrawnPose().ToMatrix());
}

void Renderer::OnEnable()
{
    // The entry is kept so that OnDisable can leave the list through it.
    GetSystem<Graphics>().renderers.Add(*this, _entry);
}

void MeshRenderer::Describe(Type<MeshRenderer>& type)
{
    type.Base<Renderer>().Field("model", &MeshRenderer::_model);
}

void SkinnedMeshRenderer::Describe(Type<SkinnedMeshRenderer>& type)
{
    type.Base<MeshRenderer>();
}

const std::vector<Ref<Transform>>& SkinnedMeshRenderer::Bones()
{
    // The exchange stores the current model and yields the one last bound, so names are looked up
    // again only after a change. Without a model the list ends up empty.
    if (std::exchange(_boundModel, SharedMesh()) != SharedMesh())
    {
        _bones.clear();
        if (const Mesh* mesh = DrawnMesh())
        {
            for (const Mesh::Bone& bone : mesh->bones)
                _bones.emplace_back(FindBone(bone.name));
        }
    }
    return _bones;
}

void SkinnedMeshRenderer::SetBones(std::vector<Ref<Transform>> bones)
{
    _givenBones = std::move(bones);
    // Forgetting the bound model makes the next call of Bones search again, now with the new list.
    _boundModel = nullptr;
}

Vector3 SkinnedMeshRenderer::VertexPosition(size_t index)
{
    const Mesh* mesh = DrawnMesh();
    if (mesh == nullptr)
        return GetTransform().Position();
    // The index wraps: with 100 vertices, 250 means vertex 50. Each vertex belongs to a single
    // bone and is stored in that bone's space, so one transform gives the world position.
    const MeshVertex& vertex = mesh->vertices[index % mesh->vertices.size()];
    return Bones()[vertex.bone]->TransformPoint(vertex.position);
}

void SkinnedMeshRenderer::AddBoneMatrices(std::vector<Matrix4>& matrices)
{
    // The parts of a bone that is gone shrink to nothing.
    for (const Ref<Transform>& bone : Bones())
        matrices.push_back(bone ? bone->DrawnPose().ToMatrix() : ComposeMatrix(GetTransform().Position(), {}, {}));
}

// Tries the given list first, then this object and what is below it, then the same from its
// parent. A name that is not found is logged and falls back to this object, so the result is a
// usable transform either way. Bones keeps the results, which limits the message to once for each
// binding.
Transform& SkinnedMeshRenderer::FindBone(const std::string& name) const
{
    if (name.empty())
        return GetTransform();
    for (const Ref<Transform>& bone : _givenBones)
    {
        // Objects in the given list may be gone by now, so each reference is tested before its
        // name is read.
        if (bone && bone->GetGameObject().Name() == name)
            return *bone;
    }
    for (GameObject* root : {&GetGameObject(), GetGameObject().Parent()})
    {
        if (root == nullptr)
            continue;
        if (const GameObject* bone = root->Name() == name ? root : root->FindDescendant(name))
            return bone->GetTransform();
    }
    Log::Error("{} has no bone '{}' for the model {}", DebugName(), name, SharedMesh()->AssetName());
    return GetTransform();
}

void LineRenderer::Describe(Type<LineRenderer>& type)
{
    type.Base<Renderer>()
        .Field("positions", &LineRenderer::_positions)
        .Field("width", &LineRenderer::_width)
        .Field("blend", &LineRenderer::_blend);
}

void LineRenderer::Draw(const Camera& camera, DrawList& list) const
{
    // Callers set "_Color" to fade a line, so its own colour is best given by a material.
    const Color tint = DrawnProperties().color;
    const Vector3 view = camera.GetTransform().Forward();
    // The direction at a point runs from its previous to its next neighbour, and at the ends from
    // or to the point itself. With three points, index 0 uses points 0 and 1, index 1 uses 0 and
    // 2, and index 2 uses 1 and 2. Quads that meet at a point thus share its edge and leave no
    // gap.
    const auto sideAt = [&](size_t index)
    {
        const Vector3 along =
            _positions[std::min(index + 1, _positions.size() - 1)] - _positions[std::max<size_t>(index, 1) - 1];
        return Normalized(glm::cross(along, view)) * (_width / 2);
    };
    // With fewer than two points nothing is drawn, and sideAt is not called on an empty list.
    for (size_t index = 1; index < _positions.size(); ++index)
    {
        const Vector3 from = _positions[index - 1];
        const Vector3 to = _positions[index];
        const Vector3 fromSide = sideAt(index - 1);
        const Vector3 toSide = sideAt(index);
        list.AddQuad({{{from - fromSide, {}, tint},
                       {from + fromSide, {}, tint},
                       {to + toSide, {}, tint},
                       {to - toSide, {}, tint}}},
                     nullptr, _blend);
    }
}

void SpriteRenderer::Describe(Type<SpriteRenderer>& type)
{
    // Draw dereferences the sprite and so relies on this field being required.
    type.Base<Renderer>()
        .Field("sprite", &SpriteRenderer::_sprite, Required)
        .Field("size", &SpriteRenderer::_size)
        .Field("blend", &SpriteRenderer::_blend);
}

void SpriteRenderer::Draw(const Camera& camera, DrawList& list) const
{
    const Transform::Pose pose = GetTransform().DrawnPose();
    // The scale's sign is kept here, so a negative one flips the picture; Region takes the
    // absolute size.
    const Vector2 size = _size * Vector2(pose.scale);
    // The two vectors reach from the centre to the middle of an edge, hence the halves. The region
    // is asked for on each draw, since it goes stale when the atlas starts afresh.
    list.AddQuad(pose.position, pose.rotation * Vector3(size.x / 2, 0, 0), pose.rotation * Vector3(0, size.y / 2, 0),
                 DrawnProperties().color, _sprite->Region(size * camera.PixelsPerUnit(pose.position)), _blend);
}

} // namespace Engine
