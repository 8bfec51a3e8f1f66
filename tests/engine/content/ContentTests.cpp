/*
 * Follows values from JSON files into templates, assets and live copies, using an asset type and a
 * component type that the fixture registers with its engine. The descriptions tie JSON names to
 * members, so the same names turn up in the content, in the overrides and in the error messages.
 * The fixture writes one asset and one template that uses it; the tests then copy the template,
 * place it with changes, and load a row of broken files.
 */
#include "engine/content/AuthoredEvent.h"
#include "engine/content/Content.h"
#include "engine/content/Describe.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/scene/Behaviour.h"
#include "support/Harness.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace Testing;
using namespace testing;

namespace {

enum class Mood { Calm, Wild };
ENGINE_ENUM(Mood, Calm, Wild)

class Tuning : public Asset {
    ENGINE_TYPE(Tuning);

public:
    float speed = 1;
    int lives = 3;

private:
    // The message names no place. Loading puts the file and the field in front of it, as in
    // "tuning: expected at least one life".
    void Validate() override {
        if (lives < 1) {
            throw ContentError("expected at least one life");
        }
    }
};
ENGINE_DESCRIBE(Tuning, Asset, "Test.Tuning") {
    type.Field("speed", &Tuning::speed);
    type.Field("lives", &Tuning::lives);
}

// Is not registered like the two types above; the template below hands each member with its name
// to whatever visitor it is given.
struct Socket {
    Handle<Transform> point;
    Color tint;

    void Fields(auto& field) {
        field("point", point);
        field("tint", tint);
    }
};

class Robot : public Behaviour {
    ENGINE_TYPE(Robot);

public:
    ReactiveProperty<int> health;
    // Keeps its entries in the order they were added, which the tests compare.
    OrderedMap<Mood, int> limits;
    std::vector<Socket> sockets;
    Handle<Robot> partner;
    Handle<Tuning> tuning;
    Curve curve;
    AuthoredEvent onHit;
    bool completeWhenCreated = false;

private:
    // Renames the owner so that a test can tell from outside that this ran.
    void Reset() override {
        Owner().SetName("Reset");
        health.SetValue(100);
    }
    // Records whether the sockets were filled in, and the first one pointed at an object in the
    // scene, by the time of this callback. The check for emptiness has to come first, as the index
    // is not valid without it.
    void WhenCreated() override { completeWhenCreated = !sockets.empty() && sockets[0].point->Owner().InScene(); }
    void Hurt() { health.SetValue(health.Value() - 1); }
};
ENGINE_DESCRIBE(Robot, Behaviour, "Test.Robot") {
    // The order shows in messages: an unknown field is answered with "expected one of: enabled,
    // health", the inherited field first.
    type.Field("health", &Robot::health);
    type.Field("limits", &Robot::limits);
    type.Field("sockets", &Robot::sockets);
    type.Field("partner", &Robot::partner);
    type.Field("tuning", &Robot::tuning);
    type.Field("curve", &Robot::curve);
    type.Field("onHit", &Robot::onHit);
    // Lets content call the private method by name, as ".:Robot.Hurt" does.
    type.Method("Hurt", &Robot::Hurt);
}

struct Authoring : Test {
    Authoring() {
        // Leaves out `lives`, which keeps its default of 3.
        engine.WriteContent("Fast.json", R"({"type": "Tuning", "speed": 9})");
        engine.WriteContent("Robot.json", R"({"name": "Robot", "layer": "Unit", "children": [{"name": "Hand"}],
            "components": {"Robot": {"health": 5, "limits": {"Wild": 2}, "tuning": "Fast.json",
                                     "sockets": [{"point": "Hand", "tint": "#FF000080"}], "onHit": [".:Robot.Hurt"]}}})");
    }

    Harness engine{{.registerTypes = [](TypeRegistry& types) { types.Add<Tuning, Robot>(); }}};
};

TEST_F(Authoring, ACopyIsCompleteAndPointsIntoItselfBeforeItsFirstCallback) {
    const auto original = Content::LoadTemplate("Robot.json")->GetComponent<Robot>();
    const auto first = Instantiate(original, {1, 2, 3});
    first->onHit.Invoke();
    // Copies the live object after the hit, so it starts with a health of 4 and at the first
    // copy's position, not with the template's values.
    const auto second = Instantiate(first);

    // The event was copied along but hurt the copy, not the template it came from.
    EXPECT_EQ(original->health.Value(), 5);
    EXPECT_FALSE(original->IsActiveAndEnabled());
    for (const auto robot : {first, second}) {
        EXPECT_TRUE(robot->completeWhenCreated);
        EXPECT_EQ(robot->health.Value(), 4);
        // The reference to "Hand" has to lead to the copy's own child, not to that of the
        // template.
        EXPECT_EQ(robot->sockets[0].point->Parent(), Handle(robot->GetTransform()));
        // The last two digits are the alpha: 80 in hexadecimal is 128 of 255.
        EXPECT_EQ(robot->sockets[0].tint, (Color{1, 0, 0, 128 / 255.0F}));
        EXPECT_EQ(robot->tuning, Content::Load<Tuning>("Fast.json"));
        EXPECT_EQ(robot->GetTransform().Position(), Vec3(1, 2, 3));
        EXPECT_EQ(robot->Owner().Layer(), Layers::Index("Unit"));
    }
}

