/*
 * Holds a picture's size, its pixels if it has them, and its placement on the graphics card.
 * Pixels are handed over when the texture is uploaded, and a packaged picture may read them from
 * its file only then.
 */
#include "engine/render/Texture.h"

#include <utility>

#include "engine/base/Log.h"
#include "engine/io/Files.h"

namespace engine {

Ref<Texture> Texture::decode(std::string_view bytes, std::string name) {
    auto image = Image::decode(bytes);
    return image ? makeRef<Texture>(std::move(*image), std::move(name)) : nullptr;
}

Texture::Texture(Image image, std::string name) : name_(std::move(name)), size_(image.size), image_(std::move(image)) {}

Texture::Texture(std::string path, PixelSize size, Image decoded)
    : name_(std::move(path)), size_(size), image_(std::move(decoded)), packaged_(true) {}

void Texture::setSmooth(bool smooth) {
    // Dropping the placement makes the next draw upload the picture again under the new setting.
    if (std::exchange(smooth_, smooth) != smooth) placement_.reset();
}

Image Texture::takePixels() {
    if (!packaged_) return image_;
    // Pixels decoded ahead serve one upload; a later one finds the image empty and reads the file.
    if (!image_.empty()) return std::exchange(image_, {});
    auto image = Image::decode(readFile(Files::get().fullPath(name_)).value_or(""));
    // The size was promised when the texture was made, so a file that no longer matches it is
    // replaced by transparent pixels of that size.
    if (image && image->size == size_) return std::move(*image);
    logMissing(Missing::File, name_);
    return {size_, {0, 0, 0, 0}};
}

}  // namespace engine
