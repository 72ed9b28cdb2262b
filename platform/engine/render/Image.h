#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {

struct PixelSize {
    int width = 0;
    int height = 0;

    constexpr bool operator==(const PixelSize&) const = default;
    constexpr std::size_t area() const { return static_cast<std::size_t>(width) * static_cast<std::size_t>(height); }
};

/// Pixels in memory, top row first, their colours premultiplied by their alpha.
struct Image {
    PixelSize size;
    std::vector<Color> pixels;

    Image() = default;
    Image(PixelSize extent, Color fill) : size(extent), pixels(extent.area(), fill) {}

    /// A picture file's bytes, recognised by content; nothing when they are no picture, or an absurdly large one.
    static std::optional<Image> decode(std::string_view bytes);
    /// The size that the header of a PNG or JPEG states, without decoding it.
    static std::optional<PixelSize> measure(std::string_view bytes);

    Color& at(int x, int row) { return pixels[PixelSize{size.width, row}.area() + x]; }
    Color at(int x, int row) const { return pixels[PixelSize{size.width, row}.area() + x]; }
    bool empty() const { return pixels.empty(); }
    bool savePng(const std::filesystem::path& file) const;
};

Color premultiplied(Color color);
/// Channel by channel, alpha too.
Color tinted(Color color, Color tint);

}  // namespace engine
