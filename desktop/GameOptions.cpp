/*
 * Binds the command line's flags to GameOptions, works out the system's language, and makes sure
 * that the game can read its assets and save. addGameFlags only ties each flag to a field, so the
 * options must outlive the parsing, and prepareFolders belongs after it, when the fields hold
 * their final values.
 */
#include "GameOptions.h"

#include <fmt/format.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <regex>
#include <stdexcept>

#include "DataFolder.h"

namespace fs = std::filesystem;

namespace desktop {
namespace {

/// Every build of the assets has it.
constexpr const char* kAssetsLandmark = "Localized_en";

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

// CLI11 takes an empty string as consent and any other as the error to show. The whole value has
// to match, not just a part of it.
CLI::Validator matches(const char* pattern, const std::string& expected) {
    return {[shape = std::regex(pattern), expected](const std::string& value) {
                return std::regex_match(value, shape) ? "" : fmt::format("\"{}\" is not {}", value, expected);
            },
            ""};
}

std::string withoutClosingSlash(std::string url) {
    while (url.ends_with('/')) url.pop_back();
    return url;
}

}  // namespace

fs::path GameOptions::serverFolder() const {
    return dataFolder / server::kServerFolderName;
}

void addGameFlags(CLI::App& app, GameOptions& options) {
    app.failure_message([](const CLI::App* program, const CLI::Error& error) {
        return fmt::format("{}: {} (see --help)\n", program->get_name(), error.what());
    });
    app.add_option("--profile", options.profile, "Whose saves to use; each profile is a player of its own")
        ->type_name("NAME")
        ->check(matches("[A-Za-z0-9_-]{1,64}", "a name of letters, digits, - and _"));
    app.add_option("--data", options.dataFolder, "The folder that holds the profiles")->type_name("DIR");
    app.add_option("--server", options.serverUrl, "A game server to use instead of the local one")
        ->type_name("URL")
        ->transform(withoutClosingSlash)
        ->check(matches(R"(https?://[^/\s]+(/\S*)?)", "an http:// or https:// address"));
    app.add_option("--relay", options.relay, "The room relay for online fights")
        ->type_name("HOST:PORT")
        ->check(matches(R"(\S+:\d{1,5})", "HOST:PORT"));
    app.add_option("--language", options.language, "en, ko, zh or ja; any other language plays in English")
        ->type_name("CODE")
        ->check(matches("[a-z]{2}", "a two-letter language code"));
    app.add_option("--assets", options.assetFolder, "The built pictures, sounds and tables")->type_name("DIR");
}

std::string systemLanguage() {
    // The first variable that isn't empty decides, even if it names no language: "ko_KR.UTF-8"
    // gives "ko", but "C" in LC_ALL gives "en" whatever LANG says.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string locale = environment(name);
        if (!locale.empty()) return locale.find('_') == 2 ? locale.substr(0, 2) : "en";
    }
    return "en";
}

void prepareFolders(const GameOptions& options) {
    std::error_code error;
    if (!fs::exists(options.assetFolder / kAssetsLandmark, error)) {
        throw std::runtime_error(
            fmt::format("the game's assets are not in {}; scripts/play builds them", options.assetFolder.string()));
    }
    const fs::path folder = options.saveFolder();
    // True only if the folder is new, so the permissions of one that already exists are left as
    // they are.
    if (fs::create_directories(folder, error)) fs::permissions(folder, fs::perms::owner_all, error);
    // Making files in a folder takes both rights. An earlier error is kept, since it tells more
    // about the cause.
    if (!error && access(folder.c_str(), W_OK | X_OK) != 0) error.assign(errno, std::generic_category());
    if (error) throw std::runtime_error(fmt::format("cannot save in {}: {}", folder.string(), error.message()));
}

}  // namespace desktop
