#pragma once

#include <string_view>

#include "engine/render/Sprite.h"

/// An animation whose square frames are cut from one picture, row by row from the top left.
struct SheetEffect {
    std::string_view file;
    int frameSize;
    int columns;
    int frameCount;
    /// Seconds a frame.
    float delay;

    /// Shows the first frame. Empty rather than null when the picture is missing.
    engine::Ref<engine::Sprite> createSprite() const;
    /// Plays the frames from `first` to the last on a sprite.
    engine::Action animate(int first = 0) const;
    /// Adds a sprite that stays hidden for `wait` seconds, plays the frames once and removes itself.
    engine::Sprite& playOnce(engine::Node& parent, engine::Vec2 at, float scale, int z, float wait = 0) const;
};
