#pragma once

#include <string_view>

#include "engine/base/Weak.h"

/// Where the referee's texts go. Each is cut at its first "!".
class RefereeOutput : public virtual engine::Tracked {
public:
    /// To both sides.
    virtual void sendMsg(std::string_view text) = 0;
    /// `own` to the master's screen and `other` to the other client.
    virtual void sendDifferentMsg(std::string_view own, std::string_view other) = 0;
    /// To the other client only.
    virtual void sendPlayerMsg(std::string_view text) = 0;
    /// To the master's screen only.
    virtual void sendMasterMsg(std::string_view text) = 0;
};
