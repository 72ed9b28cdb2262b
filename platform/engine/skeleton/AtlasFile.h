#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/FrameAnimation.h"

namespace engine {

using AtlasRegions = std::map<std::string, SpriteFrame, std::less<>>;

/// The regions of a skeleton's atlas by name; nothing, and logged, when the file or one of its pages is missing.
std::optional<AtlasRegions> readAtlasFile(std::string_view path);

}  // namespace engine
