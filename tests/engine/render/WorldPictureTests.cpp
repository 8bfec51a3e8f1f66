/*
 * Draws text, sprites and particles on the stage and samples the picture at chosen world points.
 * Each point is placed so that it falls inside or just outside a known shape, and a black result
 * means that nothing is drawn there. Changes to text, alpha, position or time are made between
 * samples and must show in the next one.
 */
#include "Stage.h"
#include "engine/render/text/WorldText.h"

using namespace Engine;
using namespace Testing;

namespace {

using WorldPictures = Stage;

TEST_F(WorldPictures, TextShowsItsLettersOutlineAndChanges) {
    // The object is turned away from the camera; `facesCamera` has to turn the text back for the
    // points below to match.
    const auto text = engine
                          .Spawn(R"({"rotation": [0, 180, 0], "components": {"WorldText": {"text": "L", "size": 8,
        "facesCamera": true, "color": "#00FF00", "outlineColor": "#FF0000", "outlineWidth": 0.12}}})")
                          ->GetComponent<WorldText>();

    // The points are the L's stem, its foot, the outline beside the stem and the empty space above
    // the foot.
    EXPECT_THAT(Seen(-0.9F, 2), IsRgb(0, 255, 0));
    EXPECT_THAT(Seen(1.2F, -2.4F), IsRgb(0, 255, 0));
    EXPECT_THAT(Seen(0.4F, 2), IsRgb(255, 0, 0));
    EXPECT_THAT(Seen(1.2F, 2), IsRgb(0, 0, 0));

    text->SetText("T");
    // The bar of the T reaches to where the L had nothing.
    EXPECT_THAT(Seen(1.2F, 2.4F), IsRgb(0, 255, 0));
    text->SetAlpha(0);
    EXPECT_THAT(Seen(1.2F, 2.4F), IsRgb(0, 0, 0));
}

TEST_F(WorldPictures, ASpriteStandsUprightInItsProportionsAndColour) {
    engine.WriteContent("flag.svg", R"(<svg width="40" height="20"><rect width="40" height="20" fill="#0000FF"/>
        <rect width="20" height="10" fill="#FFFFFF"/></svg>)");
    engine.Spawn(
        R"({"scale": 2, "components": {"SpriteRenderer": {"sprite": "flag.svg", "width": 4, "color": "#00FFFF"}}})");

    // Width 4 at scale 2 covers 8 units, and the 2:1 picture makes that 4 high, so the sprite ends
    // at y = 2. The tint multiplies: white becomes cyan and blue stays blue.
    EXPECT_THAT(Seen(-3.5F, 1.5F), IsRgb(0, 255, 255));
    EXPECT_THAT(Seen(3.5F, -1.5F), IsRgb(0, 0, 255));
    EXPECT_THAT(Seen(0, 2.5F), IsRgb(0, 0, 0));
}

TEST_F(WorldPictures, ParticlesGrowAndFadeAndOnlyLocalOnesFollowTheirSystem) {
    const auto object = engine.Spawn(R"({"children": [
        {"position": [-3, 2, 0], "components": {"ParticleSystem": {"playOnEnable": true, "startColor": "#FF0000",
            "effect": {"bursts": [{"count": 1}], "sizeOverLife": [[0, 1], [1, 5]], "alphaOverLife": [[0, 1], [1, 0]]}}}},
        {"position": [-3, -2, 0], "components": {"ParticleSystem": {"playOnEnable": true,
            "effect": {"bursts": [{"count": 1}], "space": "Local", "mesh": "meshes/Quad.json"}}}}]})");
    engine.Frame();
    EXPECT_THAT(Seen(-3, 2), IsRgb(255, 0, 0));
    EXPECT_THAT(Seen(-2, 2), IsRgb(0, 0, 0));

    object->GetTransform().SetPosition({6, 0, 0});
    engine.Seconds(0.5);

    // Halfway through its life the particle has size 3 and alpha 0.5. It now covers the point one
    // unit from its centre, which size 1 did not, and shows 128 over black.
    EXPECT_THAT(Seen(-2, 2), IsRgb(128, 0, 0));
    // The parent moved by 6, taking the local particle from -3 to 3; the one above stayed in the
    // world where it was.
    EXPECT_THAT(Seen(3, -2), IsRgb(255, 255, 255));
}

} // namespace
