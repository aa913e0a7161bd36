/*
 * Sorts the active renderers into three lists for one camera: opaque models, translucent models,
 * and renderers without a mesh. Gather derives the view planes, empties the lists and hands each
 * renderer to Consider, which drops what it can rule out and records the rest. Items refer to one
 * shared array of bone matrices by index, so they and the spans from MatricesOf hold only until
 * the next Gather.
 */
#include "Engine/Rendering/Private/Visibility.h"

#include "Engine/Core/Application.h"
#include "Engine/Rendering/Graphics.h"
#include "Engine/Scene/GameObject.h"

namespace Engine
{

namespace
{

auto BlendOrder(const Visibility::Item& item)
{
    const std::string_view layer = item.renderer->SortingLayerName();
    // Named layers follow the default one in alphabetical order. Distance is negated to put far
    // items first: 12 and 3 become -12 and -3. The instance id settles ties, so equal items do not
    // swap places between frames.
    return std::tuple(layer != "Default", layer, item.renderer->SortingOrder(), -item.distance,
                      item.renderer->GetGameObject().InstanceId());
}

} // namespace

void Visibility::Gather(const Camera& camera)
{
    const Matrix4 rows = glm::transpose(camera.ViewProjection());
    for (int side = 0; side < 6; ++side)
    {
        // Clip space keeps -w <= x <= w, and likewise y and z, so each plane is the w row plus or
        // minus one other row. Dividing by the normal's length makes plane distances world units,
        // which the sphere test needs.
        const Vector4 plane = side % 2 == 0 ? rows[3] + rows[side / 2] : rows[3] - rows[side / 2];
        _planes[side] = plane / glm::length(Vector3(plane));
    }

    _opaque.clear();
    _translucent.clear();
    _unlit.clear();
    _matrices.clear();
    GetSystem<Graphics>().renderers.ForEach([&](Renderer& renderer) { Consider(renderer, camera); });

    // Each mesh goes where its nearest copy would, so that what is behind fails the depth test unshaded.
    for (const Item& item : _opaque)
        item.mesh->nearestCopy = {INFINITY, 0};
    for (const Item& item : _opaque)
        item.mesh->nearestCopy = std::min(item.mesh->nearestCopy, {item.distance, item.firstMatrix});
    // The matrix index in the pair keeps two meshes at equal distance apart, so copies of one mesh
    // stay adjacent.
    std::ranges::sort(_opaque, {}, [](const Item& item)
                      { return std::tuple(item.mesh->nearestCopy, item.isMirrored, item.firstMatrix); });
    std::ranges::sort(_translucent, {}, BlendOrder);
    std::ranges::sort(_unlit, {}, BlendOrder);
}

void Visibility::Consider(Renderer& renderer, const Camera& camera)
{
    Item item{&renderer, nullptr, renderer.DrawnProperties(), _matrices.size()};
    if (item.properties.color.a <= 0 || !camera.CullingMask().Contains(renderer.GetGameObject().Layer()))
        return;
    const Transform& eye = camera.GetTransform();
    item.distance = glm::dot(renderer.GetTransform().Position() - eye.Position(), eye.Forward());
    item.mesh = renderer.DrawnMesh();
    if (item.mesh == nullptr)
    {
        // These skip the plane test and own no matrices.
        _unlit.push_back(item);
        return;
    }

    renderer.AddBoneMatrices(_matrices);
    const std::span<const Matrix4> matrices = MatricesOf(item);
    for (size_t bone = 0; bone < matrices.size(); ++bone)
    {
        // One bone in view keeps the whole model, and that bone alone decides whether it counts as
        // mirrored.
        if (!Sees(item.mesh->bones[bone].bounds, matrices[bone]))
            continue;
        item.isMirrored = glm::determinant(glm::mat3(matrices[bone])) < 0;
        (item.mesh->isTranslucent || item.properties.color.a < 1 ? _translucent : _opaque).push_back(item);
        return;
    }
    // No bone was in view, so the matrices added above are taken back.
    _matrices.resize(item.firstMatrix);
}

std::span<const Matrix4> Visibility::MatricesOf(const Item& item) const
{
    return std::span(_matrices).subspan(item.firstMatrix, item.mesh->bones.size());
}

bool Visibility::Sees(Vector3 center, float radius) const
{
    return std::ranges::all_of(_planes, [&](Vector4 plane) { return glm::dot(plane, Vector4(center, 1)) >= -radius; });
}

bool Visibility::Sees(const Bounds& bounds, const Matrix4& matrix) const
{
    return std::ranges::all_of(_planes,
                               [&](Vector4 plane)
                               {
                                   // Multiplying from the left brings the plane into the bone's
                                   // space, so the box need not be transformed. A normal of (0.6,
                                   // 0.8, 0) and a box of size 2 give a reach of 1.4.
                                   const Vector4 local = plane * matrix;
                                   const float reach = glm::dot(glm::abs(Vector3(local)), bounds.Size() * 0.5f);
                                   return glm::dot(local, Vector4(bounds.Center(), 1)) >= -reach;
                               });
}

} // namespace Engine
