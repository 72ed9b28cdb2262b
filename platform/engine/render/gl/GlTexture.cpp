/*
 * Creates, fills and frees one OpenGL texture and describes rectangles inside it. The constructor
 * reserves the storage, write copies an image into part of it, and region makes a shared record
 * without any GL call. The others need the GL context to be current.
 */
#include "engine/render/gl/GlTexture.h"

#include <GLES2/gl2.h>

namespace engine {

GlTexture::GlTexture(PixelSize size, const Color* pixels) : size_(size) {
    glGenTextures(1, &id_);
    glBindTexture(GL_TEXTURE_2D, id_);
    // There are no mipmaps. Each draw call chooses its own filter.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    // OpenGL ES 2 samples a texture whose sides are not powers of two only when it is clamped.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size.width, size.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

GlTexture::~GlTexture() {
    glDeleteTextures(1, &id_);
}

void GlTexture::write(int x, int row, const Image& image) {
    glBindTexture(GL_TEXTURE_2D, id_);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, row, image.size.width, image.size.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    image.pixels.data());
}

Placement GlTexture::region(int x, int row, PixelSize size) const {
    Region region{.texture = id_, .pixel = {1.0 / size_.width, 1.0 / size_.height}, .area = size.area()};
    region.origin = region.coordinates({x, row});
    return std::make_shared<Region>(region);
}

}  // namespace engine
