#version 300 es
// Works out both tones of each vertex, so that a pixel only has to choose between them.

// For each instance: colour, emission, (monochrome, whiteness), then three matrix rows for each bone.
layout(std140) uniform Instances
{
    vec4 rows[1024];
};

uniform vec4 boneCount;
uniform mat4 viewProjection;
uniform vec4 forward;
uniform vec4 toLight;
uniform vec4 light;
uniform vec4 shade;
uniform vec4 rim;

layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;
layout(location = 3) in vec2 boneAndGlow;

out vec4 litTone;
out vec3 shadedTone;
out vec3 facing; // Towards the light; towards the silhouette; how much rim light there may be.

void main()
{
    int instance = gl_InstanceID * (3 + 3 * int(boneCount.x));
    int bone = instance + 3 + 3 * int(boneAndGlow.x * 255.0 + 0.5);
    mat3x4 toWorld = mat3x4(rows[bone], rows[bone + 1], rows[bone + 2]);
    vec4 world = vec4(vec4(position, 1.0) * toWorld, 1.0);
    gl_Position = viewProjection * world;

    // Dividing by the squared scale keeps normals upright under an uneven one.
    vec3 scaleSquared = rows[bone].xyz * rows[bone].xyz + rows[bone + 1].xyz * rows[bone + 1].xyz +
                        rows[bone + 2].xyz * rows[bone + 2].xyz;
    vec3 outward = normalize(vec4(normal / max(scaleSquared, 1e-8), 0.0) * toWorld);
    float towardsLight = dot(outward, toLight.xyz);

    vec4 paint = color * rows[instance];
    float monochrome = rows[instance + 2].x;
    float whiteness = rows[instance + 2].y;
    paint.rgb = mix(paint.rgb, vec3(dot(paint.rgb, vec3(0.3, 0.59, 0.11))), monochrome);
    float glow = boneAndGlow.y * (1.0 - monochrome);
    vec3 emission = rows[instance + 1].rgb * (1.0 - monochrome);

    // Each tone varies a little with the slope, or neighbouring faces would run together.
    vec3 lit = paint.rgb * mix(light.rgb * (0.86 + 0.2 * towardsLight), vec3(1.0), glow);
    vec3 shaded = paint.rgb * mix(shade.rgb * (1.0 + 0.14 * towardsLight), vec3(1.0), glow);
    litTone = vec4(mix(lit + emission, vec3(1.0), whiteness), paint.a);
    shadedTone = mix(shaded + emission, vec3(1.0), whiteness);

    float rimShare = rim.a * (1.0 - glow) * clamp(0.55 + 0.6 * outward.y, 0.0, 1.0);
    facing = vec3(towardsLight, 1.0 + dot(outward, forward.xyz), rimShare);
}
