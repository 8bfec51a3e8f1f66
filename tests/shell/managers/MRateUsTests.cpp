/*
 * Checks how many rate dialogs MRateUs opens, after being switched off and on and with a frequency
 * of zero. Both tests run the whole game and count the dialogs on screen after giving them half a
 * second to open. RateUs asks outright, while RateUsCheck asks only if the configured frequency
 * allows it.
 */
#include "playthrough/GameFixture.h"
#include "screens/RateUsScreen.h"
#include "shell/managers/MData.h"
#include "shell/managers/MRateUs.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

using namespace Testing;
using namespace testing;
using namespace Vantoru::Pellworth;
using AppManagers::MData;
using AppManagers::MRateUs;

namespace {

/// The rate dialogs that are open.
std::size_t OpenDialogs() {
    std::size_t open = 0;
    for (const Engine::Handle<Gui::RateUsScreen> dialog :
         Engine::Scene::Current().FindComponents<Gui::RateUsScreen>()) {
        // A dialog that exists but is switched off does not count as open.
        open += dialog->IsActiveAndEnabled() ? 1 : 0;
    }
    return open;
}

class RateUs : public GameTest {};

TEST_F(RateUs, EnabledAgainItOpensOneDialogForARequest) {
    StartUp();
    const Engine::Handle<MRateUs> rateUs = Get<MRateUs>();
    rateUs->SetEnabled(false);
    rateUs->SetEnabled(true);
    engine.Frame();
    // Enabling must register the same manager again. If its first subscription had outlived the
    // disabling, the request below would be handled twice and open two dialogs.
    ASSERT_EQ(Get<MRateUs>(), rateUs);

    rateUs->RateUs.Execute();
    engine.Seconds(0.5);
    EXPECT_EQ(OpenDialogs(), 1U);
}

TEST_F(RateUs, AFrequencyOfZeroNeverAsks) {
    // Finds the content folder beside the running test program through Linux's /proc, whatever the
    // working directory is.
    const std::filesystem::path shipped =
        std::filesystem::read_symlink("/proc/self/exe").parent_path() / "content/configs/CoreConfig.json";
    nlohmann::ordered_json core = nlohmann::ordered_json::parse(std::ifstream(shipped));
    core["rateUsFrequency"] = 0;
    // Has to come before StartUp(), which reads the configuration.
    engine.WriteContent("configs/CoreConfig.json", core.dump());
    StartUp();

    for (const int level : {0, 1, 5, 10}) {
        Get<MData>()->Level.SetValue(level);
        Get<MRateUs>()->RateUsCheck.Execute();
        engine.Seconds(0.5);
        EXPECT_EQ(OpenDialogs(), 0U) << "at level " << level;
    }
    Get<MRateUs>()->RateUs.Execute();
    engine.Seconds(0.5);
    EXPECT_EQ(OpenDialogs(), 1U) << "a request opens it whatever the frequency";
}

} // namespace
