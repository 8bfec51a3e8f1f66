/*
 * Checks a tool that photographs the items of a collection one by one and makes its own camera for
 * it. A subclass replaces the photo step with a record of the file name and the visible items, so
 * these tests compare text and not pictures. Place spawns the tool with the fields that a case
 * needs, and the collection run is a Task that the engine has to drive to its end.
 */
#include "Game.h"
#include "engine/content/Describe.h"
#include "engine/render/Camera.h"
#include "engine/render/textures/RenderTexture.h"
#include "shell/devtools/RenderToTexture.h"
#include "support/Harness.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace Testing;
using namespace testing;
using Vantoru::Pellworth::DevTools::RenderToTexture;

namespace {

/// Notes each shot and which items were on show for it.
class RecordingShots : public RenderToTexture {
    ENGINE_TYPE(RecordingShots);

public:
    using RenderToTexture::TakePhoto;
    // An override hides other overloads of its name in the base class; the using line above keeps
    // them callable.
    void TakePhoto(const std::string& customFileName) override {
        std::string shown;
        for (const Handle<Transform> item : Owner().Find("Items")->GetTransform().Children()) {
            // One mark for each item in child order, so "-+-" means that only the second of three
            // was on show.
            shown += item->Owner().ActiveSelf() ? "+" : "-";
        }
        shots.push_back(customFileName + " " + shown);
    }

    std::vector<std::string> shots;
};

ENGINE_DESCRIBE(RecordingShots, RenderToTexture, "Testing.RecordingShots") {}

void RegisterTypes(TypeRegistry& types) {
    Game::RegisterTypes(types);
    types.Add<RecordingShots>();
}

class Shots : public testing::Test {
protected:
    Handle<RecordingShots> Place(std::string_view fields) {
        // The doubled braces come out as single ones, and the lone pair takes the fields. Empty
        // fields leave a component with its defaults.
        return engine
            .Spawn(fmt::format(R"({{"components": {{"RecordingShots": {{ {} }}}}, "children": [
                {{"name": "Eye", "components": {{"Camera": {{"fieldOfView": 30}}}}}},
                {{"name": "Items", "children": [{{"name": "Hat"}}, {{"name": "Mask"}}, {{"name": "Stripes"}}]}}]}})",
                               fields))
            ->GetComponent<RecordingShots>();
    }

    Harness engine{{.registerTypes = RegisterTypes}};
};

TEST_F(Shots, ShowsEachItemAloneInTurnAndNamesItsShot) {
    struct Case {
        std::string_view fields;
        std::vector<std::string> shots;
    };
    // Without further settings a shot bears the name of its item. With that turned off it takes
    // the custom name and a count from 1, as in Skin(1).
    const Case cases[] = {
        {R"("_collection": "Items")", {"Hat +--", "Mask -+-", "Stripes --+"}},
        {R"("_collection": "Items", "_nameFilesAccordingToObjectsNames": false,
            "_customCollectionShotNameWithIterator": "Skin")",
         {"Skin(1) +--", "Skin(2) -+-", "Skin(3) --+"}},
    };
    for (const auto& [fields, expected] : cases) {
        const auto tool = Place(fields);
        const Task<> run = tool->TakeCollectionShots();
        ASSERT_TRUE(engine.RunUntil([&] { return run.IsDone(); }));
        EXPECT_EQ(tool->shots, expected);
        EXPECT_THAT(engine.TakeLog(), ElementsAre("[RenderToTexture]: Starting to take shots of collection items.",
                                                  "[RenderToTexture]: All collection items were shot."));
    }
}

TEST_F(Shots, WithoutACollectionItSaysSoAndShootsNothing) {
    const auto tool = Place("");
    const Task<> run = tool->TakeCollectionShots();
    // Done without a single frame, so the missing collection ends the run before it waits for
    // anything.
    EXPECT_TRUE(run.IsDone());
    EXPECT_THAT(tool->shots, IsEmpty());
    EXPECT_THAT(engine.TakeLog(), ElementsAre("Collection object not set."));
}

TEST_F(Shots, ThePhotoCameraIsAFreshCopyThatDrawsIntoItsOwnTexture) {
    const auto tool = Place(R"("_targetCamera": "Eye:Camera", "_textureSize": [200.7, 128])");
    tool->CreatePhotoCam();
    const Handle<Camera> first = tool->PhotoCam();
    ASSERT_TRUE(first);
    const Handle<RenderTexture> texture = first->TargetTexture();
    // The width of 200.7 is cut to 200, not rounded to 201.
    EXPECT_EQ(glm::ivec2(texture->Width(), texture->Height()), glm::ivec2(200, 128));
    EXPECT_EQ(texture->DepthBits(), 16);
    EXPECT_EQ(first->BackgroundColor(), Color(0, 0, 0, 0));
    // The value comes from the Eye camera, which shows that its settings were copied.
    EXPECT_EQ(first->FieldOfView(), 30);
    EXPECT_EQ(&first->GetTransform().Parent()->Owner(), &tool->Owner());

    tool->CreatePhotoCam();
    // No frame runs after the second call, so the old camera and its texture must both be
    // destroyed within it.
    EXPECT_FALSE(first) << "the previous copy goes at once";
    EXPECT_FALSE(texture);
    EXPECT_TRUE(tool->PhotoCam());
}

} // namespace
