#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Testing {

/// A new folder that goes, with all that is in it, when this does.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& Path() const { return _path; }

    /// Makes the folders on the way.
    void Write(const std::filesystem::path& name, std::string_view bytes) const;
    /// Empty for a missing file.
    std::string Read(const std::filesystem::path& name) const;

private:
    std::filesystem::path _path;
};

} // namespace Testing
