/*
 * Creates and drives the OpenGL objects behind drawing: shader programs, vertex and index buffers,
 * multisampled framebuffers and textures. A canvas goes through Begin, the caller's drawing,
 * Resolve and then CopyToWindow; Resolve reads from the framebuffer that Begin left bound. The
 * cache finds a GPU copy by its owner's lifetime, makes it on first use, and lets it go in Sweep
 * once the owner is dead. The calls act on the current OpenGL context and leave their bindings
 * behind.
 */
#include "Engine/Rendering/Private/Gl.h"

#include "Engine/Content/ContentLibrary.h"
#include "Engine/Core/Application.h"

namespace Engine::Gl
{

namespace
{

// Colour and depth must have the same sample count, or the framebuffer that holds both is
// incomplete.
constexpr GLsizei Samples = 4;

// Records the attribute in the bound vertex array, reading from the bound GL_ARRAY_BUFFER, so Fill
// must have run first. Byte attributes are normalized: a colour of 255 reaches the shader as 1,
// and a bone index of 3 as 3/255.
void SetAttribute(GLuint location, GLint count, GLenum type, size_t stride, size_t offset)
{
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, type, type == GL_FLOAT ? GL_FALSE : GL_TRUE, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset)); // NOLINT(performance-no-int-to-ptr)
}

// Null pixels reserve storage without filling it. The texture stays bound afterwards.
void Allocate(GLuint texture, glm::ivec2 size, const uint8_t* pixels)
{
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    // There is one level only, and the default minifying filter expects mipmaps, without which the
    // texture would count as incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

// Attaches to whichever framebuffer is bound, so the caller binds its own first.
void AttachSamples(GLuint buffer, GLenum attachment, GLenum format, glm::ivec2 size)
{
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, Samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

/// The owner's place in a list of copies, which is empty when it is new.
template <class Copies>
auto& CopyFor(Copies& copies, const Object& owner)
{
    // A new entry can move the others, so the reference returned is good only until the next
    // insertion. What the entry's pointer owns stays where it is.
    const auto known = std::ranges::find(copies, owner.GetLifetime(), &Copies::value_type::first);
    return known != copies.end() ? known->second : copies.emplace_back(owner.GetLifetime(), nullptr).second;
}

} // namespace

Program::Program(std::string_view vertexShader, std::string_view fragmentShader) : _name(glCreateProgram())
{
    Attach(GL_VERTEX_SHADER, fmt::format("shaders/{}.vert", vertexShader));
    Attach(GL_FRAGMENT_SHADER, fmt::format("shaders/{}.frag", fragmentShader));
    glLinkProgram(_name);
    GLint linked = GL_FALSE;
    glGetProgramiv(_name, GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE)
        throw FatalError(fmt::format("The shaders {} and {} do not link", vertexShader, fragmentShader));
}

void Program::Attach(GLenum stage, const std::string& file) const
{
    const std::string source = GetSystem<ContentLibrary>().ReadText(file);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(_name, shader);
    // Marks it for deletion, which happens when the program goes; the status and log below can
    // still be read.
    glDeleteShader(shader); // It lasts while it is attached.

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled == GL_FALSE)
    {
        std::array<char, 1024> log{};
        glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
        throw FatalError(fmt::format("content/{}: {}", file, log.data()));
    }
}

void Program::Set(const char* uniform, Vector4 value) const
{
    // A uniform that the linked program lacks has location -1, which OpenGL ignores, so a misspelt
    // name passes silently.
    glUniform4f(glGetUniformLocation(_name, uniform), value.x, value.y, value.z, value.w);
}

void Program::Set(const char* uniform, const Matrix4& value) const
{
    glUniformMatrix4fv(glGetUniformLocation(_name, uniform), 1, GL_FALSE, &value[0][0]);
}

Geometry::Geometry(const Mesh& mesh)
{
    // Fill comes first because it leaves this vertex array and its vertex buffer bound, which the
    // attributes below are recorded against.
    Fill(std::as_bytes(std::span(mesh.vertices)), mesh.indices, GL_STATIC_DRAW);
    SetAttribute(0, 3, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, position));
    SetAttribute(1, 3, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, normal));
    SetAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(MeshVertex), offsetof(MeshVertex, color));
    SetAttribute(3, 2, GL_UNSIGNED_BYTE, sizeof(MeshVertex), offsetof(MeshVertex, bone));
}

Geometry::Geometry()
{
    using Vertex = DrawList::PackedVertex;
    // Empty buffers are enough to record the layout. Stream later replaces their contents but
    // keeps their names, so the attributes still hold.
    Fill({}, {}, GL_STREAM_DRAW);
    SetAttribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    SetAttribute(1, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    SetAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
}

void Geometry::Stream(const DrawList& list) const
{
    Fill(std::as_bytes(list.Vertices()), list.Indices(), GL_STREAM_DRAW);
}

void Geometry::Fill(std::span<const std::byte> vertices, std::span<const uint32_t> indices, GLenum usage) const
{
    // The index buffer's binding belongs to the vertex array, so that must be bound first, or
    // another geometry would have its indices replaced.
    Bind();
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size()), vertices.data(), usage);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(), usage);
}

