/*
 * Reads one friend row from JSON; friend_status is cast as it comes, so unlisted numbers match no
 * named state.
 */
#include "online/friends/FriendDataContent.h"

#include "core/json/Json.h"

FriendDataContent::FriendDataContent(const Json& row)
    : userSeq_(row.getInt("user_seq")),
      name_(row.getString("name", "Unknown")),
      win_(row.getInt("win")),
      lose_(row.getInt("lose")),
      state_(static_cast<FriendState>(row.getInt("friend_status"))) {}
