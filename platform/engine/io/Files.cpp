/*
 * Resolves asset names to full paths for checks and reads, and replaces whole files through a
 * draft that is renamed over the target. The Files methods build the path and log a missing asset,
 * while readFile and writeFile take a ready path and need no Files object.
 */
#include "engine/io/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <system_error>

#include "engine/base/Log.h"

namespace engine {
namespace {

bool writeAll(int descriptor, std::string_view contents) {
    while (!contents.empty()) {
        const ssize_t written = ::write(descriptor, contents.data(), contents.size());
        // An interrupted write took no bytes, so the loop tries again with the same rest.
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) contents.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace

Files::Files(std::filesystem::path assetFolder, std::filesystem::path writableFolder)
    : assetFolder_(std::move(assetFolder)), writableFolder_(std::move(writableFolder)) {}

bool Files::exists(std::string_view path) const {
    std::error_code ignored;
    return std::filesystem::is_regular_file(fullPath(path), ignored);
}

std::optional<std::string> Files::read(std::string_view path) const {
    auto contents = readFile(fullPath(path));
    if (!contents) logMissing(Missing::File, path);
    return contents;
}

std::optional<std::string> readFile(const std::filesystem::path& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error) return std::nullopt;
    std::string contents(size, '\0');
    std::ifstream file(path, std::ios::binary);
    // An empty file gives an empty string, while one that shrank after its size was taken counts
    // as unreadable.
    if (!file.read(contents.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return contents;
}

bool writeFile(const std::filesystem::path& path, std::string_view contents) {
    // The draft sits in the target's folder because rename works, and is atomic, only within one
    // file system.
    std::string draft = path.string() + ".XXXXXX";
    const int descriptor = ::mkostemp(draft.data(), O_CLOEXEC);
    // The data is synced before the rename, or a crash could leave the name on a file whose
    // contents never reached the disk.
    const bool written = descriptor >= 0 && writeAll(descriptor, contents) && ::fdatasync(descriptor) == 0 &&
                         ::rename(draft.c_str(), path.c_str()) == 0;
    // Logged before close and unlink, which may overwrite errno.
    if (!written) log("cannot write {}: {}", path.string(), std::generic_category().message(errno));
    if (descriptor >= 0) {
        ::close(descriptor);
        if (!written) ::unlink(draft.c_str());
    }
    return written;
}

}  // namespace engine
