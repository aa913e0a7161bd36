/*
 * Draws a whole frame with OpenGL: first each camera that has a target, into its picture, then the
 * main view and the overlay on a canvas that is copied to the window. Models are drawn straight
 * from the gathered items, while sky, shadows, unlit renderers and event handlers go through a
 * draw list that is flushed in batches. Model drawing and flushing each set the depth and culling
 * state they need, as they alternate within a view. The caches, streams and lists are shared by
 * all views of the frame.
 */
#include "Engine/Rendering/FrameRenderer.h"

#include "Engine/Content/ContentLibrary.h"
#include "Engine/Content/Reader.h"
#include "Engine/Core/Application.h"
#include "Engine/Rendering/Graphics.h"
#include "Engine/Rendering/Lighting.h"
#include "Engine/Rendering/Private/Gl.h"
#include "Engine/Rendering/Private/Visibility.h"
#include "Engine/Rendering/Screen.h"
#include "Engine/Scene/GameObject.h"

#include <SDL_image.h>
#include <glm/ext/matrix_clip_space.hpp>

namespace Engine
{

namespace
{

/// The length of `rows` in model.vert: the largest uniform block that every ES 3 device has.
constexpr size_t InstanceRows = 1024;

Color PaletteColor(std::string_view name)
{
    return Reader(GetSystem<ContentLibrary>()).ReadColor(ContentNode().WithText(name));
}

} // namespace

class FrameRenderer::Passes : public Object
{
public:
    FrameStats DrawFrame(const std::function<glm::ivec2()>& drawableSize);

private:
    using Items = std::span<const Visibility::Item>;

    const Lighting& LightingFor(const Camera& camera) const;
    /// Whether the sky will paint every pixel that no opaque model does, which leaves nothing of the clear colour.
    bool CoversWithSky(const Camera& camera) const;
    void DrawView(const Camera& camera);
    void DrawModels(Items items);
    void DrawInstances(Items items);
    void DrawSky(const Lighting& lighting);
    void AddShadows(const Camera& camera, const Lighting& lighting);
    void SetLight(const Camera& camera, const Lighting& lighting) const;
    /// Draws and empties the list.
    void Flush(DrawList& list, const Matrix4& projection);
    void Count(size_t indices);

