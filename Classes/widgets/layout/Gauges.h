#pragma once

#include <string_view>

#include "engine/ui/ProgressBar.h"
#include "widgets/layout/Pictures.h"

/// An empty bar that fills from the left.
engine::ProgressBar& addBar(engine::Node& parent, std::string_view path, const NodeOptions& options = {});

/// How far `count` has come towards `needed`; with nothing needed, all the way.
float percentOf(double count, double needed);
