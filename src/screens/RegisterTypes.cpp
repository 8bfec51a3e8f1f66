#include "screens/RegisterTypes.h"

#include "screens/CheatsScreen.h"
#include "screens/FailScreen.h"
#include "screens/GameScreen.h"
#include "screens/LobbyScreen.h"
#include "screens/RateUsScreen.h"
#include "screens/WinScreen.h"

namespace Vantoru::Pellworth::Gui {

void RegisterTypes(TypeRegistry& types) {
    types.Add<LobbyScreen, GameScreen, WinScreen, FailScreen, RateUsScreen>();
    types.Add<CheatsScreen>();
}

} // namespace Vantoru::Pellworth::Gui
