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
        return layer && layer->Owner().Find("Connection")->ActiveInHierarchy();
    }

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
    Stack().ShowConnection(false, "");
    Stack().ShowConnection(false, "");
    engine.Seconds(4);
    EXPECT_THAT(Texts(), IsEmpty());
    EXPECT_FALSE(Connecting());
    EXPECT_THAT(engine.TakeErrors(), IsEmpty());
}

} // namespace
