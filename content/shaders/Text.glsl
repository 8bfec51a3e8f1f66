// Glyphs from a distance field that is 0.5 on their edge and rises inwards.

VARYING vec2 fieldUv;
flat VARYING vec4 outline;
flat VARYING float outlineEdge;
VARYING vec4 fill;

const float GlyphEdge = 0.5;

#ifdef VERTEX
void main() {
    gl_Position = ClipPosition();
    fieldUv = uv;
    fill = SurfaceColor();
    outline = outlineWidth > 0.0 ? outlineColor : vec4(0.0);
    outlineEdge = GlyphEdge - outlineWidth;
}
#else
void main() {
    float field = texture(_MainTex, fieldUv).r;
    float perPixel = max(length(vec2(dFdx(field), dFdy(field))), 0.001);
    float inGlyph = clamp((field - GlyphEdge) / perPixel + 0.5, 0.0, 1.0);
    float inOutline = clamp((field - outlineEdge) / perPixel + 0.5, 0.0, 1.0);

    float fillShare = fill.a * inGlyph;
    float outlineShare = outline.a * (inOutline - inGlyph);
    float alpha = fillShare + outlineShare;
    Output(vec4((fill.rgb * fillShare + outline.rgb * outlineShare) / max(alpha, 0.001), alpha));
}
#endif
