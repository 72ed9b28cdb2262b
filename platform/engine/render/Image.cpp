/*
 * Converts between picture files and premultiplied RGBA pixels in memory, and reads the size of a
 * PNG or JPEG from its header alone. Decoding checks the stated size before it lets the library
 * allocate anything, then checks the real size again. The colour helpers share one rounded
 * multiplication of channels.
 */
#include "engine/render/Image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <memory>

namespace engine {
namespace {

/// A download may claim any size; more than this would exhaust the memory.
constexpr int kMaxSide = 8192;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// The library loads its codecs on first use, which is not safe from two threads at once.
void loadCodecs() {
    [[maybe_unused]] static const int kLoaded = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

// The caller makes sure that the bytes are there: substr shortens a range that runs past the end,
// and throws when it starts beyond it.
unsigned bigEndian(std::string_view bytes, std::size_t at, std::size_t count) {
    unsigned value = 0;
    for (const char byte : bytes.substr(at, count)) value = value << 8U | static_cast<unsigned char>(byte);
    return value;
}

PixelSize clampedSize(unsigned width, unsigned height) {
    // One more than the limit still fails isSane, and it fits an int, so a huge unsigned size
    // cannot turn negative in the cast.
    constexpr unsigned kTooLarge = kMaxSide + 1;
    return {static_cast<int>(std::min(width, kTooLarge)), static_cast<int>(std::min(height, kTooLarge))};
}

std::optional<PixelSize> statedSize(std::string_view bytes) {
    // The width and height of a PNG are the two four-byte numbers at offsets 16 and 20, so 24
    // bytes are enough.
    if (bytes.starts_with("\x89PNG") && bytes.size() >= 24) {
        return clampedSize(bigEndian(bytes, 16, 4), bigEndian(bytes, 20, 4));
    }
    if (!bytes.starts_with("\xFF\xD8")) return std::nullopt;
    // A JPEG is a chain of segments, each a marker and a length; the start-of-frame segment holds the size.
    for (std::size_t at = 2; at + 9 <= bytes.size(); at += 2 + bigEndian(bytes, at + 2, 2)) {
        // The length counts its own two bytes but not the marker, hence the extra 2 in the step: a
        // segment at 2 with length 16 is followed by one at 20. The loop's bound of nine bytes
        // covers the width, which ends at offset 8.
        const unsigned marker = bigEndian(bytes, at, 2);
        if (marker >= 0xFFC0 && marker <= 0xFFC2) {
            return clampedSize(bigEndian(bytes, at + 7, 2), bigEndian(bytes, at + 5, 2));
        }
    }
    return std::nullopt;
}

bool isSane(PixelSize size) {
    return size.width > 0 && size.height > 0 && size.width <= kMaxSide && size.height <= kMaxSide;
}

// Treats 255 as one and rounds to the nearest: 255 times 255 stays 255, and 128 times 128 gives
// 64.
std::uint8_t product(unsigned a, unsigned b) {
    return static_cast<std::uint8_t>((a * b + 127) / 255);
}

}  // namespace

Color premultiplied(Color color) {
    return {product(color.r, color.a), product(color.g, color.a), product(color.b, color.a), color.a};
}

Color tinted(Color color, Color tint) {
    return {product(color.r, tint.r), product(color.g, tint.g), product(color.b, tint.b), product(color.a, tint.a)};
}

std::optional<PixelSize> Image::measure(std::string_view bytes) {
    const auto size = statedSize(bytes);
    return size && isSane(*size) ? size : std::nullopt;
}

std::optional<Image> Image::decode(std::string_view bytes) {
    if (const auto stated = statedSize(bytes); bytes.empty() || (stated && !isSane(*stated))) return std::nullopt;
    loadCodecs();
    const Surface file(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1),
                       SDL_FreeSurface);
    // Formats whose header statedSize does not read get their first size check here, before the
    // conversion allocates a second copy.
    if (!file || !isSane({file->w, file->h})) return std::nullopt;
    const Surface rgba(SDL_ConvertSurfaceFormat(file.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba) return std::nullopt;

    // Rows of four-byte pixels have no padding.
    Image image;
    image.size = {rgba->w, rgba->h};
    const auto* first = static_cast<const Color*>(rgba->pixels);
    image.pixels.assign(first, first + image.size.area());
    for (Color& pixel : image.pixels) {
        if (pixel.a != 255) pixel = premultiplied(pixel);
    }
    return image;
}

bool Image::savePng(const std::filesystem::path& file) const {
    loadCodecs();
    // The surface borrows the pixels instead of copying them, and SDL takes a pointer that is not
    // const, although saving only reads.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(pixels.data()), size.width, size.height,
                                                             32, size.width * 4, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    return surface && IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

}  // namespace engine