    Gl::Program _modelProgram{"model", "model"};
    Gl::Program _plainProgram{"flat", "plain"};
    Gl::Program _texturedProgram{"flat", "textured"};
    Gl::Buffer _instanceBuffer;
    Gl::Geometry _stream;
    Gl::Cache _cache;
    Visibility _visibility;
    DrawList _list;
    DrawList _overlay;
    bool _overlayCovered = false; ///< In the last frame.
    std::array<Vector4, InstanceRows> _rows;
    Lighting _neutralLighting;
    // Read once, when the passes are built, so the content library must be available by then.
    Color _blank = PaletteColor("ink");
    FrameStats _stats;
};

FrameStats FrameRenderer::Passes::DrawFrame(const std::function<glm::ivec2()>& drawableSize)
{
    auto& graphics = GetSystem<Graphics>();
    const auto& screen = GetSystem<Screen>();
    _stats = {};
    GetSystem<Atlas>().Trim();
    _cache.Sweep();
    graphics.OnBeforeDraw.Invoke();
    // List colours are premultiplied, so they are added whole while what lies behind dims by their
    // alpha. An alpha of 0 therefore only adds light.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Equality must pass: the second draw of a faded model meets the depths its first one wrote,
    // and the sky lies exactly on the far plane.
    glDepthFunc(GL_LEQUAL);

    // Pictures for the UI start out transparent; the screen gets its own colour below.
    glClearColor(0, 0, 0, 0);
    graphics.cameras.ForEach(
        [&](const Camera& camera)
        {
            if (!camera.HasTarget())
                return;
            const Gl::Canvas& canvas = _cache.CanvasOf(camera.Target(), camera.PixelSize());
            canvas.Begin();
            DrawView(camera);
            canvas.Resolve();
        });

    // While the overlay covers the screen it is laid out first, so that the view that it hides need not be drawn.
    // Otherwise it comes after the view, so that sprites reach the atlas in the order they always have: where one
    // lies there shows, faintly, in how it is filtered.
    const auto layOutOverlay = [&]
    {
        _overlay.SetCoverArea(Rect{{0, 0}, screen.Size()});
        Guarded(nullptr, [&] { graphics.OnDrawOverlay.Invoke(_overlay); });
    };
    // The last frame serves as the guess for this one. When a covering overlay first appears, the
    // view is still drawn beneath it once and left out from the next frame on. When it goes away,
    // the check below finds no cover and draws the view after all.
    const bool overlayFirst = std::exchange(_overlayCovered, false);
    if (overlayFirst)
        layOutOverlay();

    glClearColor(_blank.r, _blank.g, _blank.b, 1);
    const Gl::Canvas& canvas = _cache.CanvasOf(*this, screen.Size());
    const Camera* camera = Camera::Main();
    if (overlayFirst && _overlay.IsCovering())
        canvas.DrawOnPicture();
    else
    {
        // Without a camera, or with a sky that is missing or partly transparent, the blank colour
        // can show through.
        canvas.Begin(camera == nullptr || !CoversWithSky(*camera));
        if (camera != nullptr)
            DrawView(*camera);
        canvas.Resolve();
    }
    if (!overlayFirst)
        layOutOverlay();
    _overlayCovered = _overlay.IsCovering();

    // Sprites and glyphs have soft edges of their own, so the overlay is spared the cost of multisampling.
    Flush(_overlay, glm::orthoLH_NO(0.0f, screen.Size().x, 0.0f, screen.Size().y, -1000.0f, 1000.0f));
    // Asked this late, as the window may have grown since the frame began and left more than side bars to clear.
    canvas.CopyToWindow(screen.SideBarWidth(), drawableSize ? drawableSize() : screen.WindowSize());
    return _stats;
}

const Lighting& FrameRenderer::Passes::LightingFor(const Camera& camera) const
{
    // The camera's own lighting wins, then the last one in the list that belongs to no camera,
    // then the neutral one. Lighting on another camera is passed over, so that it does not reach
    // this view.
    if (const auto* own = camera.GetComponent<Lighting>())
        return *own;
    const Lighting* latest = &_neutralLighting;
    GetSystem<Graphics>().lightings.ForEach(
        [&](const Lighting& lighting)
        {
            if (lighting.GetComponent<Camera>() == nullptr)
                latest = &lighting;
        });
    return *latest;
}

bool FrameRenderer::Passes::CoversWithSky(const Camera& camera) const
{
    const std::vector<Color>& sky = LightingFor(camera).sky;
    // DrawView gives a camera with a target no sky, so such a view is never covered. Blends
    // between opaque bands are opaque as well.
    return !camera.HasTarget() && !sky.empty() &&
           std::ranges::all_of(sky, [](const Color& band) { return band.a >= 1; });
}

void FrameRenderer::Passes::DrawView(const Camera& camera)
{
    auto& graphics = GetSystem<Graphics>();
    const Lighting& lighting = LightingFor(camera);
    // Must come first, as the model lists, the unlit items and the shadow test below all read what
    // it gathers for this camera.
    _visibility.Gather(camera);
    SetLight(camera, lighting);

    glDisable(GL_BLEND);
    // The sky follows the opaque models, so that it is painted only where they left the far depth,
    // and precedes the translucent ones, which blend over it.
    DrawModels(_visibility.Opaque());
    if (!camera.HasTarget())
        DrawSky(lighting);
    // Flushing the sky turns this on too, but a view with a target or an empty sky does not get
    // that far.
    glEnable(GL_BLEND);
    DrawModels(_visibility.Translucent());

    AddShadows(camera, lighting);
    for (const Visibility::Item& item : _visibility.Unlit())
        Guarded(item.renderer, [&] { item.renderer->Draw(camera, _list); });
    Guarded(&camera, [&] { graphics.OnDrawWorld.Invoke(camera, _list); });
    // A handler of the world event may have turned the test off for its own shapes.
    _list.SetDepthTest(true);
    Guarded(&camera, [&] { graphics.OnDrawWorldUI.Invoke(camera, _list); });
    Flush(_list, camera.ViewProjection());
}

void FrameRenderer::Passes::SetLight(const Camera& camera, const Lighting& lighting) const
{
    // Uniforms stay with their program, so setting them once for a view serves both calls of
    // DrawModels, even though the sky uses another program between them.
    _modelProgram.Use();
    _modelProgram.Set("viewProjection", camera.ViewProjection());
    _modelProgram.Set("forward", Vector4(camera.GetTransform().Forward(), 0));
    _modelProgram.Set("toLight", Vector4(-Normalized(lighting.direction), 0));
    _modelProgram.Set("light", lighting.light);
    _modelProgram.Set("shade", lighting.shade);
    _modelProgram.Set("rim", lighting.rim);
}

void FrameRenderer::Passes::DrawModels(Items items)
{
    _modelProgram.Use();
    // Set at each call, because a flush turns culling and depth writes off.
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glDepthMask(GL_TRUE);
    while (!items.empty())
    {
        const Visibility::Item& first = items.front();
        // An instance takes 3 rows and 3 more for each bone. With 20 bones that is 63 rows, so
        // 1024 / 63 = 16 instances fit into one draw.
        const size_t capacity = std::min(items.size(), InstanceRows / (3 + 3 * first.mesh->bones.size()));
        size_t count = 1;
        // Only neighbours are merged, which keeps the order of the items: meshes A, A, B, A make
        // three draws. Mirrored items are kept apart because the winding is set for a whole draw.
        while (count < capacity && items[count].mesh == first.mesh && items[count].isMirrored == first.isMirrored)
            ++count;
        DrawInstances(items.first(count));
        items = items.subspan(count);
    }
}

void FrameRenderer::Passes::DrawInstances(Items items)
{
    const Mesh& mesh = *items.front().mesh;
    size_t used = 0;
    for (const Visibility::Item& item : items)
    {
        const auto& [color, emission, monochrome, whiteness] = item.properties;
        // The order of these rows is the layout that the model shader reads: colour, emission, the
        // two factors, then the matrices.
        _rows[used++] = {color.r, color.g, color.b, color.a};
        _rows[used++] = {emission.r, emission.g, emission.b, 0};
        _rows[used++] = {monochrome, whiteness, 0, 0};
        for (const Matrix4& matrix : _visibility.MatricesOf(item))
        {
            // GLM indexes a matrix by column, so it is transposed to give rows. The fourth row of
            // an affine matrix is (0, 0, 0, 1) and need not be sent.
            const Matrix4 transposed = glm::transpose(matrix);
            for (int row = 0; row < 3; ++row)
                _rows[used++] = transposed[row];
        }
    }
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, _instanceBuffer);
    // The whole array is sent even when few rows are used, as the buffer has to be as large as the
    // shader's block. Fresh storage for each draw leaves the data of earlier draws intact.
    glBufferData(GL_UNIFORM_BUFFER, sizeof(_rows), _rows.data(), GL_STREAM_DRAW);
    _modelProgram.Set("boneCount", Vector4(static_cast<float>(mesh.bones.size())));
    _cache.GeometryOf(mesh).Bind();
    // Mirroring reverses the winding of the triangles; without this switch, culling would remove
    // the outer faces.
    glFrontFace(items.front().isMirrored ? GL_CCW : GL_CW);

