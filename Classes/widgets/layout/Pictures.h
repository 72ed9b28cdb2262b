#pragma once

#include <string_view>

#include "core/text/StringUtils.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/Sprite.h"

/// An opaque dark square of 100 points.
inline constexpr std::string_view kDimPicture = "ui_common/dim_image.png";
inline constexpr std::string_view kInvisiblePicture = "ui_common/invisible_image.png";
inline constexpr int kBackdropOpacity = 200;
/// How long a dim takes to fade in.
inline constexpr float kDimSeconds = 0.4F;
inline constexpr float kQuickDimSeconds = 0.2F;

struct NodeOptions {
    engine::Vec2 at{};
    engine::Vec2 anchor = engine::anchor::kCenter;
    int z = 0;
    int tag = engine::kNoTag;
    float scale = 1;
    float rotation = 0;
    engine::Color color = engine::kWhite;
    int opacity = 255;
    bool visible = true;
};

/// Gives `node` the options and adds it to `parent`.
void arrange(engine::Node& parent, const engine::Ref<engine::Node>& node, const NodeOptions& options);

/// Adds a node that was made elsewhere. Its anchor, like the rest, becomes that of the options.
template <class T>
T& addNode(engine::Node& parent, const engine::Ref<T>& node, const NodeOptions& options = {}) {
    arrange(parent, node, options);
    return *node;
}

/// A node without a size, to move or hide several things as one.
engine::Node& addGroup(engine::Node& parent, const NodeOptions& options = {});

engine::Sprite& addSprite(engine::Node& parent, std::string_view path, const NodeOptions& options = {});
/// A picture with words in it, from the folder's subfolder for the device's language.
engine::Sprite& addLocalizedSprite(engine::Node& parent, std::string_view file, std::string_view folder,
                                   const NodeOptions& options = {});
/// Gives a sprite another picture and that picture's size.
void setPicture(engine::Sprite& sprite, std::string_view path);

/// A picture whose `middle`, in pixels from its top left corner, is stretched to give it `size`.
/// An empty size keeps the picture's own.
engine::Node& addNineSlice(engine::Node& parent, std::string_view path, engine::Rect middle, engine::Size size,
                           const NodeOptions& options = {});

/// A row of digit pictures, which StringUtils::SetImageNumber can redraw. The row has a width and no height.
engine::Node& addDigits(engine::Node& parent, std::string_view text, const NodeOptions& options = {},
                        StringUtils::DigitStyle style = StringUtils::DigitStyle::Normal,
                        StringUtils::DigitColor color = StringUtils::DigitColor::White);

/// An animation whose frames lie in a grid, row by row from the picture's top left corner.
struct FrameSheet {
    std::string path;
    engine::Size frame;
    int columns = 1;
    int count = 1;
    float frameSeconds = 0.1F;

    /// Plays the frames from `first` to the last once on a sprite.
    engine::Action play(int first = 0) const;
};

/// A sprite that shows the sheet's first frame.
engine::Sprite& addSheetSprite(engine::Node& parent, const FrameSheet& sheet, const NodeOptions& options = {});
/// A sprite that plays the sheet for ever.
engine::Sprite& addLoopingSprite(engine::Node& parent, const FrameSheet& sheet, const NodeOptions& options = {});
/// A sprite that stays hidden for `wait` seconds, plays the sheet once and removes itself.
engine::Sprite& addPassingSprite(engine::Node& parent, const FrameSheet& sheet, const NodeOptions& options,
                                 float wait = 0);

/// Black over the whole screen, behind the parent's other children. It takes no touches.
engine::ColorLayer& addBackdrop(engine::Node& parent, int opacity = kBackdropOpacity);
/// The dim picture, stretched well past the screen's edges and fading in. `at` is where the screen's centre lies.
engine::Sprite& addFadingDim(engine::Node& parent, const NodeOptions& options = {.at = engine::kScreenCenter},
                             float seconds = kDimSeconds);
