#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Service.h"

namespace engine {

/// The packaged assets and the writable folder. A relative path names an asset; an absolute one stands as it is.
/// Any thread may use it.
class Files : public Service<Files> {
public:
    Files(std::filesystem::path assetFolder, std::filesystem::path writableFolder);

    const std::filesystem::path& writableFolder() const { return writableFolder_; }
    std::filesystem::path fullPath(std::string_view path) const { return assetFolder_ / path; }
    bool exists(std::string_view path) const;
    /// The whole file. One that cannot be read is logged as missing.
    std::optional<std::string> read(std::string_view path) const;

private:
    std::filesystem::path assetFolder_;
    std::filesystem::path writableFolder_;
};

/// The whole file, or nothing; logs nothing.
std::optional<std::string> readFile(const std::filesystem::path& path);
/// Replaces the file atomically with one that only its owner may read. A failure is logged and leaves the old file.
bool writeFile(const std::filesystem::path& path, std::string_view contents);

}  // namespace engine
