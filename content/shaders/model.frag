#version 300 es
precision highp float;

uniform vec4 rim;

in vec4 litTone;
in vec3 shadedTone;
in vec3 facing;
out vec4 pixel;

void main()
{
    vec3 tone = mix(shadedTone, litTone.rgb, clamp((facing.x - 0.12) * 8.0, 0.0, 1.0));
    tone += rim.rgb * facing.z * clamp((facing.y - 0.55) * 5.0, 0.0, 1.0);
    pixel = vec4(min(tone, 1.0), 1.0) * litTone.a;
}
