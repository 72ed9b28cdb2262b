/*
 * Turns what the player does into messages for the Java side. A screen name is sent as it is,
 * while an event is joined into one text by logEventAndroid(). The other methods fix the category,
 * turn numbers into text and go through it.
 */
#include "core/app/GameAnalytics.h"

#include <fmt/format.h>

#include "core/java/JavaBridge.h"

void GameAnalytics::currentScreen(std::string_view name) {
    JavaBridge::msgFunc(JavaCommandCode::AnalyticsScreen, name);
}

void GameAnalytics::logEventAndroid(std::string_view category, std::string_view action, std::string_view label) {
    JavaBridge::msgFunc(JavaCommandCode::AnalyticsEvent, fmt::format("{}:{}:{}", category, action, label));
}

void GameAnalytics::clickWhere(std::string_view what, std::string_view screen) {
    logEventAndroid("click", what, screen);
}

void GameAnalytics::play(std::string_view mode, std::string_view opponentKind) {
    logEventAndroid("play", mode, opponentKind);
}

// With the default amount, get("heart") sends "get:heart:1".
void GameAnalytics::get(std::string_view what, int amount) {
    logEventAndroid("get", what, std::to_string(amount));
}

void GameAnalytics::buy(std::string_view what, std::string_view where) {
    logEventAndroid("buy", what, where);
}

void GameAnalytics::upgrade(std::string_view item, int level) {
    logEventAndroid("upgrade", item, std::to_string(level));
}
