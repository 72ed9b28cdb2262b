#pragma once

#include <string>

#include "engine/render/Texture.h"

/// A line of a list of letters that shows its sender's picture.
struct LetterBoxListContent {
    std::string name;
    engine::Ref<engine::Texture> texture;
    int itemType = 0;
    int itemCount = 0;
    int mailSeq = 0;
};
