#pragma once

#include <string_view>

#include "widgets/layout/Pictures.h"

/// Adds a fighter, for show, who wears the whole of a set and holds a weapon. `at` is the place of its feet.
void addOutfitFigure(engine::Node& parent, std::string_view setName, std::string_view weaponName,
                     const NodeOptions& options);