Canvas::Canvas(glm::ivec2 size) : _size(size)
{
    glBindFramebuffer(GL_FRAMEBUFFER, _samples);
    AttachSamples(_colorSamples, GL_COLOR_ATTACHMENT0, GL_RGBA8, size);
    AttachSamples(_depthSamples, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size);
    Allocate(_picture, size, nullptr);
    glBindFramebuffer(GL_FRAMEBUFFER, _resolved);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _picture, 0);
}

void Canvas::Begin(bool clearsColor) const
{
    glBindFramebuffer(GL_FRAMEBUFFER, _samples);
    glViewport(0, 0, _size.x, _size.y);
    // Clearing depth obeys the depth mask, so one left off by earlier drawing would keep the old
    // depth.
    glDepthMask(GL_TRUE);
    // A phone's tiled renderer would otherwise load the old samples that are about to be painted over.
    if (!clearsColor)
    {
        constexpr GLenum Color = GL_COLOR_ATTACHMENT0;
        glInvalidateFramebuffer(GL_FRAMEBUFFER, 1, &Color);
    }
    glClear(clearsColor ? GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT : GL_DEPTH_BUFFER_BIT);
}

void Canvas::Resolve() const
{
    // Only the draw side is rebound: the samples must still be bound for reading, as Begin leaves
    // them. Merging samples needs equal rectangles on both sides, hence the shared size.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _resolved);
    glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void Canvas::DrawOnPicture() const
{
    glBindFramebuffer(GL_FRAMEBUFFER, _resolved);
    glViewport(0, 0, _size.x, _size.y);
}

void Canvas::CopyToWindow(int left, glm::ivec2 window) const
{
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _resolved);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // Only side bars need clearing: the picture covers the rest, whose old pixels need not be loaded.
    if (left > 0 || _size.x < window.x || _size.y < window.y)
        glClear(GL_COLOR_BUFFER_BIT);
    else
    {
        // The default framebuffer names its colour buffer GL_COLOR, not by an attachment point.
        constexpr GLenum Color = GL_COLOR;
        glInvalidateFramebuffer(GL_DRAW_FRAMEBUFFER, 1, &Color);
    }
    glBlitFramebuffer(0, 0, _size.x, _size.y, left, 0, left + _size.x, _size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
}

const Geometry& Cache::GeometryOf(const Mesh& mesh)
{
    // The slot remembered in the mesh is only a hint: it counts if the entry there carries this
    // mesh's lifetime.
    if (mesh.gpuSlot >= _geometries.size() || _geometries[mesh.gpuSlot].first != mesh.GetLifetime())
    {
        // Takes the first dead entry, or one past the end. With slots 0 to 2 and 1 dead, a new
        // mesh gets 1; with none dead it gets 3 and the list grows to 4.
        const auto unused = std::ranges::find_if(_geometries, [](const auto& copy) { return !copy.first.IsAlive(); });
        mesh.gpuSlot = static_cast<size_t>(unused - _geometries.begin());
        _geometries.resize(std::max(_geometries.size(), mesh.gpuSlot + 1));
        _geometries[mesh.gpuSlot] = {mesh.GetLifetime(), std::make_unique<Geometry>(mesh)};
    }
    return *_geometries[mesh.gpuSlot].second;
}

const Canvas& Cache::CanvasOf(const Object& owner, glm::ivec2 size)
{
    // A change of size replaces the canvas, which ends references to the old one and loses its
    // picture.
    auto& canvas = CopyFor(_canvases, owner);
    if (canvas == nullptr || canvas->Size() != size)
        canvas = std::make_unique<Canvas>(size);
    return *canvas;
}

bool Cache::Bind(const Texture& texture)
{
    if (texture.pixels.empty())
    {
        const auto& canvas = CopyFor(_canvases, texture);
        if (canvas != nullptr)
            glBindTexture(GL_TEXTURE_2D, canvas->Picture());
        return canvas != nullptr;
    }

    auto& page = CopyFor(_pages, texture);
    // Taken before the page is looked up, since a new page uploads all rows and leaves nothing
    // stale.
    const int endRow = std::exchange(texture.endStaleRow, 0);
    if (page == nullptr)
    {
        page = std::make_unique<TextureName>();
        Allocate(*page, texture.size, texture.pixels.data());
        return true;
    }
    glBindTexture(GL_TEXTURE_2D, *page);
    if (endRow > 0)
    {
        // Whole rows are sent, four bytes to a pixel. Rows 8 to 11 of a page 512 wide start at
        // byte 16384, with an end row of 12.
        const int offset = texture.firstStaleRow * texture.size.x * 4;
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, texture.firstStaleRow, texture.size.x, endRow - texture.firstStaleRow,
                        GL_RGBA, GL_UNSIGNED_BYTE, &texture.pixels[offset]);
    }
    return true;
}

void Cache::Sweep()
{
    const auto isOrphan = [](const auto& copy) { return !copy.first.IsAlive(); };
    std::erase_if(_canvases, isOrphan);
    std::erase_if(_pages, isOrphan);
    // Geometry entries are emptied but not erased, because meshes remember their slots by number
    // and erasing would shift the later ones.
    for (auto& copy : _geometries)
    {
        if (isOrphan(copy))
            copy.second.reset();
    }
}

} // namespace Engine::Gl
