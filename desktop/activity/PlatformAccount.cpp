/*
 * Keeps one random pair of ids per save folder: it reads them back from a small text file, and
 * draws and saves a new pair when that gives no match.
 */
#include "activity/PlatformAccount.h"

#include <fmt/format.h>

#include <random>
#include <regex>

#include "engine/base/Log.h"
#include "engine/io/Files.h"

namespace desktop {
namespace {

std::string randomHex() {
    std::random_device random;
    // Eight digits per draw, padded with zeros, give the 32 that the pattern in loadOrCreate
    // demands.
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random());
}

}  // namespace

PlatformAccount PlatformAccount::loadOrCreate(const std::filesystem::path& saveFolder) {
    const std::filesystem::path file = saveFolder / "platform_account";
    if (const auto contents = engine::readFile(file)) {
        std::smatch fields;
        if (std::regex_match(*contents, fields, std::regex(R"(([0-9a-f]{32})\s([0-9a-f]{32})\s?)"))) {
            return {fields.str(1), fields.str(2)};
        }
        engine::log("{} is damaged; this profile gets a new account", file.string());
        std::error_code ignored;
        std::filesystem::rename(file, saveFolder / "platform_account.damaged", ignored);
    }
    PlatformAccount account{randomHex(), randomHex()};
    // Each newline is matched by a \s of the pattern.
    engine::writeFile(file, fmt::format("{}\n{}\n", account.userId, account.openKey));
    return account;
}

}  // namespace desktop
