#include "widgets/layout/ScreenLayers.h"

#include <algorithm>
#include <vector>

using namespace engine;

namespace {

/// Every chain still alive; only those on stage count.
std::vector<Weak<Node>>& chains() {
    static std::vector<Weak<Node>> made;
    return made;
}

}  // namespace

Sprite& addHangingChain(Node& parent, std::string_view path, const NodeOptions& options) {
    Sprite& chain = addSprite(parent, path, options);
    std::erase_if(chains(), [](const Weak<Node>& made) { return !made; });
    chains().emplace_back(&chain);
    return chain;
}

bool isChainHanging() {
    return std::ranges::any_of(chains(), [](const Weak<Node>& chain) { return chain && chain->isRunning(); });
}
