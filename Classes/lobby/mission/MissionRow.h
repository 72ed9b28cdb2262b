#pragma once

#include "engine/base/Geometry.h"
#include "widgets/controls/OnClick.h"

class MissionContent;

/// One line of the mission window: the goal, its reward, and a button that works while the reward waits.
namespace MissionRow {

inline constexpr engine::Size kSize{508, 218};

void fill(engine::Node& cell, const MissionContent& mission, OnClick onReceive);

}  // namespace MissionRow
