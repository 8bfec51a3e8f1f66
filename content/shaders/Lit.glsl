// Toy plastic: a sun, a fill light from the opposite side, a pale rim and a soft highlight. The light is worked out
// for each vertex; a pixel only sharpens the highlight.

VARYING vec4 lit;
#ifdef HIGHLIGHTS
// x is 1 where the surface mirrors the sun; y is the highlight's strength.
VARYING vec2 highlight;
#endif

#ifdef VERTEX
uniform vec4 _EyePosition;
uniform vec4 _TowardsSun;
uniform vec4 _SunColor;
uniform vec4 _FillColor;
uniform vec4 _AmbientColor;
uniform float _Gloss;
uniform float _Rim;

// How far the sun reaches round to the far side.
const float Wrap = 0.35;

vec3 Light(vec3 facing) {
    float sun = max(dot(facing, _TowardsSun.xyz) + Wrap, 0.0) / (1.0 + Wrap);
    float fill = 0.85 + 0.15 * dot(facing, vec3(-_TowardsSun.x, 0.8, -_TowardsSun.z));
    return _SunColor.rgb * sun + _FillColor.rgb * fill + _AmbientColor.rgb;
}

void main() {
    gl_Position = ClipPosition();
    PASS_MAIN_UV();

    vec3 facing = WorldNormal();
    vec3 towardsEye = normalize(_EyePosition.xyz - WorldPosition());
    vec4 surface = SurfaceColor();
    float grazing = 1.0 - max(dot(facing, towardsEye), 0.0);
    vec3 shaded = surface.rgb * Light(facing);
    lit = vec4(mix(shaded, sqrt(surface.rgb), _Rim * grazing * grazing * grazing), surface.a);
#ifdef HIGHLIGHTS
    highlight = vec2(dot(facing, normalize(towardsEye + _TowardsSun.xyz)), _Gloss);
#endif
}
#else
void main() {
    vec4 result = lit * MAIN_TEXEL();
#ifdef HIGHLIGHTS
    result.rgb = mix(result.rgb, vec3(1.0), highlight.y * smoothstep(0.86, 0.99, highlight.x));
#endif
    Output(result);
}
#endif
