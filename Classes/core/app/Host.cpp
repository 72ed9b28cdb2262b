#include "core/app/Host.h"

#include <utility>

void Host::connect(HostSettings settings, java::Activity* activity) {
    settings_ = std::move(settings);
    activity_ = activity;
}

Language Host::language() const {
    if (settings_.languageCode == "zh") return Language::Chinese;
    if (settings_.languageCode == "ko") return Language::Korean;
    if (settings_.languageCode == "ja") return Language::Japanese;
    return Language::English;
}
