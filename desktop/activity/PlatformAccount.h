#pragma once

#include <filesystem>
#include <string>

#include "GameServer.h"

namespace desktop {

/// What a login platform would know of the player. It is random, and stable for a profile.
struct PlatformAccount {
    std::string userId;
    std::string openKey;

    /// How the server knows the account after the login button, which asks for the 360 login.
    server::Identity identity() const { return {"21", userId, openKey}; }

    /// Reads the profile's account, or makes one. A file that is not an account is set aside, never overwritten.
    static PlatformAccount loadOrCreate(const std::filesystem::path& saveFolder);
};

}  // namespace desktop
