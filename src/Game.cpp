/*
 * Hands one registry to the registration functions of four layers in turn, and adds nothing to it
 * itself.
 */
#include "Game.h"

#include "gameplay/RegisterTypes.h"
#include "gui/RegisterTypes.h"
#include "screens/RegisterTypes.h"
#include "shell/RegisterTypes.h"

void Game::RegisterTypes(Engine::TypeRegistry& types) {
    Vantoru::Gui::RegisterTypes(types);
    Vantoru::Pellworth::RegisterTypes(types);
    Vantoru::Corvane::RegisterTypes(types);
    Vantoru::Pellworth::Gui::RegisterTypes(types);
}
