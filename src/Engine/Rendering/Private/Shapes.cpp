/*
 * Turns one part of a model into triangles and appends them to the model's mesh. AddPart builds
 * the shape round its own origin, tapers and paints it, may flatten its shading, and then merges
 * copies of it into place by repeating, mirroring or scattering. Normals steer the winding: the
 * makers give each vertex a normal, and AddTriangle orders the corners to suit, again after each
 * merge. Input that cannot be built, such as an outline that crosses itself, throws
 * std::invalid_argument.
 */
#include "Engine/Rendering/Private/Shapes.h"

#include "Engine/Core/Random.h"
#include "Engine/Rendering/Outline.h"
#include "Engine/Rendering/Private/Bytes.h"

#include <numeric>
#include <stdexcept>

namespace Engine
{

namespace
{

// Keeps the divisions in Dress finite for a part that tapers to a point or has no height.
constexpr float SmallestScale = 0.001f;
/// Neighbouring stretches of a profile whose normals agree better than this shade as one curve.
constexpr float SmoothCosine = 0.55f;
// A vertex holds its bone in a byte, so indices run from 0 to 254.
constexpr size_t MaxBones = 255;

// Sets position and normal only; colour comes later, from AddFace or Dress.
uint32_t AddVertex(Mesh& mesh, Vector3 position, Vector3 normal)
{
    mesh.vertices.push_back({position, normal});
    return static_cast<uint32_t>(mesh.vertices.size() - 1);
}

/// Winds the triangle to face the way its normals do, and leaves out one without area.
void AddTriangle(Mesh& mesh, uint32_t first, uint32_t second, uint32_t third)
{
    const MeshVertex& a = mesh.vertices[first];
    const MeshVertex& b = mesh.vertices[second];
    const MeshVertex& c = mesh.vertices[third];
    const Vector3 face = glm::cross(b.position - a.position, c.position - a.position);
    // The cross product is twice the triangle's area, so this drops areas below about 5e-8.
    if (SqrLength(face) < 1e-14f)
        return;
    // The summed normals decide, so callers may list corners either way round, and a mirrored
    // triangle is turned back here.
    if (glm::dot(face, a.normal + b.normal + c.normal) < 0)
        std::swap(second, third);
    mesh.indices.insert(mesh.indices.end(), {first, second, third});
}

// Takes the corners in order round the quad and splits it from a to c. Where two corners coincide,
// as at the tip of a cone, the half without area is dropped and the other remains.
void AddQuad(Mesh& mesh, uint32_t a, uint32_t b, uint32_t c, uint32_t d)
{
    AddTriangle(mesh, a, b, c);
    AddTriangle(mesh, a, c, d);
}

Mesh MakeBox(Vector3 size, float bevel)
{
    const Vector3 half = size * 0.5f;
    // A larger bevel would push the inner corners past the middle of the box.
    bevel = std::min({bevel, half.x, half.y, half.z});

    // Each corner has a vertex on each of its three faces. Without a bevel, edges and corners have no area.
    Mesh mesh;
    // Bits 0, 1 and 2 of a corner's number choose its side in x, y and z: corner 5 is at +x, -y,
    // +z. Its three vertices are stored together, in the order of the axes they face.
    const auto at = [](int corner, int axis) { return static_cast<uint32_t>(corner * 3 + axis); };
    for (int corner = 0; corner < 8; ++corner)
    {
        const Vector3 sign = Vector3(corner & 1, (corner >> 1) & 1, corner >> 2) * 2.0f - 1.0f;
        for (int axis = 0; axis < 3; ++axis)
        {
            Vector3 normal;
            normal[axis] = sign[axis];
            // For a box of size 2 with a bevel of 0.25, corner 7 has its x vertex at (1, 0.75,
            // 0.75).
            AddVertex(mesh, sign * (half - bevel) + normal * bevel, normal);
        }
        AddTriangle(mesh, at(corner, 0), at(corner, 1), at(corner, 2));
    }
    // For each axis, builds the two faces across it and the four bevelled edges along it. For x,
    // the faces join corners 0, 2, 6, 4 and 1, 3, 7, 5, and each edge joins the vertices facing y
    // to those facing z.
    for (int axis = 0; axis < 3; ++axis)
    {
        const int uAxis = (axis + 1) % 3;
        const int vAxis = (axis + 2) % 3;
        const int along = 1 << axis;
        const int u = 1 << uAxis;
        const int v = 1 << vAxis;
        for (const int side : {0, along})
            AddQuad(mesh, at(side, axis), at(side + u, axis), at(side + u + v, axis), at(side + v, axis));
        for (const int edge : {0, u, v, u + v})
            AddQuad(mesh, at(edge, uAxis), at(edge, vAxis), at(edge + along, vAxis), at(edge + along, uAxis));
    }
    return mesh;
}

// Points to the right of the way from one point to the other: going up from (0, 0) to (0, 1) gives
// (1, 0). That is outward for an anticlockwise outline, and for a lathe profile that runs from
// bottom to top.
Vector2 OutwardNormal(Vector2 from, Vector2 to)
{
    return Normalized(Vector2(to.y - from.y, from.x - to.x));
}

// Turns the profile round the y axis, with x as radius and y as height. Each stretch joins two
// rings of vertices; neighbouring stretches share a ring where they should look smooth and have
// one each at a crease.
Mesh MakeLathe(const std::vector<Vector2>& profile, int sides)
{
    if (profile.size() < 2)
        throw std::invalid_argument("a lathe needs two points or more");

    Mesh mesh;
    const auto count = static_cast<uint32_t>(sides);
    const auto addRing = [&](Vector2 point, Vector2 normal)
    {
        for (int side = 0; side < sides; ++side)
        {
            // The half step puts a flat side, not a corner, towards +z: with 4 sides the first
            // corner is at 45 degrees.
            const float angle = 2 * Pi * (static_cast<float>(side) + 0.5f) / static_cast<float>(sides);
            const Vector3 out(std::sin(angle), 0, std::cos(angle));
            AddVertex(mesh, out * point.x + Axis3::Up * point.y, out * normal.x + Axis3::Up * normal.y);
        }
    };

    bool sharesRing = false;
    for (size_t index = 0; index + 1 < profile.size(); ++index)
    {
        const Vector2 normal = OutwardNormal(profile[index], profile[index + 1]);
        if (!sharesRing)
            addRing(profile[index], normal);
        const bool hasNext = index + 2 < profile.size();
        // The last stretch has no successor, so the zero vector makes the dot product 0 and the
        // ring keeps the stretch's own normal.
        const Vector2 next = hasNext ? OutwardNormal(profile[index + 1], profile[index + 2]) : Vector2();
        // A cylinder's 45 degree bevel gives 0.71 and is smoothed into its neighbours; its bare 90
        // degree edge gives 0 and stays sharp.
        sharesRing = glm::dot(normal, next) > SmoothCosine;
        addRing(profile[index + 1], sharesRing ? Normalized(normal + next) : normal);

        // The two newest rings always bound this stretch, whether the lower one was shared or
        // added just now.
        const uint32_t upper = static_cast<uint32_t>(mesh.vertices.size()) - count;
        const uint32_t lower = upper - count;
        for (uint32_t side = 0; side < count; ++side)
            AddQuad(mesh, lower + side, lower + (side + 1) % count, upper + (side + 1) % count, upper + side);
    }
    return mesh;
}

// Includes both ends of the arc. A point that all but repeats the last is skipped, since a stretch
// without length has no normal; so a bevel of 0 leaves a single corner, and two arcs can meet in
// one point.
void AddArc(std::vector<Vector2>& profile, Vector2 center, Vector2 radii, float fromDegrees, float toDegrees, int steps)
{
    for (int step = 0; step <= steps; ++step)
    {
        const float angle =
            glm::radians(Lerp(fromDegrees, toDegrees, static_cast<float>(step) / static_cast<float>(steps)));
        const Vector2 point = center + radii * Vector2(std::cos(angle), std::sin(angle));
        if (profile.empty() || glm::distance(profile.back(), point) > 0.0001f)
            profile.push_back(point);
    }
}

/// The profile of a round shape, as wide as the part's x.
std::vector<Vector2> ProfileOf(const ModelPart& part)
{
    // The profiles start low and end high, or go round anticlockwise for a torus, so that
    // OutwardNormal faces out.
    const float radius = part.size.x / 2;
    const float top = part.size.y / 2;
    std::vector<Vector2> profile;
    if (part.shape == PartShape::Cone)
        return {{0, -top}, {radius, -top}, {0, top}};
    if (part.shape == PartShape::Cylinder)
    {
        const float bevel = std::min({part.bevel, radius, top});
        profile.emplace_back(0, -top);
        AddArc(profile, {radius - bevel, bevel - top}, Vector2(bevel), -90, 0, 1);
        AddArc(profile, {radius - bevel, top - bevel}, Vector2(bevel), 0, 90, 1);
        profile.emplace_back(0, top);
    }
    else if (part.shape == PartShape::Torus)
        AddArc(profile, {radius - part.thickness / 2, 0}, Vector2(part.thickness / 2), -180, 180, 7);
    else
    {
        // A sphere's caps each take half the height and meet at y = 0. A capsule's are as high as
        // its radius, if there is room: 1 wide and 3 high, it has caps of 0.5 centred on y = -1
        // and 1.
        const float cap = part.shape == PartShape::Sphere ? top : std::min(radius, top);
        // A quarter as many steps as sides, rounded, keeps the facets about even: 12 sides give 3
        // steps to each cap.
        const int steps = std::max((part.sides + 2) / 4, 2);
        AddArc(profile, {0, cap - top}, {radius, cap}, -90, 0, steps);
        AddArc(profile, {0, top - cap}, {radius, cap}, 0, 90, steps);
    }
    return profile;
}

// Twice the signed area of the triangle, positive when it runs anticlockwise: (0, 0), (1, 0), (0,
// 1) gives 1.
float Turn(Vector2 a, Vector2 b, Vector2 c)
{
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

/// Cuts an anticlockwise outline into triangles, one ear at a time.
std::vector<glm::uvec3> Triangulate(const std::vector<Vector2>& outline)
{
    std::vector<uint32_t> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    std::vector<glm::uvec3> triangles;
    // Goes round the corners that remain until two are left, so an outline of n corners gives n -
    // 2 triangles.
    for (size_t at = 0, misses = 0; left.size() >= 3; at = (at + 1) % left.size())
    {
        const glm::uvec3 ear(left[(at + left.size() - 1) % left.size()], left[at], left[(at + 1) % left.size()]);
        const Vector2 a = outline[ear.x];
        const Vector2 b = outline[ear.y];
        const Vector2 c = outline[ear.z];
        const auto isInside = [&](uint32_t other)
        {
            const Vector2 p = outline[other];
            // Compares positions, not indices, so another corner at the same place as one of the
            // ear's does not block it.
            return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
        };
        // A corner on a straight line, or nearly, is cut at once. Any other must bulge outwards
        // and have no remaining corner inside its triangle.
        if (std::abs(Turn(a, b, c)) < 1e-7f || (Turn(a, b, c) > 0 && std::ranges::none_of(left, isInside)))
        {
            triangles.push_back(ear);
            // The next corner moves into this place and the loop then steps past it, which spreads
            // the cuts round the outline instead of fanning them from one corner.
            left.erase(left.begin() + static_cast<ptrdiff_t>(at));
            misses = 0;
        }
        else if (++misses > left.size())
            throw std::invalid_argument("an outline crosses itself");
    }
    return triangles;
}

Mesh MakeExtrusion(const ModelPart& part)
{
    const size_t count = part.points.size();
    if (count < 3)
        throw std::invalid_argument("an outline needs three points or more");

    std::vector<Vector2> outline;
    float area = 0;
    for (size_t index = 0; index < count; ++index)
    {
        outline.push_back(part.points[index] * Vector2(part.size));
        // Sums to twice the signed area, which is negative for a clockwise outline. Both
        // Triangulate and OutwardNormal need it anticlockwise.
        area += Turn({}, part.points[index], part.points[(index + 1) % count]);
    }
    if (area < 0)
        std::ranges::reverse(outline);

    std::vector<Vector2> inset;
    for (size_t index = 0; index < count; ++index)
    {
        const Vector2 before = OutwardNormal(outline[(index + count - 1) % count], outline[index]);
        const Vector2 after = OutwardNormal(outline[index], outline[(index + 1) % count]);
        // Moves the corner so that both its edges shift inwards by the bevel: with a bevel of 0.1,
        // a square corner moves 0.1 along each axis. The floor of 0.3 stops a sharp spike from
        // being moved without limit.
        inset.push_back(outline[index] - (before + after) * part.bevel / std::max(1 + glm::dot(before, after), 0.3f));
    }

    Mesh mesh;
    // Each wall has four vertices of its own, so that it is shaded flat and its edges stay sharp.
    const auto addWall = [&](Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector3 normal)
    {
        const uint32_t first = AddVertex(mesh, a, normal);
        for (const Vector3& corner : {b, c, d})
            AddVertex(mesh, corner, normal);
        AddQuad(mesh, first, first + 1, first + 2, first + 3);
    };
    const float face = part.thickness * part.size.z / 2;
    // The wall spans -rim to rim and the bevel goes on from there to the face. A bevel deeper than
    // the face leaves no wall, and AddTriangle drops its triangles.
    const float rim = std::max(face - part.bevel, 0.0f);
    for (const float side : {-1.0f, 1.0f})
    {
        const auto first = static_cast<uint32_t>(mesh.vertices.size());
        for (const Vector2& point : inset)
            AddVertex(mesh, {point, face * side}, {0, 0, side});
        // The inset has the outline's corners in the same order, so triangles cut from the outline
        // fit it by index.
        for (const glm::uvec3& triangle : Triangulate(outline))
            AddTriangle(mesh, first + triangle.x, first + triangle.y, first + triangle.z);
    }
    for (size_t from = 0; from < count; ++from)
    {
        const size_t to = (from + 1) % count;
        const Vector2 out = OutwardNormal(outline[from], outline[to]);
        addWall({outline[from], -rim}, {outline[to], -rim}, {outline[to], rim}, {outline[from], rim}, {out, 0});
        // Without a bevel the strips have no area, and their normal would be a zero vector.
        if (part.bevel <= 0)
            continue;
        for (const float side : {-1.0f, 1.0f})
        {
            // The strip goes in by the bevel while it rises by face - rim, so its normal has those
            // two lengths swapped.
            addWall({outline[from], rim * side}, {outline[to], rim * side}, {inset[to], face * side},
                    {inset[from], face * side}, Normalized(Vector3(out * (face - rim), part.bevel * side)));
        }
    }
    return mesh;
}

/// One flat face, its corners listed anticlockwise from above or outside.
void AddFace(Mesh& mesh, const std::array<Vector3, 3>& corners, const std::array<Color, 3>& colors)
{
    // An outline's y becomes the land's z, which reverses the usual order of the cross product:
    // (0, 0, 0), (1, 0, 0), (0, 0, 1) must give (0, 1, 0), which is up.
    const Vector3 normal = Normalized(glm::cross(corners[2] - corners[0], corners[1] - corners[0]));
    const auto first = static_cast<uint32_t>(mesh.vertices.size());
    for (size_t corner = 0; corner < corners.size(); ++corner)
        mesh.vertices[AddVertex(mesh, corners[corner], normal)].color = ToBytes(colors[corner]);
    AddTriangle(mesh, first, first + 1, first + 2);
}

/// The ring of a band. It leans away from the middle, so that a wide one does not fold over in a bay.
std::vector<Vector3> RingOf(const Outline& outline, const Slope::Band& band, RandomGenerator& random)
{
    const std::vector<Vector2>& edge = outline.Edge();
    const Vector2 middle = (outline.Min() + outline.Max()) * 0.5f;
    std::vector<Vector3> ring;
    for (size_t index = 0; index < edge.size(); ++index)
    {
        const Vector2 normal =
            OutwardNormal(edge[(index + edge.size() - 1) % edge.size()], edge[(index + 1) % edge.size()]);
        const Vector2 out = Normalized(normal + Normalized(edge[index] - middle) * 0.8f);
        // With an out of 2 and a rough of 0.5, the point lands 1.5 to 2.5 from the edge. There is
        // one point for each corner of the edge, so rings match by index.
        const Vector2 point = edge[index] + out * (band.out + random.Range(-band.rough, band.rough));
        ring.emplace_back(point.x, band.y + random.Range(-band.rough, band.rough) * 0.6f, point.y);
    }
    return ring;
}

/// The flat top, if the part has a colour, and the bands round it.
Mesh MakeLand(const ModelPart& part)
{
    Mesh mesh;
    // Seeded by the number of corners, not by the time, so that the same part gets the same
    // roughness at each build.
    RandomGenerator random(part.outline->Edge().size());
    std::vector<Vector3> inner = RingOf(*part.outline, {}, random);
    if (const std::optional<Color> top = part.color)
    {
        for (const glm::uvec3& triangle : Triangulate(part.outline->Edge()))
            AddFace(mesh, {inner[triangle.x], inner[triangle.y], inner[triangle.z]}, {*top, *top, *top});
    }
    if (part.slope == nullptr)
        return mesh;

    // Bands are listed from the inside out, and each one's distance counts from the outline's
    // edge, not from the band before.
    for (const Slope::Band& band : part.slope->bands)
    {
        std::vector<Vector3> outer = RingOf(*part.outline, band, random);
        const Color end = band.endColor.value_or(band.color);
        // A band that is clear at both ends adds no faces but still moves the inner ring outwards,
        // which leaves a gap.
        for (size_t from = 0; from < inner.size() && (band.color.a > 0 || end.a > 0); ++from)
        {
            const size_t to = (from + 1) % inner.size();
            AddFace(mesh, {inner[from], outer[from], outer[to]}, {band.color, end, end});
            AddFace(mesh, {inner[from], outer[to], inner[to]}, {band.color, end, band.color});
        }
        // The next band starts from these very points; drawing them anew would give other random
        // offsets and open cracks.
        inner = std::move(outer);
    }
    return mesh;
}

Mesh Scaled(Mesh mesh, Vector3 scale)
{
    for (MeshVertex& vertex : mesh.vertices)
    {
        vertex.position *= scale;
        // Normals divide where positions multiply, to stay at right angles to the stretched
        // surface: stretched to twice its x, a slope facing (1, 1, 0) faces (0.5, 1, 0) before
        // normalizing.
        vertex.normal = Normalized(vertex.normal / scale);
    }
    return mesh;
}

Mesh MakeShape(const ModelPart& part)
{
    if (part.model != nullptr)
    {
        // A mesh without triangles is taken for one that is still being built, reached again
        // through its own parts.
        if (part.model->GetMesh().indices.empty())
            throw std::invalid_argument("a model includes itself");
        return Scaled(part.model->GetMesh(), part.size);
    }
    switch (part.shape)
    {
    case PartShape::Box:
        // Boxes and extrusions apply the size themselves, so their bevels stay even instead of
        // being stretched with the shape.
        return MakeBox(part.size, part.bevel);
    case PartShape::Extrude:
        return MakeExtrusion(part);
    case PartShape::Land:
        return Scaled(MakeLand(part), part.size);
    case PartShape::Lathe:
        return Scaled(MakeLathe(part.points, part.sides), part.size);
    default:
        // The profile already has the part's x and y, so only the depth is left: a size of (2, 1,
        // 1) halves z and makes the round shape oval.
        return Scaled(MakeLathe(ProfileOf(part), part.sides), {1, 1, part.size.z / part.size.x});
    }
}

/// Tapers and paints, both of which go by height.
void Dress(Mesh& mesh, const ModelPart& part)
{
    Bounds bounds;
    for (const MeshVertex& vertex : mesh.vertices)
        bounds.Include(vertex.position);

    const bool isLand = part.shape == PartShape::Land; // which comes painted
    const Color bottom = isLand ? Color() : part.color.value_or(Color());
    // How much the scale changes for each unit of height: a taper of 0.5 over a height of 2 gives
    // -0.25.
    const Vector2 slope = (part.taper - 1.0f) / std::max(bounds.Size().y, SmallestScale);
    for (MeshVertex& vertex : mesh.vertices)
    {
        const float height = InverseLerp(bounds.min.y, bounds.max.y, vertex.position.y);
        const Vector2 scale = glm::max(Lerp(Vector2(1), part.taper, height), SmallestScale);
        const Vector2 across(vertex.position.x, vertex.position.z);
        const Vector2 normal = Vector2(vertex.normal.x, vertex.normal.z) / scale;
        // The scale varies with height, so a tapered side also tilts. At the foot of that example,
        // a normal of (1, 0, 0) at x = 1 gains 0.25 in y and leans up.
        vertex.normal = Normalized(Vector3(normal.x, vertex.normal.y - glm::dot(normal, across * slope), normal.y));
        vertex.position *= Vector3(scale.x, 1, scale.y);

        const auto paint = ToBytes(Lerp(bottom, part.topColor.value_or(bottom), height));
        for (size_t channel = 0; channel < paint.size(); ++channel)
        {
            // An included model or land keeps its own colours and is tinted by the paint: 128 over
            // 200 gives 100. Other shapes take the paint as it is.
            const int under = part.model != nullptr || isLand ? vertex.color[channel] : 255;
            vertex.color[channel] = static_cast<uint8_t>(paint[channel] * under / 255);
        }
        // The larger one wins, so a part without glow does not put out the lights of a model it
        // includes.
        vertex.glow = std::max(vertex.glow, ToByte(part.glow));
    }
}

// Gives each triangle three vertices of its own, all with the face's normal. It must follow Dress,
// which moves the vertices, and it relies on the winding set by AddTriangle to point outwards.
void Facet(Mesh& mesh)
{
    std::vector<MeshVertex> vertices;
    for (size_t first = 0; first < mesh.indices.size(); first += 3)
    {
        const auto corner = [&](size_t index) -> MeshVertex& { return mesh.vertices[mesh.indices[first + index]]; };
        const Vector3 face =
            glm::cross(corner(1).position - corner(0).position, corner(2).position - corner(0).position);
        for (size_t index = 0; index < 3; ++index)
            vertices.emplace_back(corner(index)).normal = face / std::max(glm::length(face), 1e-12f);
    }
    mesh.vertices = std::move(vertices);
    std::iota(mesh.indices.begin(), mesh.indices.end(), 0);
}

// Swaps the first "Left" or "Right", so LeftArm becomes RightArm. A name with neither is kept, and
// both halves then hang on the same bone.
std::string MirroredName(std::string name)
{
    if (const size_t left = name.find("Left"); left != std::string::npos)
        return name.replace(left, 4, "Right");
    if (const size_t right = name.find("Right"); right != std::string::npos)
        return name.replace(right, 5, "Left");
    return name;
}

uint8_t BoneIndex(Mesh& mesh, const std::string& name)
{
    // An unknown name gives the size of the list, which is the index it gets when it is added
    // below.
    const auto index = static_cast<size_t>(std::ranges::find(mesh.bones, name, &Mesh::Bone::name) - mesh.bones.begin());
    if (index == MaxBones)
        throw std::invalid_argument("a model has too many bones");
    if (index == mesh.bones.size())
        mesh.bones.push_back({name});
    return static_cast<uint8_t>(index);
}

void Merge(Mesh& mesh, const Mesh& shape, const std::string& bone, Vector3 position, Quaternion rotation, bool mirrored)
{
    // Applied after turning and placing, so the copy is mirrored across the whole model's x = 0,
    // not the part's own middle.
    const Vector3 flip(mirrored ? -1 : 1, 1, 1);
    const auto first = static_cast<uint32_t>(mesh.vertices.size());
    for (MeshVertex vertex : shape.vertices)
    {
        // Vertices of an included model keep the bones that it names; the rest go to the part's
        // bone. The empty check must come first, as plain shapes have no bones to index.
        const bool keepsBone = !shape.bones.empty() && !shape.bones[vertex.bone].name.empty();
        const std::string& name = keepsBone ? shape.bones[vertex.bone].name : bone;
        vertex.bone = BoneIndex(mesh, mirrored ? MirroredName(name) : name);
        vertex.position = (position + rotation * vertex.position) * flip;
        vertex.normal = (rotation * vertex.normal) * flip;
        mesh.bones[vertex.bone].bounds.Include(vertex.position);
        mesh.isTranslucent = mesh.isTranslucent || vertex.color[3] < 255;
        mesh.vertices.push_back(vertex);
    }
    for (size_t at = 0; at < shape.indices.size(); at += 3)
        AddTriangle(mesh, first + shape.indices[at], first + shape.indices[at + 1], first + shape.indices[at + 2]);
}

/// Strews copies over the part's outline, each turned and sized a little differently. Of several spots drawn for a
/// copy, the one farthest from the others is taken.
void Scatter(Mesh& mesh, const Mesh& shape, const ModelPart& part)
{
    constexpr int Draws = 16;
    const Outline& area = *part.outline;
    // Seeded by the size of the mesh so far, so a rebuild strews alike, while parts added at
    // different sizes get different seeds.
    RandomGenerator random(mesh.indices.size());
    std::vector<Vector2> taken;
    for (int copy = 0; copy < part.scatter; ++copy)
    {
        std::optional<Vector2> best;
        float bestRoom = 0;
        for (int draw = 0; draw < Draws; ++draw)
        {
            const Vector2 spot{random.Range(area.Min().x, area.Max().x), random.Range(area.Min().y, area.Max().y)};
            // With nothing placed yet the room is infinite, so the first spot that fits is taken
            // and no later draw can beat it.
            float room = INFINITY;
            for (const Vector2& other : taken)
                room = std::min(room, glm::distance(spot, other));
            const auto covers = [&](const Outline* outline) { return outline->Contains(spot); };
            if (room > bestRoom && covers(&area) && std::ranges::none_of(part.avoid, covers))
            {
                best = spot;
                bestRoom = room;
            }
        }
        // No draw fell inside the area and clear of the outlines to avoid, so there may be fewer
        // copies than asked for.
        if (!best)
            continue;
        taken.push_back(*best);
        const Quaternion turn = AngleAxis(random.Range(0.0f, 360.0f), Axis3::Up);
        Merge(mesh, Scaled(shape, Vector3(random.Range(0.75f, 1.2f))), part.bone,
              part.position + Vector3(best->x, 0, best->y), turn * part.rotation, false);
    }
}

} // namespace

// The shape is made once and then copied, and Merge sets the bones, their bounds and the
// translucency. A scattered part ignores repeat, step, turn and mirror.
void AddPart(Mesh& mesh, const ModelPart& part)
{
    Mesh shape = MakeShape(part);
    Dress(shape, part);
    if (part.faceted)
        Facet(shape);
    if (part.scatter > 0)
    {
        Scatter(mesh, shape, part);
        return;
    }

    Quaternion turn;
    for (int copy = 0; copy < part.repeat; ++copy, turn = part.turn * turn)
    {
        // The turn swings the position round the model's origin, while the step adds up unturned.
        // A quarter turn about y with a step of 0.2 upwards makes a winding stair, whose third
        // copy is half way round and 0.4 higher.
        const Vector3 position = turn * part.position + part.step * static_cast<float>(copy);
        Merge(mesh, shape, part.bone, position, turn * part.rotation, false);
        if (part.mirror)
            Merge(mesh, shape, part.bone, position, turn * part.rotation, true);
    }
}

} // namespace Engine
