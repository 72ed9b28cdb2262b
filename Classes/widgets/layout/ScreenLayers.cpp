#include "widgets/layout/ScreenLayers.h"

#include <algorithm>
#include <vector>

using namespace engine;

namespace {

/// Every chain and window still alive that reaches the top bar; only those on stage count.
std::vector<Weak<Node>>& reaching() {
    static std::vector<Weak<Node>> made;
    return made;
}

}  // namespace

Sprite& addHangingChain(Node& parent, std::string_view path, const NodeOptions& options) {
    Sprite& chain = addSprite(parent, path, options);
    reachTopBar(chain);
    return chain;
}

void reachTopBar(Node& window) {
    std::erase_if(reaching(), [](const Weak<Node>& made) { return !made; });
    reaching().emplace_back(&window);
}

bool isTopBarReached() {
    return std::ranges::any_of(reaching(), [](const Weak<Node>& node) { return node && node->isRunning(); });
}
