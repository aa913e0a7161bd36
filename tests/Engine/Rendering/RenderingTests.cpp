/*
 * Checks the geometry that model parts turn into, the binding of bones, the camera's projection
 * and the rasterising of sprites, all without drawing a frame. Tests write small content files
 * into the test world, load them through the content library and compare the result with values
 * worked out by hand.
 */
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Rendering/Screen.h"
#include "Engine/Rendering/Sprite.h"
#include "Support/TestWorld.h"

#include <gmock/gmock.h>

namespace
{

// The name is both the file that is written and the key it is loaded by, so a model can refer to
// itself or be loaded again later.
const Mesh& MeshOf(const TestWorld& world, const std::string& name, const std::string& parts)
{
    world.Content().Write("models/" + name + ".yaml", "!Model\nparts: [" + parts + "]");
    return GetSystem<ContentLibrary>().Load<Model>(name).GetMesh();
}

/// Comes out wrong when a face is missing or wound inside out.
float VolumeOf(const Mesh& mesh)
{
    // Each triangle spans a tetrahedron with the origin, whose signed volume is a · (b × c) / 6.
    // In a closed mesh the parts outside cancel out, wherever it lies, so a box of 1 by 2 by 3
    // gives 6. The index count must be a multiple of three.
    float volume = 0;
    for (size_t first = 0; first < mesh.indices.size(); first += 3)
    {
        const auto corner = [&](size_t index) { return mesh.vertices[mesh.indices[first + index]].position; };
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

TEST(Models, EveryShapeIsClosedAndFacesOutward)
{
    // Expected volumes follow from the formulas: the capsule is a sphere of radius 1 and a
    // cylinder of height 1, 4π/3 + π = 7π/3, and the mirrored and repeated unit cube counts four
    // times. With 48 sides an inscribed polygon has about 0.3 percent less area than its circle,
    // which the tolerance of one percent allows.
    const std::vector<std::pair<std::string, float>> cases{
        {"size: [1, 2, 3]", 6},
        {"size: 2, bevel: 0.1", 7.885f},
        {"size: 2, taper: 0", 8.0f / 3},
        {"position: [3, 1, 0], mirror: true, repeat: 2, step: [0, 2, 0]", 4},
        {"shape: Sphere, size: [2, 4, 2], sides: 48, faceted: true", 8 * Pi / 3},
        {"shape: Capsule, size: [2, 3, 2], sides: 48", 7 * Pi / 3},
        {"shape: Cylinder, size: [2, 1, 4], sides: 48", 2 * Pi},
        {"shape: Cone, size: [2, 3, 2], sides: 48", Pi},
        {"shape: Extrude, thickness: 2, points: [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0], [1, 0]]", 6},
    };
    TestWorld world;
    int number = 0;
    for (const auto& [part, volume] : cases)
        EXPECT_NEAR(VolumeOf(MeshOf(world, std::to_string(++number), "{" + part + "}")), volume, volume / 100) << part;
}

TEST(Models, BrokenPartsAreContentErrors)
{
    TestWorld world;
    EXPECT_THROW(MeshOf(world, "Flat", "{size: [1, 0, 1]}"), ContentError);
    EXPECT_THROW(MeshOf(world, "Line", "{shape: Extrude, points: [[0, 0], [1, 1]]}"), ContentError);
    // The model names itself as its part and has to end in an error instead of an endless load.
    EXPECT_THROW(MeshOf(world, "Loop", "{model: Loop}"), ContentError);
}

TEST(Models, BonesAreFoundByNameAndAgainAfterASwap)
{
    TestWorld world;
    MeshOf(world, "Hands", "{bone: LeftHand, mirror: true}");
    MeshOf(world, "Hat", "{bone: Head}");
    world.Load(R"(
- name: Body
  SkinnedMeshRenderer: {model: Hands}
  children: [{name: Head}, {name: RightHand}, {name: LeftHand}]
)");
    auto& skin = world.Find<SkinnedMeshRenderer>("Body");
    const auto bone = [&](std::string_view name) { return &world.Find(name).GetTransform(); };
    // The order is that of the model, the given bone before its mirrored twin, although the
    // children are listed the other way round.
    EXPECT_THAT(skin.Bones(), testing::ElementsAre(bone("LeftHand"), bone("RightHand")));
    skin.SetSharedMesh(&GetSystem<ContentLibrary>().Load<Model>("Hat"));
    EXPECT_THAT(skin.Bones(), testing::ElementsAre(bone("Head")));
}

TEST(Projection, PointsAgreeWithTheProjectionBetweenSideBars)
{
    TestWorld world;
    GetSystem<Screen>().SetWindowSize(1000, 960);
    // A picture of 9 to 16 is 540 wide at a height of 960, which leaves bars of (1000 - 540) / 2 =
    // 230. Window coordinates run down and screen coordinates up, so the bottom of the window is y
    // = 0.
    EXPECT_EQ(GetSystem<Screen>().FromWindow({230, 960}), Vector2(0, 0));

    const Vector3 point(3, 4, 2);
    for (const bool orthographic : {true, false})
    {
        world.Load(
            fmt::format("- {{name: Eye, position: [1, 5, -20], rotation: [8, 10, 0], Camera: {{orthographic: {}}}}}",
                        orthographic));
        const Camera& camera = *Camera::Main();
        const Vector4 clip = camera.ViewProjection() * Vector4(point, 1);
        const Vector2 screen = Vector2(camera.WorldToViewportPoint(point)) * camera.PixelSize();
        // Clip coordinates from -1 to 1 are moved to 0 to 2 and multiplied by half the picture,
        // 270 by 480. Dividing by w matters for the perspective camera.
        EXPECT_LT(glm::distance(screen, (Vector2(clip) / clip.w + 1.0f) * Vector2(270, 480)), 0.01f);
    }
}

TEST(Sprites, GiveTheirSizeBorderAndAlphaAndAreRasterisedOnceASize)
{
    TestWorld world;
    world.Content().Write("sprites/Top.svg", R"(<svg stroke-width="3" viewBox="0 0 80 40" data-border="1 2 3 4">
        <rect width="80" height="20"/></svg>)");
    const auto& sprite = GetSystem<ContentLibrary>().Load<Sprite>("Top");
    EXPECT_EQ(sprite.Size(), Vector2(80, 40));
    EXPECT_EQ(sprite.Border(), Vector4(1, 2, 3, 4));
    // Heights count from the bottom here, whereas an SVG counts from the top: 0.8 falls in the
    // filled upper half and 0.2 in the empty one.
    EXPECT_EQ(sprite.AlphaAt({0.5f, 0.8f}), 1);
    EXPECT_EQ(sprite.AlphaAt({0.5f, 0.2f}), 0);

    // The 80 units of width take 160 pixels at a scale of 2. A request for 1.9 has to come back
    // with the same region instead of a second raster.
    EXPECT_FLOAT_EQ(sprite.Region(2.0f).uv.Size().x * Atlas::PageSize, 160);
    EXPECT_EQ(sprite.Region(1.9f).uv, sprite.Region(2.0f).uv);
}

TEST(Sprites, AreOpaqueOnlyWhereNothingShowsThrough)
{
    TestWorld world;
    // Each failing case misses by little: one row left empty, an opacity just under full, or
    // corners that a circle does not reach.
    const std::vector<std::pair<std::string, bool>> cases{
        {R"(<rect width="20" height="20"/>)", true},
        {R"(<rect width="20" height="19"/>)", false},
        {R"(<rect width="20" height="20" fill-opacity="0.99"/>)", false},
        {R"(<circle cx="10" cy="10" r="10"/>)", false},
    };
    for (size_t index = 0; index < cases.size(); ++index)
    {
        const auto& [shape, isOpaque] = cases[index];
        const std::string name = fmt::format("Shape{}", index);
        world.Content().Write(fmt::format("sprites/{}.svg", name),
                              R"(<svg width="20" height="20">)" + shape + "</svg>");
        EXPECT_EQ(GetSystem<ContentLibrary>().Load<Sprite>(name).Region(1.0f).isOpaque, isOpaque) << shape;
    }
}

} // namespace