    // Runs twice for a faded group, and both runs count in the statistics.
    const auto draw = [&]
    {
        glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(mesh.indices.size()), GL_UNSIGNED_INT, nullptr,
                                static_cast<GLsizei>(items.size()));
        Count(mesh.indices.size() * items.size());
    };
    // The first item speaks for the group, as opaque and translucent models come in separate
    // lists.
    if (items.front().properties.color.a < 1)
    {
        // Depth first, so that a faded model shows its outer surface and not the parts inside it.
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        draw();
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    }
    draw();
}

void FrameRenderer::Passes::DrawSky(const Lighting& lighting)
{
    const std::vector<Color>& sky = lighting.sky;
    if (sky.empty())
        return;
    // Each band runs from one colour to the next, so three colours make two bands, from 1 to 0 and
    // from 0 to -1. A single colour still gets one band, blended with itself.
    const size_t bands = std::max<size_t>(sky.size() - 1, 1);
    const float height = 2 / static_cast<float>(bands);
    for (size_t band = 0; band < bands; ++band)
    {
        const float top = 1 - height * static_cast<float>(band);
        const Color upper = sky[band];
        const Color lower = sky[std::min(band + 1, sky.size() - 1)];
        // The corners are already in clip space, with z = 1 on the far plane, and so need no
        // camera.
        _list.AddQuad({{{{-1, top, 1}, {}, upper},
                        {{1, top, 1}, {}, upper},
                        {{1, top - height, 1}, {}, lower},
                        {{-1, top - height, 1}, {}, lower}}});
    }
    // Flushed at once, since the translucent models that come next are not part of the list and
    // must lie over the sky.
    Flush(_list, Matrix4());
}

