/*
 * Creates a uniquely named directory under the system's temporary path and resolves file names
 * against it.
 */
#include "support/TemporaryFolder.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace Testing {

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "corvane-XXXXXX";
    // Replaces the X's in place, so `pattern` then holds the real name.
    if (!mkdtemp(pattern.data())) {
        throw std::system_error(errno, std::generic_category(), pattern);
    }
    _path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    // Without the error code, a failed removal could throw from the destructor and terminate.
    std::filesystem::remove_all(_path, ignored);
}

void TemporaryFolder::Write(const std::filesystem::path& name, std::string_view bytes) const {
    std::filesystem::create_directories((_path / name).parent_path());
    std::ofstream(_path / name, std::ios::binary) << bytes;
}

std::string TemporaryFolder::Read(const std::filesystem::path& name) const {
    // A failed open inserts nothing, leaving the string empty.
    return (std::ostringstream() << std::ifstream(_path / name, std::ios::binary).rdbuf()).str();
}

} // namespace Testing
