#pragma once

#include <functional>
#include <string>

namespace Engine {

class TypeRegistry;

struct LaunchSettings {
    /// With the name, it decides where the player's data lies.
    std::string organisation;
    /// The window's title. An installed copy has its content in "share/<name in lower case>/content".
    std::string name;
    /// The application's name in a store: "com.example.game".
    std::string identifier;
    /// The content path of an SVG image.
    std::string icon;
    std::string firstScene;
    /// Adds the game's types and load hooks.
    std::function<void(TypeRegistry&)> registerTypes;
};

/// Runs the game in a window until it quits, and gives the exit status. What keeps it from starting is told in one
/// line on stderr.
int Launch(const LaunchSettings& settings);

} // namespace Engine
