#pragma once

#include "Engine/Content/Asset.h"
#include "Engine/Rendering/Mesh.h"

#include <optional>

namespace Engine
{

class Model;
class Outline;
class Slope;

enum class PartShape
{
    Box,
    Sphere,
    Capsule,
    Cylinder,
    Cone,
    Lathe,
    Torus,
    Extrude,
    Land
};

/// One primitive of a model; `docs/content/models.md` explains the fields.
struct ModelPart
{
    static void Describe(Type<ModelPart>& type);

    PartShape shape = PartShape::Box;
    const Model* model = nullptr;
    std::string bone;
    Vector3 position;
    Quaternion rotation;
    Vector3 size{1, 1, 1};
    std::optional<Color> color;
    std::optional<Color> topColor;
    float glow = 0;
    float bevel = 0;
    Vector2 taper{1, 1};
    float thickness = 0.1f;
    std::vector<Vector2> points;
    int sides = 10;
    bool faceted = false;
    bool mirror = false;
    int repeat = 1;
    Vector3 step;
    Quaternion turn;

    const Outline* outline = nullptr;
    const Slope* slope = nullptr;
    int scatter = 0;
    std::vector<const Outline*> avoid;
};

/// A list of primitives under `content/models/`, merged into one mesh.
class Model : public Asset
{
public:
    static void Describe(Type<Model>& type);

    const Mesh& GetMesh() const { return _mesh; }

private:
    void OnLoaded() override;

    std::vector<ModelPart> _parts;
    Mesh _mesh;
};

/// What a renderer does to all the colours of its model. It lives under `content/materials/`.
class Material : public Asset
{
public:
    static void Describe(Type<Material>& type);

    Color color;
    Color emission{0, 0, 0, 1};
    float monochrome = 0;
    float whiteness = 0;
};

} // namespace Engine
