/*
 * Gives a test its own folder on disk for as long as an object lives.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

/// An empty folder that is deleted, with its contents, when this goes.
class TemporaryFolder {
public:
    TemporaryFolder() {
        // mkdtemp replaces the X's in place, so it needs a writable string, which then holds the
        // real name.
        std::string name = std::filesystem::temp_directory_path() / "quibblecrest-XXXXXX";
        if (::mkdtemp(name.data()) == nullptr) throw std::runtime_error("cannot make " + name);
        path_ = name;
    }
    // A copy would delete the same folder a second time.
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder() {
        // With an error code, a failed deletion is ignored instead of throwing from a destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};
