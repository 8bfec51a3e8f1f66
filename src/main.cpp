/*
 * Launches the engine with the game's identity, first scene and type registration, and returns its
 * result.
 */
#include "Game.h"
#include "engine/Launch.h"

int main() {
    return Engine::Launch({
        .organisation = "Vantoru",
        .name = "Corvane",
        .identifier = "com.vantoru.corvane",
        .icon = "sprites/app-icon.svg",
        .firstScene = Game::FirstScene,
        .registerTypes = Game::RegisterTypes,
    });
}
