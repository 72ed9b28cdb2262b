#pragma once

/// What the challenger's side and the invited side of a friend battle have in common.
namespace FriendFight {

/// The server's answer about a challenge that has already ended.
inline constexpr int kCancelledStatus = 134;

/// Shows "Your friend cancelled the match request".
void showCancelled();
/// Pushes the battle over the running screen.
void openBattle(int fightSeq);

}  // namespace FriendFight
