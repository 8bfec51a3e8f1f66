/*
 * Renders small scenes on the shared stage and compares colours at world points or the figures
 * that a capture leaves in `Graphics::Statistics`. Objects come from JSON or `AddSquare`, are
 * changed through their components and are then looked at again. `Seen` captures a new picture at
 * each call, so every expectation shows the scene as it stands at that line, and the order of
 * changes and checks matters.
 */
#include "Stage.h"
#include "engine/content/Content.h"
#include "engine/core/Lifetime.h"
#include "engine/render/Lighting.h"

using namespace Engine;
using namespace Testing;

namespace {

using MeshRenderers = Stage;

TEST_F(MeshRenderers, CopiesShareDrawCallsAndThoseOutOfViewCostNone) {
    const auto addFigures = [](int count, Vec3 position) {
        // The figures stay in the scene after the call, so each result counts those of earlier
        // calls too.
        for (int i = 0; i < count; ++i) {
            Instantiate(Content::LoadTemplate("render/Figure.json"), position);
        }
        Graphics::Capture();
        return Graphics::Statistics();
    };
    const RenderStatistics few = addFigures(2, Vec3(0));
    const RenderStatistics many = addFigures(38, Vec3(1));
    EXPECT_GT(few.drawCalls, 0);
    EXPECT_EQ(many.drawCalls, few.drawCalls);
    // The second capture holds 2 + 38 = 40 figures, 20 times the first two, while the number of
    // draw calls must not grow with them.
    EXPECT_EQ(many.triangles, few.triangles * 20);

    // The view reaches five units to each side of the origin, and the camera stands at z = -10.
    // The points lie to the right, below and behind the camera, so the triangle count must stay
    // put.
    for (const Vec3& outside : {Vec3(8, 0, 0), Vec3(0, -9, 0), Vec3(0, 0, -14)}) {
        EXPECT_EQ(addFigures(1, outside).triangles, many.triangles);
    }
}

TEST_F(MeshRenderers, PiecesFollowTheirObjectsAndUntintedPartsKeepTheirColour) {
    const auto figure = engine.Spawn(R"({"components": {"MeshRenderer": {
        "materials": [{}, {}], "mesh": "meshes/Quad.json",
        "pieces": [{"follows": "Arm", "slot": 1, "mesh": {"parts": [
            {"shape": "Quad", "color": "#808080"},
            {"shape": "Quad", "position": [0, 2, 0], "color": "#0000FF", "tinted": false}]}}]}},
        "children": [{"name": "Arm"}]})");
    // Both material slots get the red material. The square it is borrowed from stands at x = 20,
    // out of view, so it can't be mistaken for the figure.
    figure->GetComponent<Renderer>()->FillSharedMaterials(AddSquare({20, 0, 0}, "#FF0000")->SharedMaterial());
    figure->Find("Arm")->GetTransform().SetLocalPosition({3, 0, 0});

    EXPECT_THAT(Seen(0, 0), IsRgb(255, 0, 0));
    // The part's grey multiplies the red of slot 1: 255 * 128 / 255 = 128. The part two units
    // higher opts out of tinting and stays blue.
    EXPECT_THAT(Seen(3, 0), IsRgb(128, 0, 0));
    EXPECT_THAT(Seen(3, 2), IsRgb(0, 0, 255));
    figure->Find("Arm")->SetActive(false);
    EXPECT_THAT(Seen(3, 0), IsRgb(0, 0, 0));
    figure->GetComponent<Renderer>()->SetEnabled(false);
    EXPECT_THAT(Seen(0, 0), IsRgb(0, 0, 0));
}

TEST_F(MeshRenderers, BacksAreHiddenButMirroringKeepsTheFront) {
    Transform& square = AddSquare(Vec3(0), "#FF0000")->GetTransform();
    // A negative scale on one axis reverses the winding of the triangles, so culling has to allow
    // for it or the front would vanish.
    square.SetLocalScale({-4, 4, 4});
    EXPECT_THAT(Seen(), IsRgb(255, 0, 0));
    square.SetLocalEulerAngles({0, 180, 0});
    EXPECT_THAT(Seen(), IsRgb(0, 0, 0));
}

TEST_F(MeshRenderers, AnOwnMaterialChangesOneRendererAndEndsWithIt) {
    const Handle<MeshRenderer> left = AddSquare({-3, 0, 0}, "#FF0000");
    const Handle<MeshRenderer> right = Instantiate(left, {3, 0, 0});
    left->SharedMaterial()->SetName("Paint");

    const Handle<Material> own = right->OwnMaterial();
    own->SetColor({0, 1, 0});
    // Set after the right square got its own material, so this blue must reach the left one alone.
    left->SharedMaterial()->SetColor({0, 0, 1});
    EXPECT_EQ(own->Name(), "Paint (Instance)");
    EXPECT_EQ(right->OwnMaterial(), own);
    EXPECT_THAT(Seen(-3), IsRgb(0, 0, 255));
    EXPECT_THAT(Seen(3), IsRgb(0, 255, 0));

    right->SetSharedMaterial(left->SharedMaterial());
    // Going back to a shared material destroys the own one at once; no frame is needed before its
    // handle reads as dead.
    EXPECT_FALSE(own);
    EXPECT_THAT(Seen(3), IsRgb(0, 0, 255));

    const Handle<Material> second = right->OwnMaterial();
    Destroy(right->Owner());
    // `Destroy` takes effect during the frame, so the handle can't be checked before it.
    engine.Frame();
    EXPECT_FALSE(second);
    EXPECT_TRUE(left->SharedMaterial());
}

TEST_F(MeshRenderers, TheFarSideStaysBrightWithoutAmbientLightWhichAddsOnceRefreshed) {
    engine.Spawn(R"({"components": {
        "SceneLighting": {"lighting": {"base": "configs/engine/Lighting.json", "sunRotation": [0, 90, 0]}},
        "MeshRenderer": {"mesh": {"parts": [{"shape": "Sphere", "size": 8}]}, "materials": [{"color": "#808080"}]}}})");
    // Turned 90 degrees about y, the sun shines towards +x. On a sphere of radius 4, x = -3 is
    // therefore lit and x = 3 lies on the far side.
    const int shaded = Seen(3).g;
    EXPECT_GT(shaded, 64);
    EXPECT_GT(Seen(-3).g, shaded + 25);

    Lighting::Current().SetAmbientMode(AmbientMode::Skybox);
    Lighting::Current().SetAmbientIntensity(0.5F);
    Lighting::Current().RefreshEnvironment();
    EXPECT_GT(Seen(3).g, shaded + 25);
}

} // namespace
