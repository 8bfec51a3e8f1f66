// The surface's own colour, whatever the light.

VARYING vec4 surface;

#ifdef VERTEX
void main() {
    gl_Position = ClipPosition();
    surface = SurfaceColor();
    PASS_MAIN_UV();
}
#else
void main() {
    Output(surface * MAIN_TEXEL());
}
#endif
