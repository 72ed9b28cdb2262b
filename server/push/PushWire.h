#pragma once

namespace server::push {

inline constexpr const char* kPollPath = "/push/poll";
inline constexpr const char* kIdParameter = "push_id";
/// Two arrays of objects with "name" and "fight_apply_seq".
inline constexpr const char* kInvitationsKey = "invitations";
inline constexpr const char* kRejectionsKey = "rejections";

}  // namespace server::push
