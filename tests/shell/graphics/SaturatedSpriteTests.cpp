/*
 * Checks that a SaturatedSprite gives its Image a private material and hands the shared one back
 * when it goes. Two Images start on one material and just the first gets the component, so the
 * second shows whether the shared material was touched. The handles taken before and after the
 * first frame are then followed through the component's destruction.
 */
#include "Game.h"
#include "engine/core/Lifetime.h"
#include "engine/render/materials/Material.h"
#include "engine/ui/graphics/Image.h"
#include "shell/graphics/SaturatedSprite.h"
#include "support/Harness.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace Testing;

namespace {

TEST(SaturatedSprite, GivesTheImageADesaturatedCopyOfItsMaterialForItsOwnLifetime) {
    Harness engine({.registerTypes = Game::RegisterTypes});
    const auto root =
        engine.Spawn(R"({"name": "Canvas", "components": {"RectTransform": {}, "Canvas": {}}, "children": [
        {"name": "Icon", "components": {"RectTransform": {}, "Image": {}, "SaturatedSprite": {"saturatedImage": ".:Image"}}},
        {"name": "Other", "components": {"RectTransform": {}, "Image": {}}}]})");
    const auto image = root->Find("Icon")->GetComponent<Image>();
    const auto other = root->Find("Other")->GetComponent<Image>();
    // Taken before the first frame, while the Image still holds the material that Other uses too.
    const Handle<Material> shared = image->GetMaterial();
    engine.Frame();

    const Handle<Material> copy = image->GetMaterial();
    EXPECT_NE(copy, shared);
    EXPECT_EQ(copy->GetFloat("_Desaturate"), 1);
    EXPECT_EQ(shared->GetFloat("_Desaturate"), 0);
    EXPECT_EQ(other->GetMaterial(), shared);

    Destroy(root->Find("Icon")->GetComponent<SaturatedSprite>());
    engine.Frame();
    // A handle turns false once its object is gone, so this shows that the copy was destroyed with
    // its component.
    EXPECT_FALSE(copy);
    EXPECT_EQ(image->GetMaterial(), shared);
}

} // namespace
