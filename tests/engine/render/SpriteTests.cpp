/*
 * Loads SVG files written by the tests as sprites and checks their size, their border, the
 * textures made for different scales and the errors for bad files. `TextureFor` picks a texture by
 * scale, and nearby scales share one, which the tests tell from pixel sizes and from equal
 * handles.
 */
#include "engine/content/Content.h"
#include "engine/render/Sprite.h"
#include "support/Harness.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace Testing;
using namespace testing;

namespace {

// The view box is scaled by ten, so the dot has a radius of 10 pixels around (40, 20) and leaves
// the corners clear.
constexpr std::string_view RedDot = R"(<svg stroke-width="3" width="80" height="40" viewBox="0 0 8 4"
    data-border="1 2 3 4"><circle cx="4" cy="2" r="1" fill="#FF0000"/></svg>)";

TEST(Sprite, IsDrawnOnceForEachStepOfScaleAndNeverSmallerThanAskedFor) {
    Harness engine;
    engine.WriteContent("dot.svg", RedDot);
    const auto sprite = Content::Load<Sprite>("dot.svg");

    EXPECT_EQ(sprite->Size(), Vec2(80, 40));
    EXPECT_EQ(sprite->GetBorder(), (Sprite::Border{.left = 1, .bottom = 2, .right = 3, .top = 4}));
    EXPECT_EQ(sprite->TextureFor(1)->Width(), 80);
    // 3.1 goes up to the step of 4, so the height is 40 * 4 = 160. 3.9 falls in the same step and
    // gets the same texture.
    EXPECT_EQ(sprite->TextureFor(3.1F)->Height(), 160);
    EXPECT_EQ(sprite->TextureFor(3.9F), sprite->TextureFor(3.1F));
    // Even a scale of zero gives a picture, a quarter of the sprite's size: 40 / 4 = 10.
    EXPECT_EQ(sprite->TextureFor(0)->Height(), 10);
    EXPECT_LE(sprite->TextureFor(1e9F)->Width(), 2048);
}

TEST(Sprite, ClearPixelsTakeTheColourOfTheVisibleOnes) {
    Harness engine;
    engine.WriteContent("dot.svg", RedDot);

    // The first four bytes are a corner pixel: alpha is 0, yet red is kept, since smoothing would
    // otherwise blend black into the dot's edge.
    EXPECT_THAT(Content::Load<Sprite>("dot.svg")->TextureFor(1)->Pixels().first(4), ElementsAre(Gt(200), 0, 0, 0));
}

TEST(Sprite, AMissingOrMalformedFileIsAnErrorThatNamesIt) {
    Harness engine;
    engine.WriteContent("text.svg", "no picture");
    engine.WriteContent("unsized.svg", R"(<svg width="100%" height="4"/>)");
    // The left and right borders need 3 + 3 = 6 pixels, more than the width of 4.
    engine.WriteContent("border.svg", R"(<svg width="4" height="4" data-border="3 0 3 0"/>)");

    for (const std::string file : {"missing.svg", "text.svg", "unsized.svg", "border.svg"}) {
        EXPECT_THAT([&] { Content::Load<Sprite>(file); }, ThrowsMessage<ContentError>(HasSubstr(file)));
    }
}

} // namespace
