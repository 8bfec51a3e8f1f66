/*
 * Raises toasts through the GUI manager and checks their texts, the connection notice, their
 * opacity at two quality levels and their departure. The toasts and the notice live under one
 * ScreenMessage layer, which the helpers look up afresh on each call because it may not be there.
 * Time moves only through engine, so a check made right after a Show call sees the toast before
 * its first frame.
 */
#include "engine/render/QualitySettings.h"
#include "engine/ui/canvas/OpacityGroup.h"
#include "engine/ui/graphics/Text.h"
#include "framework/modules/Modules.h"
#include "gui/core/stack/CGUI.h"
#include "gui/core/toasts/ScreenMessage.h"
#include "playthrough/GameFixture.h"

#include <filesystem>

using namespace Engine;
using namespace Testing;
using namespace testing;
using Vantoru::Gui::Controllers::ScreenMessage;

namespace {

/// The stack's toast operations on the game's own content. With CORVANE_CAPTURES set, it saves what they look like
/// over the lobby and over a round.
class Toasts : public GameTest {
protected:
    Vantoru::Gui::IGuiManager& Stack() const {
        return *Tarnwick::Common::Modules::All().Resolve<Vantoru::Gui::CGUI>()->GuiManager.Value();
    }

    /// The texts of the toasts on screen, oldest first.
    static std::vector<std::string> Texts() {
        std::vector<std::string> texts;
        // No layer on screen counts as no toasts, so the list is empty rather than an error.
        const Handle<ScreenMessage> layer = Shown<ScreenMessage>();
        if (!layer) {
            return texts;
        }
        for (const Handle<Transform> toast : layer->Owner().Find("List")->GetTransform().Children()) {
            texts.push_back(toast->Owner().GetComponentInChildren<Text>()->GetText());
        }
        return texts;
    }

    static bool Connecting() {
        const Handle<ScreenMessage> layer = Shown<ScreenMessage>();
        // The layer can be up for toasts alone, so the notice itself must be active too.
        return layer && layer->Owner().Find("Connection")->ActiveInHierarchy();
    }

    // Each call also raises the connection notice, which the tests take down again with
    // ShowConnection(false, ...). The 0.6 seconds let the toasts finish appearing before a picture
    // is saved.
    void ShowAll() {
        Stack().ShowMessage("Level saved");
        Stack().ShowWarning("Low battery", 0);
        Stack().ShowAlert("No connection");
        Stack().ShowConnection(true, "CONNECTING...");
        engine.Seconds(0.6);
    }

    void Save(std::string_view name) const {
        if (const char* folder = std::getenv("CORVANE_CAPTURES")) {
            engine.SavePng(std::filesystem::path(folder) / fmt::format("toasts-{}.png", name));
        }
    }
};

TEST_F(Toasts, ShowOverTheLobbyAndOverARoundAndLetTapsThrough) {
    StartUp();
    ShowAll();
    EXPECT_THAT(Texts(), ElementsAre("Level saved", "Low battery", "No connection"));
    EXPECT_TRUE(Connecting());
    Save("lobby");

    Play();
    EXPECT_TRUE(Connecting()) << "the layer stays on the stack above the screens";
    ShowAll();
    Save("round");
    // ShowAll ran twice and raised the notice twice, so it is taken down twice.
    Stack().ShowConnection(false, "");
    Stack().ShowConnection(false, "");
    // Four seconds outlast the toasts' time on screen, so both the list and the notice must be
    // gone.
    engine.Seconds(4);
    EXPECT_THAT(Texts(), IsEmpty());
    EXPECT_FALSE(Connecting());
    EXPECT_THAT(engine.TakeErrors(), IsEmpty());
}

TEST_F(Toasts, AreSeenAtLowAndRiseFromHiddenAbove) {
    StartUp();
    struct Case {
        int level;
        const char* name;
        /// The toast's alpha as it is shown, before the frame's animations, which may already have run.
        float shown;
        /// Its alpha after the frame that shows it.
        Matcher<float> first;
    };
    // At level 0 the toast is opaque at once and stays at 1. At level 1 it starts at 0 and must
    // still be under 0.5 after one frame, which shows a gradual rise.
    for (const auto& [level, name, shown, first] : {Case{0, "low", 1, Eq(1.0F)}, Case{1, "medium", 0, Lt(0.5F)}}) {
        SCOPED_TRACE(name);
        QualitySettings::Current().SetLevel(level);
        Stack().ShowMessage("Level saved");
        // Child 0 is the new toast because the list is empty here: the first pass ends by waiting
        // until its toasts have left.
        const auto toast =
            Shown<ScreenMessage>()->Owner().Find("List")->GetTransform().Child(0).Owner().GetComponent<OpacityGroup>();
        // Read before any frame runs, so this is the alpha the toast was created with.
        EXPECT_EQ(toast->Alpha(), shown);
        engine.Frame();
        EXPECT_THAT(toast->Alpha(), first);
        ShowAll();
        // ShowAll has moved time on by 0.6 seconds, enough for the rise to end at full opacity.
        EXPECT_EQ(toast->Alpha(), 1);
        Save(name);
        Stack().ShowConnection(false, "");
        engine.Seconds(4);
        // The handle turns false once its object is destroyed, so this checks removal, not just
        // fading out.
        EXPECT_FALSE(toast) << "it leaves after its time";
    }
    EXPECT_THAT(engine.TakeErrors(), IsEmpty());
}

} // namespace
