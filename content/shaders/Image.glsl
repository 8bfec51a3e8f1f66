// Pictures: UI images, sprites and particles.

VARYING vec4 surface;

#ifdef VERTEX
void main() {
    gl_Position = ClipPosition();
    surface = SurfaceColor();
    PASS_MAIN_UV();
}
#else
// 0 keeps the colours, 1 turns them grey.
uniform float _Desaturate;

const vec3 Luminance = vec3(0.299, 0.587, 0.114);

void main() {
    vec4 result = surface * MAIN_TEXEL();
    Output(vec4(mix(result.rgb, vec3(dot(result.rgb, Luminance)), _Desaturate), result.a));
}
#endif
