#version 300 es
precision highp float;

uniform vec4 rim;
uniform vec4 fog;

in vec4 litTone;
in vec3 shadedTone;
in vec3 facing;
in vec2 haze;
out vec4 pixel;

void main()
{
    vec3 tone = mix(shadedTone, litTone.rgb, clamp((facing.x - 0.12) * 8.0, 0.0, 1.0));
    tone += rim.rgb * facing.z * clamp((facing.y - 0.55) * 5.0, 0.0, 1.0);
    tone = mix(min(tone, 1.0), fog.rgb, fog.a * haze.y * clamp(haze.x, 0.0, 1.0));
    pixel = vec4(tone, 1.0) * litTone.a;
}
