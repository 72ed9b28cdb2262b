#pragma once

#include "engine/scene/Node.h"

class Avatar;

// The announcements before a finish move. Each removes itself.

void showWeaponFinishBanner(engine::Node& scene);
/// The performer slides in beside the title.
void showSetFinishBanner(engine::Node& scene, const Avatar& performer);
