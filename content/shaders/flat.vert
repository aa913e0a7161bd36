#version 300 es
uniform mat4 projection;

layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;

out vec2 texel;
out vec4 tint;

void main()
{
    texel = uv;
    tint = color;
    gl_Position = projection * vec4(position, 1.0);
}
