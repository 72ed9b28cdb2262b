/*
 * Keeps what the host program supplies and translates its language code into the engine's enum.
 * connect() replaces the settings and the activity together, so it can be called again once more
 * is known.
 */
#include "core/app/Host.h"

#include <array>
#include <string_view>
#include <utility>

void Host::connect(HostSettings settings, java::Activity* activity) {
    settings_ = std::move(settings);
    activity_ = activity;
}

Language Host::language() const {
    static constexpr std::array<std::pair<std::string_view, Language>, 13> kCodes{{
        {"zh", Language::Chinese},
        {"en", Language::English},
        {"fr", Language::French},
        {"it", Language::Italian},
        {"de", Language::German},
        {"es", Language::Spanish},
        {"nl", Language::Dutch},
        {"ru", Language::Russian},
        {"ko", Language::Korean},
        {"ja", Language::Japanese},
        {"hu", Language::Hungarian},
        {"pt", Language::Portuguese},
        {"ar", Language::Arabic},
    }};
    // The match is exact: "ko" gives Korean, while "KO" or "ko-KR" falls through to English.
    for (const auto& [code, language] : kCodes) {
        if (settings_.languageCode == code) return language;
    }
    return Language::English;
}
