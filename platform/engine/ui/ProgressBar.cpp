#include "engine/ui/ProgressBar.h"

#include <algorithm>

#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

namespace engine {

ProgressBar::ProgressBar(Ref<Texture> texture, Fill fill) : texture_(std::move(texture)), fill_(fill) {
    setAnchor(anchor::kCenter);
    Node::setContentSize(texture_->size());
}

Ref<ProgressBar> ProgressBar::create(std::string_view path, Fill fill) {
    auto texture = TextureCache::get().load(path);
    return texture ? makeRef<ProgressBar>(std::move(texture), fill) : nullptr;
}

void ProgressBar::setPercentage(float percentage) {
    // Zero out of zero is an empty bar.
    percentage_ = std::isnan(percentage) ? 0 : std::clamp(percentage, 0.F, 100.F);
}

void ProgressBar::draw(Renderer& renderer, const Transform& toWorld) {
    const Vec2 share = fill_ == Fill::FromLeft ? Vec2{percentage_ / 100, 1} : Vec2{1, percentage_ / 100};
    const Size picture = texture_->size();
    renderer.drawTexture(*texture_,
                         {0, picture.height * (1 - share.y), picture.width * share.x, picture.height * share.y},
                         {0, 0, width() * share.x, height() * share.y}, toWorld, displayedColor());
}

}  // namespace engine
