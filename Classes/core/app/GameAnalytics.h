#pragma once

#include <string_view>

#include "engine/base/Singleton.h"

/// Reports where the player is and what the player does. The Java side delivers the reports; nothing is kept here.
class GameAnalytics : public engine::Singleton<GameAnalytics> {
public:
    /// The Java side needs no preparing.
    static void initialize() {}

    static void currentScreen(std::string_view name);
    static void logEventAndroid(std::string_view category, std::string_view action, std::string_view label);

    static void clickWhere(std::string_view what, std::string_view screen);
    static void play(std::string_view mode, std::string_view opponentKind);
    static void get(std::string_view what, int amount = 1);
    static void buy(std::string_view what, std::string_view where);
    static void upgrade(std::string_view item, int level);
};
