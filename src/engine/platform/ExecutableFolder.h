#pragma once

#include <filesystem>

namespace Engine {

/// Where the running program lies, whatever the working directory.
std::filesystem::path ExecutableFolder();

} // namespace Engine