TEST_F(Authoring, APlacedTemplateTakesOverridesAndLeavesTheOriginalAlone) {
    // A names its partner "/B" before B has been read, so references can be resolved only once all
    // the objects exist. The asset with a "base" is a variant of Fast.json made for this one
    // field.
    const auto level = engine.Spawn(R"({"children": [
        {"template": "Robot.json", "name": "A", "overrides": {"Hand": {"active": false}},
         "components": {"Robot": {"partner": "/B", "limits": {"Calm": 1}, "tuning": {"base": "Fast.json", "lives": 1}}}},
        {"template": "Robot.json", "name": "B", "children": [{"components": {"Robot": {}}}]}]})");
    const auto a = level->Find("A")->GetComponent<Robot>();
    const auto b = level->Find("B")->GetComponent<Robot>();

    EXPECT_EQ(a->partner, b);
    // Overrides of a map are merged: Wild comes from the template and keeps its place, and Calm is
    // added behind it.
    EXPECT_THAT(a->limits, ElementsAre(Pair(Mood::Wild, 2), Pair(Mood::Calm, 1)));
    EXPECT_THAT(*a->tuning, AllOf(Field(&Tuning::speed, 9), Field(&Tuning::lives, 1)));
    EXPECT_FALSE(level->Find("A/Hand")->ActiveSelf());
    EXPECT_TRUE(level->Find("B/Hand")->ActiveSelf());
    // A's extra limit must not have leaked into the template that both share.
    EXPECT_EQ(b->limits.size(), 1U);
    // The child has no name in the JSON and is found under the one that `Reset` gave it. The
    // component added from code gets no such call and stays at 0.
    EXPECT_EQ(level->Find("B/Reset")->GetComponent<Robot>()->health.Value(), 100);
    EXPECT_EQ(engine.Add<Robot>()->health.Value(), 0);
}

TEST_F(Authoring, AMistakeIsOneErrorThatNamesTheFileThePlaceAndWhatWasExpected) {
    // Doubled braces stand for single ones in the format, so the result is an object named R whose
    // Robot has the given fields.
    const auto robot = [](const char* fields) {
        return fmt::format(R"({{"name": "R", "components": {{"Robot": {{{}}}}}}})", fields);
    };
    // Each case pairs a file's text with a part of the expected message. An object without a name
    // goes by that of the file, "Bad", or by its index, as in children[0].
    const std::pair<std::string, const char*> cases[] = {
        {"{\n\"name\" 1}", "Bad.json: parse error at line 2"},
        {"[]", "Bad.json: expected an object"},
        {R"({"name": "A", "name": "B"})", R"(Bad.json: the key "name" stands twice)"},
        {std::string(1000, '['), "Bad.json: values are nested too deeply"},
        {R"({"components": {"Robott": {}}})", R"(Bad.json: components.Robott: unknown type "Robott")"},
        {R"({"components": {"Tuning": {}}})", "Bad.json: components.Tuning: expected a Component"},
        {R"({"children": [{"name": "C", "scale": [1]}]})", "Bad.json: Bad/C.scale: expected a list of 3 numbers"},
        {R"({"layer": "Nope"})", R"(Bad.json: Bad.layer: unknown layer "Nope")"},
        {R"({"children": [{"template": "Bad.json"}]})", "Bad.json: Bad.children[0].template: Bad.json contains itself"},
        {R"({"template": "Robot.json", "overrides": {"Foot": {}}})", "Bad.json: Bad.overrides.Foot: expected changes"},
        {robot(R"("helth": 1)"), "Bad.json: R.components.Robot.helth: unknown field; expected one of: enabled, health"},
        {robot(R"("health": 1.5)"), "R.components.Robot.health: expected a whole number, found 1.5"},
        {robot(R"("health": 3000000000)"), "health: expected a whole number from"},
        {robot(R"("limits": {"Sad": 1})"), "limits.Sad: unknown name \"Sad\"; expected one of: Calm, Wild"},
        {robot(R"("sockets": [{"tint": "#12345G"}])"), "sockets[0].tint: expected a colour"},
        {robot(R"("partner": "../Nobody")"), R"(partner: there is no object "../Nobody")"},
        {robot(R"("partner": "Gone.json")"), R"(partner: there is no content file "Gone.json")"},
        {robot(R"("tuning": {"lives": 0})"), "tuning: expected at least one life"},
        {robot(R"("curve": [[1, 0], [1, 1]])"), "curve[1]: expected a key later"},
        {robot(R"("onHit": [".:Robot.Heal"])"), R"(onHit[0]: Test.Robot has no method "Heal")"},
    };
    // Loaded before the count is taken, because one case uses this template and a first load there
    // could change the number of objects.
    Content::LoadTemplate("Robot.json");
    const std::size_t objects = Scene::Current().ObjectCount();
    for (const auto& [json, message] : cases) {
        // Every case reuses the same file name, so a failed load must not be remembered for the
        // next one.
        engine.WriteContent("Bad.json", json);
        EXPECT_THAT([] { Content::LoadTemplate("Bad.json"); },
                    ThrowsMessage<ContentError>(AllOf(StartsWith("Bad.json: "), HasSubstr(message))));
    }
    // A load that fails halfway must leave no objects behind.
    EXPECT_EQ(Scene::Current().ObjectCount(), objects);
}

} // namespace
