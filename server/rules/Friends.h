#pragma once

namespace server {

/// A friendship as one of the two sees it; the numbers are those of "friend_status".
enum class FriendStatus { Received = 0, Friend = 1, Sent = 2, Stranger = 3 };

}  // namespace server
