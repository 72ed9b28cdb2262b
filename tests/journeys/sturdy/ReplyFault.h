#pragma once

#include <array>

namespace server {
struct OutgoingReply;
}

/// One way in which a reply goes wrong, after the server has carried the request out.
struct ReplyFault {
    const char* name;
    void (*spoil)(server::OutgoingReply&);
};

extern const std::array<ReplyFault, 7> kReplyFaults;
