#pragma once

#include "engine/actions/Action.h"

/// Jitters a node round the place where it stood, and puts it back there when the action ends or is stopped.
namespace ShakeAction {

/// The strengths are the largest offsets, in points.
engine::Action actionWithDuration(float duration, float strengthX, float strengthY);
engine::Action actionWithDuration(float duration, float strength);

}  // namespace ShakeAction