void FrameRenderer::Passes::AddShadows(const Camera& camera, const Lighting& lighting)
{
    GetSystem<Graphics>().shadows.ForEach(
        [&](const BlobShadow& shadow)
        {
            // The reach counts as well as the position, so a shadow whose centre is just out of
            // view is still drawn.
            if (camera.CullingMask().Contains(shadow.GetGameObject().Layer()) &&
                _visibility.Sees(shadow.GetTransform().Position(), shadow.Reach()))
                shadow.Draw(lighting.shadow, _list);
        });
}

void FrameRenderer::Passes::Flush(DrawList& list, const Matrix4& projection)
{
    const auto setEnabled = [](GLenum feature, bool enabled) { enabled ? glEnable(feature) : glDisable(feature); };
    glEnable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    // List shapes are tested against the models' depth but leave none, so among themselves only
    // their order decides.
    glDepthMask(GL_FALSE);
    _stream.Stream(list);
    for (const DrawList::Batch& batch : list.Batches())
    {
        // Skipping a batch does not disturb the others, as each carries its own place in the index
        // array.
        if (batch.texture != nullptr && !_cache.Bind(*batch.texture))
            continue;
        const Gl::Program& program = batch.texture != nullptr ? _texturedProgram : _plainProgram;
        program.Use();
        program.Set("projection", projection);
        setEnabled(GL_DEPTH_TEST, batch.depthTest);
        setEnabled(GL_SCISSOR_TEST, batch.clip.has_value());
        if (batch.clip)
        {
            // The edges are rounded and not the size, so two clips that meet at 10.4 both end at
            // 10 and leave neither a gap nor an overlap.
            const glm::ivec2 min = glm::round(batch.clip->min);
            const glm::ivec2 max = glm::round(batch.clip->max);
            glScissor(min.x, min.y, max.x - min.x, max.y - min.y);
        }
        // With an index buffer bound, OpenGL takes the pointer as a byte offset: index 30 lies at
        // byte 120.
        const size_t offset = batch.firstIndex * sizeof(uint32_t);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(offset)); // NOLINT(performance-no-int-to-ptr)
        Count(batch.indexCount);
    }
    // Left on, it would also limit the clears and framebuffer copies that follow.
    glDisable(GL_SCISSOR_TEST);
    list.Clear();
}

void FrameRenderer::Passes::Count(size_t indices)
{
    ++_stats.drawCalls;
    _stats.triangles += static_cast<int>(indices / 3);
}

FrameRenderer::FrameRenderer() : _passes(std::make_unique<Passes>())
{
}

// Defined here, where Passes is complete, because the owning pointer needs the full type to delete
// it.
FrameRenderer::~FrameRenderer() = default;

FrameStats FrameRenderer::Draw()
{
    return _passes->DrawFrame(_drawableSize);
}

void FrameRenderer::SetDrawableSize(std::function<glm::ivec2()> read)
{
    _drawableSize = std::move(read);
}

void FrameRenderer::Finish() const
{
    // Blocks until the GPU has carried out all the commands given so far.
    glFinish();
}

std::vector<uint8_t> FrameRenderer::ReadPixels() const
{
    const glm::ivec2 size = GetSystem<Screen>().WindowSize();
    const ptrdiff_t pitch = static_cast<ptrdiff_t>(size.x) * 4;
    std::vector<uint8_t> pixels(static_cast<size_t>(pitch * size.y));
    // Four bytes a pixel keep each row a multiple of four, so OpenGL's default alignment adds no
    // padding. The rows are then swapped in pairs from both ends, and the middle one of an odd
    // number stays put.
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // OpenGL's rows run from the bottom.
    for (auto top = pixels.begin(), bottom = pixels.end() - pitch; top < bottom; top += pitch, bottom -= pitch)
        std::swap_ranges(top, top + pitch, bottom);
    return pixels;
}

void FrameRenderer::SavePng(const std::string& path) const
{
    const glm::ivec2 size = GetSystem<Screen>().WindowSize();
    // The surface uses this memory without copying it. The vector is declared first and so is
    // destroyed after the surface.
    std::vector<uint8_t> pixels = ReadPixels();
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), size.x, size.y, 32, size.x * 4, SDL_PIXELFORMAT_RGBA32),
        &SDL_FreeSurface);
    // SDL_image shares SDL's error text, so the message also fits a surface that could not be
    // made.
    if (surface == nullptr || IMG_SavePNG(surface.get(), path.c_str()) != 0)
        throw std::runtime_error(fmt::format("cannot write '{}': {}", path, IMG_GetError()));
}

} // namespace Engine
