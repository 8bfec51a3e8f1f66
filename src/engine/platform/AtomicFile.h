#pragma once

#include <filesystem>
#include <string_view>

namespace Engine {

/// Replaces a file so that, whenever the process or the power fails, it holds its old bytes or the new ones and
/// never a mix. Throws `std::system_error` and leaves the old file when it cannot.
void ReplaceFile(const std::filesystem::path& path, std::string_view bytes);

} // namespace Engine
