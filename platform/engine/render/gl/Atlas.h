#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/Image.h"
#include "engine/render/Placement.h"

namespace engine {

/// Packs small pictures onto large pages in the order in which they are first drawn, so that a screen's pictures
/// end up together. Space is never freed piecemeal: once the first page has overflowed with pictures that are no
/// longer shown, the atlas starts afresh.
class Atlas {
public:
    Atlas();
    ~Atlas();

    bool accepts(PixelSize size) const;
    /// With a `key`, the picture can be found again, also after its texture has been dropped and reloaded.
    Placement add(const Image& image, const std::string& key);
    Placement find(const std::string& key) const;
    /// Call between frames, with the number of the one just drawn.
    void collect(std::uint64_t lastFrame);
    /// Starts afresh unless there is plenty of room. Call between frames, at a moment when a slow one will not be seen.
    void makeRoom();
    std::size_t bytes() const;

private:
    struct Page;

    void startAfresh();

    PixelSize pageSize_;
    std::vector<std::unique_ptr<Page>> pages_;
    std::vector<Placement> placements_;
    std::unordered_map<std::string, Placement> keyed_;
};

}  // namespace engine
