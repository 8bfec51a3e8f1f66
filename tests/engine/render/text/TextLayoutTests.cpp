/*
 * Follows text from bytes to placed glyphs: decoding UTF-8, drawing glyphs into the font's atlas,
 * then measuring, wrapping and aligning lines. `FieldAt` reads the atlas at a point of a glyph's
 * quad, and `Measure` gives the size of a text at size 100. Most layout checks compare one
 * measured text with another, so they don't depend on the exact widths in the default font.
 */
#include "engine/content/Content.h"
#include "engine/render/text/TextLayout.h"
#include "engine/render/text/Utf8.h"
#include "support/Harness.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace Testing;
using namespace testing;

namespace {

/// The atlas's value, 0…1, at a point in the units of the quad.
float FieldAt(const GlyphQuad& quad, Vec2 point) {
    const Texture& atlas = *Font::Default()->Atlas();
    // The point's share of the quad's rectangle is carried over to its part of the atlas, which
    // holds one byte per texel.
    const Vec2 uv = quad.uv.Min() + (point - quad.rect.Min()) / quad.rect.Size() * quad.uv.Size();
    const glm::ivec2 texel(uv * Vec2(atlas.Width(), atlas.Height()));
    return atlas.Pixels()[static_cast<std::size_t>(texel.y * atlas.Width() + texel.x)] / 255.0F;
}

Vec2 Measure(std::string_view text, float wrapWidth = 1e6F) {
    // The default width is so large that only line breaks in the text itself start new lines.
    return TextLayout::Measure(*Font::Default(), text, {.size = 100, .wrap = true}, wrapWidth);
}

TEST(Utf8, MalformedSequencesBecomeReplacementsAndTheRestSurvives) {
    EXPECT_EQ(Utf8::Decode("aЖ€😀"), U"aЖ€😀");
    // A stray continuation byte, a cut-off sequence, an overlong form, a surrogate, a value above
    // U+10FFFF and a byte that UTF-8 never uses. Each sequence gives one replacement, not one per
    // byte, also at the end of the text.
    for (const std::string bad : {"\x80", "\xE2\x82", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF"}) {
        EXPECT_EQ(Utf8::Decode(bad + "z" + bad), U"\uFFFDz\uFFFD");
    }
}

TEST(Font, AGlyphStandsUprightOnTheBaselineWithRoomForItsOutline) {
    Harness engine;
    Font& font = *Font::Default();
    // Another glyph goes into the atlas first, so the T is not read from an otherwise empty one.
    font.Glyph(U'Ж');
    const GlyphQuad t = font.Glyph(U'T');
    const float middle = t.rect.Center().x;

    // Values above 0.5 are inside the letter, and 0.5 is its edge. Left of the middle, the point
    // near the top hits the T's bar, while the one near the baseline misses the stem.
    EXPECT_GT(FieldAt(t, {middle - 0.2F, font.CapHeight() - 0.06F}), 0.6F);
    EXPECT_LT(FieldAt(t, {middle - 0.2F, 0.06F}), 0.2F);
    EXPECT_NEAR(FieldAt(t, {middle, 0}), 0.5F, 0.03F);
    // At 0.12 below the foot, the value must have dropped by just what `Corners` reports for an
    // outline of that width, or outlines would be drawn too thin or too thick.
    EXPECT_NEAR(FieldAt(t, {middle, -0.12F}), 0.5F - t.Corners({}, {}, 0.12F)[0].outlineWidth, 0.03F);
}

TEST(Font, AMissingOrMalformedFileIsAnErrorThatNamesIt) {
    Harness engine;
    engine.WriteContent("broken.ttf", "no font");

    for (const std::string file : {"missing.ttf", "broken.ttf"}) {
        EXPECT_THAT([&] { Content::Load<Font>(file); }, ThrowsMessage<ContentError>(HasSubstr(file)));
    }
}

TEST(TextLayout, MeasuresWithKerningAndWithoutRasterising) {
    Harness engine;

    EXPECT_LT(Measure("AV").x, Measure("A").x + Measure("V").x - 3);
    EXPECT_EQ(Measure(""), Vec2(0));
    // "\r\n" is a single break and the empty line keeps its height, so there are three lines as
    // wide as the widest.
    EXPECT_EQ(Measure("A\r\n\nWW"), Measure("WW") * Vec2(1, 3));
    // Nothing has been drawn into the atlas, though several texts were measured.
    EXPECT_EQ(std::ranges::max(Font::Default()->Atlas()->Pixels()), 0);
}

TEST(TextLayout, WrapsAtSpacesAndWithinWordsThatFitNoLine) {
    Harness engine;

    // A line that fills the width exactly still fits, and both spaces at the break are dropped.
    EXPECT_EQ(Measure("one two  three", Measure("one two").x), Measure("one two\nthree"));
    // The long word starts on a line of its own and is then cut after every second W.
    EXPECT_EQ(Measure("i WWWWW", Measure("WW").x), Measure("i\nWW\nWW\nW"));
    // A line takes at least one character, even when none fits.
    EXPECT_EQ(Measure("ab", 0), Measure("a\nb"));
}

TEST(TextLayout, AlignsEachLineInTheBoxWithCapitalsCentred) {
    Harness engine;
    // Position and size: the right edge is at 100 + 600 = 700 and the top at 200 + 400 = 600.
    const Rect box{100, 200, 600, 400};
    const auto arrange = [&](std::string_view text, HorizontalAlignment horizontal, VerticalAlignment vertical) {
        return TextLayout::Arrange(*Font::Default(), text, {100, horizontal, vertical}, box);
    };
    const Vec2 half = Measure("H") / 2.0F;

    const auto centred = arrange(" H ", HorizontalAlignment::Center, VerticalAlignment::Middle);
    const auto topLeft = arrange("H\nHH", HorizontalAlignment::Left, VerticalAlignment::Top);
    const auto bottomRight = arrange("HH\nH", HorizontalAlignment::Right, VerticalAlignment::Bottom);

    // Spaces take up room but give no quads, so the H is the only one.
    ASSERT_EQ(centred.size(), 1U);
    EXPECT_LT(glm::distance(centred[0].rect.Center(), box.Center()), 1);
    EXPECT_LT(glm::distance(topLeft.front().rect.Center(), Vec2(100 + half.x, 600 - half.y)), 1);
    EXPECT_LT(glm::distance(bottomRight.back().rect.Center(), Vec2(700 - half.x, 200 + half.y)), 1);
}

} // namespace
