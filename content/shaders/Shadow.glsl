// A soft round blot that fades out towards the rim of a disc or a quad.

VARYING vec2 fromCenter;
flat VARYING vec4 surface;

#ifdef VERTEX
void main() {
    gl_Position = ClipPosition();
    fromCenter = uv * 2.0 - 1.0;
    surface = SurfaceColor();
}
#else
void main() {
    Output(vec4(surface.rgb, surface.a * (1.0 - smoothstep(0.15, 1.0, dot(fromCenter, fromCenter)))));
}
#endif
