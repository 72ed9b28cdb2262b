#pragma once

#include <string>
#include <string_view>

#include "engine/base/Ref.h"
#include "engine/render/Image.h"
#include "engine/render/Placement.h"

namespace engine {

class Node;

/// A picture that can be drawn. It reaches the graphics card only when a frame first shows it, and a packaged one
/// is not even decoded before that. Those of files come from the TextureCache.
class Texture : public Object {
public:
    /// From the bytes of a picture file, such as a download; null when they are no picture.
    static Ref<Texture> decode(std::string_view bytes, std::string name = {});

    explicit Texture(Image image, std::string name = {});
    /// The packaged picture at `path`; `decoded` may be empty.
    Texture(std::string path, PixelSize size, Image decoded);

    /// The path that it was loaded from, if any.
    const std::string& name() const { return name_; }
    Size size() const { return {size_.width, size_.height}; }
    Rect bounds() const { return {{}, size()}; }
    bool isEmpty() const { return size_.width <= 0 || size_.height <= 0; }
    /// Off, it is sampled by the nearest pixel.
    void setSmooth(bool smooth);

protected:
    explicit Texture(PixelSize size) : size_(size) {}
    /// What to draw into the texture, for one that has no pixels of its own.
    virtual Node* content() const { return nullptr; }

private:
    friend class Renderer;
    friend class TextureStore;

    /// A packaged picture gives its pixels away, since it can read them again.
    Image takePixels();

    std::string name_;
    PixelSize size_;
    Image image_;
    bool packaged_ = false;
    bool smooth_ = true;
    Placement placement_;
};

}  // namespace engine
