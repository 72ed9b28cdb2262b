#include "engine/render/gl/Atlas.h"

#include <GLES2/gl2.h>

#include <algorithm>

#include "engine/render/gl/GlTexture.h"

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb_rect_pack.h>

namespace engine {
namespace {

/// Holds a whole battle. Not a power of two, whose rows would collide in a software renderer's cache.
constexpr int kPageSide = 2608;
/// Holds the login screen. A full page takes long to clear, which would hold up the first frame.
constexpr PixelSize kFirstPageSize{1040, 1040};
/// Enough for a fighter's outfit. Backgrounds and the large effects would crowd the rest of a battle out.
constexpr std::size_t kMaxArea = 240'000;
constexpr int kMaxSide = 2000;
/// What may stay on the page when room is made; a battle needs all the rest.
constexpr std::size_t kMostAreaKept = 500'000;

/// Repeats the edge one pixel outwards, so that smoothing never picks up a neighbour.
Image withBorder(const Image& image) {
    const auto [width, height] = image.size;
    Image bordered({width + 2, height + 2}, {});
    for (int row = 0; row < height + 2; ++row) {
        const Color* source = &image.pixels[PixelSize{width, std::clamp(row - 1, 0, height - 1)}.area()];
        std::copy_n(source, width, &bordered.at(1, row));
        bordered.at(0, row) = source[0];
        bordered.at(width + 1, row) = source[width - 1];
    }
    return bordered;
}

}  // namespace

struct Atlas::Page {
    explicit Page(PixelSize pageSize) : size(pageSize), texture(size), skyline(size.width) { clear(); }

    void clear() { stbrp_init_target(&packer, size.width, size.height, skyline.data(), size.width); }
    bool pack(stbrp_rect& rect) { return stbrp_pack_rects(&packer, &rect, 1) != 0; }

    PixelSize size;
    GlTexture texture;
    std::vector<stbrp_node> skyline;
    stbrp_context packer{};
};

Atlas::Atlas() {
    GLint limit = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &limit);
    pageSize_ = {std::min(kPageSide, limit), std::min(kPageSide, limit)};
}

Atlas::~Atlas() = default;

bool Atlas::accepts(PixelSize size) const {
    return size.area() <= kMaxArea && std::max(size.width, size.height) <= std::min(kMaxSide, pageSize_.width - 2);
}

Placement Atlas::add(const Image& image, const std::string& key) {
    const Image bordered = withBorder(image);
    stbrp_rect rect{.w = bordered.size.width, .h = bordered.size.height};
    auto page = std::find_if(pages_.begin(), pages_.end(), [&](const auto& each) { return each->pack(rect); });
    if (page == pages_.end()) {
        const bool startsSmall = pages_.empty() && rect.w <= kFirstPageSize.width && rect.h <= kFirstPageSize.height;
        page = pages_.insert(page, std::make_unique<Page>(startsSmall ? kFirstPageSize : pageSize_));
        (*page)->pack(rect);
    }
    (*page)->texture.write(rect.x, rect.y, bordered);
    const Placement& placement = placements_.emplace_back((*page)->texture.region(rect.x + 1, rect.y + 1, image.size));
    if (!key.empty()) keyed_[key] = placement;
    return placement;
}

Placement Atlas::find(const std::string& key) const {
    const auto found = keyed_.find(key);
    return found == keyed_.end() ? nullptr : found->second;
}

void Atlas::collect(std::uint64_t lastFrame) {
    if (pages_.size() <= 1) return;
    std::size_t shown = 0;
    for (const Placement& placement : placements_) {
        if (placement->lastFrame == lastFrame) shown += placement->area;
    }
    // Allow twice the space that is shown, or a crowded screen would overflow again at once.
    const std::size_t pagesNeeded = shown * 2 / pageSize_.area() + 1;
    if (pages_.size() > pagesNeeded) startAfresh();
}

void Atlas::makeRoom() {
    std::size_t used = 0;
    for (const Placement& placement : placements_) used += placement->area;
    if (used > kMostAreaKept) startAfresh();
}

void Atlas::startAfresh() {
    for (const Placement& placement : placements_) placement->evicted = true;
    placements_.clear();
    keyed_.clear();
    // The last page stays, since the first may be the small one.
    pages_.erase(pages_.begin(), pages_.end() - 1);
    pages_.front()->clear();
}

std::size_t Atlas::bytes() const {
    std::size_t bytes = 0;
    for (const auto& page : pages_) bytes += page->texture.bytes();
    return bytes;
}

}  // namespace engine
