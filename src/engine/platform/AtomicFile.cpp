/*
 * Writes the new bytes to a sibling file, syncs it, renames it over the target and then syncs the
 * folder, in an order where each step relies on the one before. A small descriptor wrapper turns
 * failed calls into exceptions, and those lead to the removal of the sibling file.
 */
#include "engine/platform/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace Engine {

namespace {

class Descriptor {
public:
    Descriptor(const std::filesystem::path& path, int flags)
        : _path(path), _number(open(path.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR)) {
        // A throw here skips the destructor, so `close` never gets a negative number.
        Check(_number >= 0);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { close(_number); }

    void Write(std::string_view bytes) const {
        while (!bytes.empty()) {
            const ssize_t written = write(_number, bytes.data(), bytes.size());
            Check(written >= 0 || errno == EINTR);
            // A write may take only part: if 4 of 10 bytes go through, the loop continues with the
            // other 6. An interrupted call drops nothing and is repeated.
            bytes.remove_prefix(written > 0 ? static_cast<std::size_t>(written) : 0);
        }
    }

    /// Some file systems cannot sync a folder, and say so with EINVAL.
    void Sync() const { Check(fsync(_number) == 0 || errno == EINVAL); }

private:
    void Check(bool succeeded) const {
        if (!succeeded) {
            throw std::system_error(errno, std::generic_category(), _path.string());
        }
    }

    std::filesystem::path _path;
    int _number;
};

} // namespace

void ReplaceFile(const std::filesystem::path& path, std::string_view bytes) {
    // The same folder means the same file system, without which the rename could not be atomic.
    const std::filesystem::path temporary = path.string() + ".new";
    try {
        const Descriptor file(temporary, O_WRONLY | O_CREAT | O_TRUNC);
        file.Write(bytes);
        file.Sync();
        std::filesystem::rename(temporary, path);
    } catch (const std::system_error&) {
        unlink(temporary.c_str());
        throw;
    }
    // The rename is an entry in the folder, so the folder needs its own sync to keep it through a
    // power failure.
    Descriptor(path.parent_path(), O_RDONLY | O_DIRECTORY).Sync();
}

} // namespace Engine
