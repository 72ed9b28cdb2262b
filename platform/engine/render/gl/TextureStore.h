#pragma once

#include <list>

#include "engine/render/gl/Atlas.h"
#include "engine/render/gl/GlTexture.h"

namespace engine {

class Texture;

/// Owns all pixels on the graphics card: small pictures in the atlas, the rest in textures of their own, of which
/// the least recently drawn make way when there are too many.
class TextureStore {
public:
    /// Puts the texture's pixels on the card; a texture that is drawn into gets blank space.
    Placement upload(Texture& texture);
    /// Call between frames, with the number of the one just drawn.
    void collect(std::uint64_t lastFrame);
    void makeRoom() { atlas_.makeRoom(); }
    std::size_t bytes() const { return atlas_.bytes() + aloneBytes(); }

private:
    struct Alone {
        Alone(PixelSize size, const Color* pixels) : texture(size, pixels), placement(texture.region(0, 0, size)) {}

        GlTexture texture;
        Placement placement;
    };

    std::size_t aloneBytes() const;

    Atlas atlas_;
    std::list<Alone> alone_;
};

}  // namespace engine
