/*
 * Stores tomorrow's time as decimal text under a key, and hides the item as long as today is an
 * earlier day than that.
 */
#include "lobby/notice/DoNotShowStamp.h"

#include <charconv>

#include "engine/io/KeyValueStore.h"
#include "lobby/notice/DateInfo.h"

using namespace engine;

void DoNotShowStamp::hideForToday(std::string_view key) {
    KeyValueStore::get().setString(key, std::to_string(DateInfo::getTomorrow()));
}

bool DoNotShowStamp::isHiddenToday(std::string_view key) {
    auto& store = KeyValueStore::get();
    if (!store.contains(key)) return false;

    const std::string stamp = store.getString(key);
    // Text without a number leaves this at 0, a day long past, so the item is shown.
    std::time_t shownAgainAt = 0;
    std::from_chars(stamp.data(), stamp.data() + stamp.size(), shownAgainAt);
    // Hidden on Monday at 22:00, the stamp says Tuesday 22:00, yet the item returns from Tuesday
    // 00:00 since only days are compared.
    if (DateInfo(DateInfo::getTime()).isEarlierDayThan(DateInfo(shownAgainAt))) return true;
    store.setString(key, "");
    return false;
}
