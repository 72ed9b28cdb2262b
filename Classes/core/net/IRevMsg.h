#pragma once

#include <string>

#include "engine/base/Weak.h"

/// Takes the connection notices, profiles and battle messages of online play.
class IRevMsg : public virtual engine::Tracked {
public:
    virtual void receiveMsg(const std::string& text) = 0;
};
