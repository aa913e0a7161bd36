#pragma once

#include "Engine/Rendering/DrawList.h"
#include "Engine/Rendering/Mesh.h"

#include <GLES3/gl3.h>

#include <memory>
#include <utility>

// Owners of OpenGL objects, and the GPU's copies of meshes and textures.
namespace Engine::Gl
{

template <void (*Generate)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class Name
{
public:
    Name() { Generate(1, &_name); }
    ~Name() { Delete(1, &_name); }
    Name(const Name&) = delete;
    Name& operator=(const Name&) = delete;

    operator GLuint() const { return _name; }

private:
    GLuint _name = 0;
};

using Buffer = Name<glGenBuffers, glDeleteBuffers>;
using Framebuffer = Name<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Name<glGenRenderbuffers, glDeleteRenderbuffers>;
using TextureName = Name<glGenTextures, glDeleteTextures>;
using VertexArray = Name<glGenVertexArrays, glDeleteVertexArrays>;

/// Two files under `content/shaders/`. Throws when they do not compile.
class Program
{
public:
    Program(std::string_view vertexShader, std::string_view fragmentShader);
    ~Program() { glDeleteProgram(_name); }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void Use() const { glUseProgram(_name); }
    /// These need the program in use.
    void Set(const char* uniform, Vector4 value) const;
    void Set(const char* uniform, Color value) const { Set(uniform, Vector4(value.r, value.g, value.b, value.a)); }
    void Set(const char* uniform, const Matrix4& value) const;

private:
    void Attach(GLenum stage, const std::string& file) const;

    GLuint _name;
};

class Geometry
{
public:
    explicit Geometry(const Mesh& mesh);
    /// For the triangles of draw lists.
    Geometry();

    void Bind() const { glBindVertexArray(_array); }
    void Stream(const DrawList& list) const;

private:
    void Fill(std::span<const std::byte> vertices, std::span<const uint32_t> indices, GLenum usage) const;

    VertexArray _array;
    Buffer _vertices;
    Buffer _indices;
};

/// Somewhere to draw with depth and multisampling, and the texture that the result ends in.
class Canvas
{
public:
    explicit Canvas(glm::ivec2 size);

    glm::ivec2 Size() const { return _size; }
    GLuint Picture() const { return _picture; }
    /// Clears the depth, and the colour unless whatever is drawn will cover it all, and directs drawing to the samples.
    void Begin(bool clearsColor = true) const;
    /// Merges the samples into the picture, and directs drawing to that.
    void Resolve() const;
    /// Directs drawing to the picture as it stands.
    void DrawOnPicture() const;
    /// Into the window, `left` pixels from its left edge; `window` is the default framebuffer's size.
    void CopyToWindow(int left, glm::ivec2 window) const;

private:
    glm::ivec2 _size;
    Renderbuffer _colorSamples;
    Renderbuffer _depthSamples;
    TextureName _picture;
    Framebuffer _samples;
    Framebuffer _resolved;
};

/// The GPU's copy of each mesh and texture, made when first drawn and freed once the original is gone.
class Cache
{
public:
    const Geometry& GeometryOf(const Mesh& mesh);
    const Canvas& CanvasOf(const Object& owner, glm::ivec2 size);
    /// False for a camera's picture that has never been drawn.
    bool Bind(const Texture& texture);
    void Sweep();

private:
    template <class T>
    using Copies = std::vector<std::pair<Lifetime, std::unique_ptr<T>>>;

    Copies<Geometry> _geometries;
    Copies<Canvas> _canvases;
    Copies<TextureName> _pages;
};

} // namespace Engine::Gl
