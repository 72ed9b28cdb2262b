#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/render/Texture.h"

namespace engine {

struct SpriteFrame {
    Ref<Texture> texture;
    Rect rect;
};

/// The first `count` cells of a sheet, row by row from its top left; none when the file is missing.
std::vector<SpriteFrame> sheetFrames(std::string_view path, Size cell, int columns, int count);
/// One whole picture a frame; missing files are left out.
std::vector<SpriteFrame> fileFrames(const std::vector<std::string>& paths);

/// Shows each frame on a Sprite for `delay` seconds, at the frame's size. The last one stays.
Action animate(std::vector<SpriteFrame> frames, float delay);

}  // namespace engine
