#pragma once

#include "engine/render/Image.h"
#include "engine/render/Placement.h"

namespace engine {

/// Memory for pixels on the graphics card.
class GlTexture {
public:
    /// Without `pixels` its content is undefined.
    GlTexture(PixelSize size, const Color* pixels = nullptr);
    ~GlTexture();
    GlTexture(const GlTexture&) = delete;
    GlTexture& operator=(const GlTexture&) = delete;

    unsigned id() const { return id_; }
    PixelSize size() const { return size_; }
    std::size_t bytes() const { return size_.area() * sizeof(Color); }
    void write(int x, int row, const Image& image);
    /// The region of a picture of `size` whose top left corner is at that pixel.
    Placement region(int x, int row, PixelSize size) const;

private:
    unsigned id_ = 0;
    PixelSize size_;
};

}  // namespace engine
