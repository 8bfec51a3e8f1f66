/*
 * Adds the screens, their cells and buttons, the widgets and the cheat and developer panels to the
 * type registry it is given.
 */
#include "screens/RegisterTypes.h"

#include "screens/CheatItemView.h"
#include "screens/CheatMenu.h"
#include "screens/CheatsScreen.h"
#include "screens/CollectionScreen.h"
#include "screens/DevPanel.h"
#include "screens/FailScreen.h"
#include "screens/GameScreen.h"
#include "screens/LevelToggle.h"
#include "screens/LobbyScreen.h"
#include "screens/RateUsScreen.h"
#include "screens/SpecialButton.h"
#include "screens/UICollectionItem.h"
#include "screens/WinScreen.h"
#include "screens/widgets/DataBoundWidget.h"
#include "screens/widgets/LevelLabel.h"
#include "screens/widgets/MoneyLabel.h"
#include "screens/widgets/SettingsMenu.h"
#include "screens/widgets/UpgradeButton.h"

namespace Vantoru::Pellworth::Gui {

// The types are passed as template arguments, so no object of them is made here. A class added to
// these screens has to be listed in one of these calls, with its header included above, to be
// registered along with the others.
void RegisterTypes(TypeRegistry& types) {
    types.Add<LobbyScreen, LevelToggle, GameScreen, WinScreen, FailScreen, RateUsScreen>();
    types.Add<DataBoundWidget, LevelLabel, MoneyLabel, SettingsMenu, UpgradeButton>();
    types.Add<CollectionScreen, UICollectionItem>();
    types.Add<SpecialButton>();
    types.Add<CheatsScreen, CheatMenu, CheatItemView, DevPanel>();
}

} // namespace Vantoru::Pellworth::Gui
