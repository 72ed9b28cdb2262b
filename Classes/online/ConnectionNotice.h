#pragma once

#include <optional>
#include <string_view>

/// What LoadBalancingListener tells its receivers about the connection.
namespace ConnectionNotice {

inline constexpr std::string_view kConnect = "connect";
inline constexpr std::string_view kConnectFail = "connectfail";
inline constexpr std::string_view kDisconnect = "disconnect";
inline constexpr std::string_view kCreateRoom = "createroom";
inline constexpr std::string_view kCreateRoomFail = "createroomfail";
inline constexpr std::string_view kJoinFail = "joinfail";
/// The other player left.
inline constexpr std::string_view kLeaveRoom = "leaveRoom";
/// Followed by ":" and the fight number.
inline constexpr std::string_view kRoomSeq = "roomseq";
/// Not a notice, but the verb with which the opponent's profile begins.
inline constexpr std::string_view kProfile = "info";

/// The text before the first ":".
constexpr std::string_view verbOf(std::string_view text) {
    return text.substr(0, text.find(':'));
}

/// The number of a kRoomSeq notice; nothing when it has none.
std::optional<int> fightNumberOf(std::string_view text);

}  // namespace ConnectionNotice
