// Stands in front of every shader. A shader is compiled twice, with VERTEX and with FRAGMENT defined. The engine adds
// TEXTURED when there is a main texture, HIGHLIGHTS when the quality level has them, and the material's keywords.

precision highp float;

#ifdef VERTEX
#define VARYING out

layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in vec4 outlineColor;
layout(location = 4) in float outlineWidth;
layout(location = 5) in vec3 normal;
layout(location = 6) in float tint;
layout(location = 7) in vec4 instanceRow0;
layout(location = 8) in vec4 instanceRow1;
layout(location = 9) in vec4 instanceRow2;
layout(location = 10) in vec4 instanceColor;

uniform mat4 _WorldToClip;
uniform vec4 _Color;

vec3 WorldPosition() {
    vec4 point = vec4(position, 1.0);
    return vec3(dot(instanceRow0, point), dot(instanceRow1, point), dot(instanceRow2, point));
}

vec4 ClipPosition() {
    return _WorldToClip * vec4(WorldPosition(), 1.0);
}

// The cofactors keep normals upright on a stretched mesh.
vec3 WorldNormal() {
    vec3 x = instanceRow0.xyz, y = instanceRow1.xyz, z = instanceRow2.xyz;
    vec3 turned = vec3(dot(cross(y, z), normal), dot(cross(z, x), normal), dot(cross(x, y), normal));
    return normalize(dot(cross(x, y), z) < 0.0 ? -turned : turned);
}

vec4 SurfaceColor() {
    return color * instanceColor * vec4(mix(vec3(1.0), _Color.rgb, tint), _Color.a);
}
#endif

#ifdef FRAGMENT
#define VARYING in

out vec4 pixel;

uniform sampler2D _MainTex;
uniform float _Cutoff;

// Textures are stored multiplied by their alpha, so that filtering leaves no dark fringe; shaders work without.
// The bias leans towards the sharper mipmap.
vec4 Sample(sampler2D picture, vec2 at) {
    vec4 texel = texture(picture, at, -0.4);
    return vec4(texel.rgb / max(texel.a, 0.001), texel.a);
}

void Output(vec4 result) {
#ifdef _ALPHATEST_ON
    if (result.a < _Cutoff) discard;
#endif
#ifdef _ALPHAPREMULTIPLY_ON
    result.rgb *= result.a;
#endif
    pixel = result;
}
#endif

// The main texture, which costs nothing where there is none.
#ifdef TEXTURED
VARYING vec2 mainUv;
#define PASS_MAIN_UV() mainUv = uv
#define MAIN_TEXEL() Sample(_MainTex, mainUv)
#else
#define PASS_MAIN_UV()
#define MAIN_TEXEL() vec4(1.0)
#endif
