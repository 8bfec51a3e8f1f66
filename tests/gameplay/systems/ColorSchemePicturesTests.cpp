/*
 * Checks that pictures take the colour or sprite of the current colour scheme and follow its
 * changes. The fixture ties schemes to levels, so loading a level is how a test changes the
 * scheme. A test places an object with a picture component, lets two frames pass and reads the
 * result from its image or sprite renderer. Complaints are read with TakeErrors, which also
 * empties the list, so a later check sees only newer ones.
 */
#include "engine/content/Content.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/graphics/Image.h"
#include "gameplay/GameplayFixture.h"
#include "gameplay/components/CColorSchemePictureColor.h"
#include "gameplay/components/CColorSchemePictureSprite.h"
#include "shell/managers/MColorSchemes.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace Testing;
using namespace testing;
using namespace Vantoru::Pellworth;

namespace {

/// The gameplay round with a scheme manager that follows the level (one level per scheme) and both picture systems.
class ColorSchemePictures : public Test {
protected:
    ColorSchemePictures() {
        // Written before the manager is spawned, because the manager names this file as its
        // configuration.
        game.engine.WriteContent("configs/Schemes.json", R"({"type": "ColorSchemesConfig",
            "changeLogic": "ChangeWithLevelProgression", "interval": 1})");
        game.engine.Spawn(R"({"components": {"MColorSchemes": {"_schemesConfig": "configs/Schemes.json"}}})");
        game.engine.Spawn(R"({"components": {"CSColorSchemePictureColor": {}, "CSColorSchemePictureSprite": {}}})");
        game.engine.Frames(2);
    }

    /// Starts the level whose scheme is `scheme`.
    void ShowScheme(Configs::ColorSchemes scheme) {
        // With one level per scheme the scheme's number serves as the level index. The assertion
        // confirms that, but a failure there leaves only this helper and not the test that called
        // it.
        game.Load(static_cast<int>(scheme));
        ASSERT_EQ(game.Get<AppManagers::MColorSchemes>()->CurrentColorScheme().Value(), scheme);
    }

    // Spawns an object and returns it after two frames, when the picture systems have had time to
    // apply the scheme.
    Handle<SceneObject> Place(std::string_view json) {
        const auto picture = game.engine.Spawn(json);
        game.engine.Frames(2);
        return picture;
    }

    GameplayFixture game;
};

// A pure colour for each scheme, so that the colour read back tells which scheme was applied.
constexpr std::string_view ColoredImage = R"({"name": "Badge", "components": {"RectTransform": {}, "Image": {},
    "CColorSchemePictureColor": {"schemesColors": {"ColorScheme1": "#FF0000", "ColorScheme2": "#00FF00",
                                                   "ColorScheme3": "#0000FF"}}}})";

TEST_F(ColorSchemePictures, ColoursFollowTheSchemeOnImagesAndSpriteRenderers) {
    ShowScheme(Configs::ColorSchemes::ColorScheme2);
    const auto image = Place(ColoredImage)->GetComponent<Image>();
    const auto sprite = Place(R"({"name": "Flag", "components": {"SpriteRenderer": {},
        "CColorSchemePictureColor": {"schemesColors": {"ColorScheme1": "#FF0000", "ColorScheme2": "#00FF00",
                                                       "ColorScheme3": "#0000FF"}}}})")
                            ->GetComponent<SpriteRenderer>();
    // ColorScheme2 is #00FF00, which reads back as green at 1 with full alpha.
    EXPECT_EQ(image->GetColor(), (Color{0, 1, 0, 1}));
    EXPECT_EQ(sprite->GetColor(), (Color{0, 1, 0, 1}));

    ShowScheme(Configs::ColorSchemes::ColorScheme3);
    EXPECT_EQ(image->GetColor(), (Color{0, 0, 1, 1}));
    EXPECT_EQ(sprite->GetColor(), (Color{0, 0, 1, 1}));
}

TEST_F(ColorSchemePictures, SpritesFollowTheSchemeAndAMissingEntryKeepsThePictureWithAnErrorPerChange) {
    // Two different pictures, so that the test can tell which one is shown.
    game.engine.WriteContent("sprites/one.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"/>)");
    game.engine.WriteContent("sprites/three.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"/>)");
    ShowScheme(Configs::ColorSchemes::ColorScheme1);
    // Leaves out ColorScheme2 on purpose. The object also has both kinds of picture, yet the
    // missing entry is expected to be reported once.
    const auto picture = Place(R"({"name": "Emblem", "components": {"RectTransform": {}, "Image": {},
        "SpriteRenderer": {}, "CColorSchemePictureSprite": {"schemesSprites": {
            "ColorScheme1": "sprites/one.svg", "ColorScheme3": "sprites/three.svg"}}}})");
    const auto one = Content::Load<Sprite>("sprites/one.svg");
    EXPECT_EQ(picture->GetComponent<Image>()->GetSprite(), one);
    EXPECT_EQ(picture->GetComponent<SpriteRenderer>()->GetSprite(), one);

    ShowScheme(Configs::ColorSchemes::ColorScheme2);
    EXPECT_THAT(game.engine.TakeErrors(),
                ElementsAre(EndsWith("[CSColorSchemePictureSprite]: Emblem doesn't have sprite entry for "
                                     "'ColorScheme2' color scheme.")));
    // The sprite of the last scheme that had an entry stays in place.
    EXPECT_EQ(picture->GetComponent<Image>()->GetSprite(), one);

    ShowScheme(Configs::ColorSchemes::ColorScheme3);
    // The error is not repeated for a scheme that has an entry again.
    EXPECT_THAT(game.engine.TakeErrors(), IsEmpty());
    EXPECT_EQ(picture->GetComponent<SpriteRenderer>()->GetSprite(), Content::Load<Sprite>("sprites/three.svg"));
}

TEST_F(ColorSchemePictures, APictureComponentWithoutAPictureRemovesItself) {
    const auto object = Place(R"({"name": "Nothing", "components": {"CColorSchemePictureColor": {},
                                                                    "CColorSchemePictureSprite": {}}})");
    // Either component may report first, so the order is left open.
    EXPECT_THAT(
        game.engine.TakeErrors(),
        UnorderedElementsAre(
            EndsWith("[CColorSchemePictureColor]: Nothing holds neither a UI image nor a 2D sprite renderer"),
            EndsWith("[CColorSchemePictureSprite]: Nothing holds neither a UI image nor a 2D sprite renderer")));
    // Only the components are removed; the object that held them is still there to be asked.
    EXPECT_FALSE(object->GetComponent<Components::CColorSchemePictureColor>());
    EXPECT_FALSE(object->GetComponent<Components::CColorSchemePictureSprite>());
}

TEST_F(ColorSchemePictures, AnInactivePictureStopsFollowingUntilItIsBackAndThenCatchesUp) {
    ShowScheme(Configs::ColorSchemes::ColorScheme1);
    const auto picture = Place(ColoredImage);
    // The frames after this let the systems drop the picture before the scheme changes.
    picture->SetActive(false);
    game.engine.Frames(2);
    ShowScheme(Configs::ColorSchemes::ColorScheme2);
    // Still red from ColorScheme1, though ColorScheme2 is already current.
    EXPECT_EQ(picture->GetComponent<Image>()->GetColor(), (Color{1, 0, 0, 1}));

    picture->SetActive(true);
    // No further scheme change happens here, so coming back must itself apply the current scheme.
    game.engine.Frames(2);
    EXPECT_EQ(picture->GetComponent<Image>()->GetColor(), (Color{0, 1, 0, 1}));
}

} // namespace
