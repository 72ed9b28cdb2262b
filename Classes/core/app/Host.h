#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Singleton.h"

namespace java {
class Activity;
}

/// The device languages that the engine knows, numbered as it numbers them; any other device language counts as
/// English. English, Chinese, Korean and Japanese have texts of their own, and all but Japanese have pictures of their
/// own too: Japanese players see the English pictures, and the rest read English.
enum class Language {
    English = 0,
    Chinese = 1,
    French = 2,
    Italian = 3,
    German = 4,
    Spanish = 5,
    Dutch = 6,
    Russian = 7,
    Korean = 8,
    Japanese = 9,
    Hungarian = 10,
    Portuguese = 11,
    Arabic = 12,
};

/// What the deployment and the device decide.
struct HostSettings {
    /// "http://host:port", with no closing slash.
    std::string serverUrl;
    std::string photonAppId;
    std::string photonAppVersion;
    /// The realtime service's "host:port".
    std::string nameServer;
    /// The IPv4 address and port to which the developer scene connects its raw TCP client.
    std::string testServerAddress = "127.0.0.1";
    int testServerPort = 1234;
    /// The device's two-letter language code.
    std::string languageCode = "en";
    /// The drawing surface, in pixels.
    engine::Size frameSize = engine::kScreenSize;
    /// Added to the time whenever a generator is seeded from the clock, so that runs on one virtual clock can differ.
    std::uint32_t seedOffset = 0;
};

/// The program that runs the game, as the game sees it. The host connects itself before it launches GameApp.
class Host : public engine::Singleton<Host> {
public:
    /// `activity` may be null; otherwise it must outlive the engine.
    void connect(HostSettings settings, java::Activity* activity);

    void setFrameSize(engine::Size pixels) { settings_.frameSize = pixels; }

    const HostSettings& settings() const { return settings_; }
    java::Activity* activity() const { return activity_; }
    Language language() const;

private:
    HostSettings settings_;
    java::Activity* activity_ = nullptr;
};
