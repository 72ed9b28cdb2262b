/*
 * Builds the role report as JSON, writing straight into a buffer. Numbers are turned into text
 * first, so that member() can write each value as a string, and balance() adds one currency object
 * to the array. Every StartObject or StartArray needs its matching end, or the text is not valid
 * JSON.
 */
#include "core/app/RoleReport.h"

#include <algorithm>

#include "core/player/UserInfo.h"
#include "json/RapidJson.h"
#include "shop/ShopItem.h"

namespace {

using Writer = rapidjson::Writer<rapidjson::StringBuffer>;

void member(Writer& out, const char* key, std::string_view text) {
    out.Key(key);
    // An empty view may hold a null pointer, so a literal takes its place. The length is passed
    // because a view need not end in a zero byte.
    out.String(text.empty() ? "" : text.data(), static_cast<rapidjson::SizeType>(text.size()));
}

void balance(Writer& out, std::string_view id, std::string_view name, int amount) {
    out.StartObject();
    member(out, "balanceid", id);
    member(out, "balancename", name);
    // A negative amount is reported as "0".
    member(out, "balancenum", std::to_string(std::max(amount, 0)));
    out.EndObject();
}

/// The place, from 1, of the first reward that the player's purchases have not reached; 1 when they reach them all.
long vipLevel(const UserInfo& player) {
    const auto rewards = player.getVipRewardInfoList();
    const int total = player.getUserGameInfo().charge_total;
    // A threshold equal to the total counts as reached: with thresholds 10, 50 and 100 and a total
    // of 50, the third reward is found and the result is 3.
    const auto next = std::ranges::find_if(rewards, [total](const auto& reward) { return reward->threshold > total; });
    return next == rewards.end() ? 1 : next - rewards.begin() + 1;
}

}  // namespace

std::string BuildUserInfo360(std::string_view type, const UserInfo& player) {
    const UserGameInfo& game = player.getUserGameInfo();
    rapidjson::StringBuffer buffer;
    Writer out(buffer);
    out.StartObject();
    member(out, "type", type);
    member(out, "roleid", player.getUserIDInfo().user_id);
    member(out, "rolename", player.getUserIDInfo().nick_name);
    member(out, "rolelevel", std::to_string(game.league));
    member(out, "power", player.getAvatar() != nullptr ? player.getAvatar()->getPrintPower() : "0");
    member(out, "vip", std::to_string(vipLevel(player)));
    out.Key("balance");
    out.StartArray();
    balance(out, "1", "gold", game.gold);
    balance(out, "2", "cash", game.cash);
    out.EndArray();
    out.EndObject();
    // The text is copied into the returned string before the buffer is destroyed.
    return buffer.GetString();
}
