#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "support/ScreenTree.h"
#include "widgets/topbar/TopbarLayer.h"

/// Where the top bar's gold panel lies; a veil that covers it darkens the bar.
inline constexpr engine::Vec2 kGoldPanel{120, 1232};

/// In drawing order, the first of the top bar's gold, crosses and hearts.
inline std::optional<std::size_t> firstFigure(const std::vector<ScreenNode>& screen, const TopbarLayer& bar) {
    const auto isFigure = [&bar](const engine::Node& node) {
        const engine::Node* parent = node.parent();
        const int heart = node.tag() - TopbarLayer::kFirstHeartTag;
        return parent == bar.childByTag(TopbarLayer::kGoldNumberTag) ||
               parent == bar.childByTag(TopbarLayer::kCrossNumberTag) ||
               (parent == &bar && heart >= 0 && heart < TopbarLayer::kHearts);
    };
    const auto found = std::ranges::find_if(screen, [&](const ScreenNode& entry) { return isFigure(*entry.node); });
    if (found == screen.end()) return std::nullopt;
    return static_cast<std::size_t>(found - screen.begin());
}

/// The top bar's gold, crosses and hearts lie over every chain and every darkened backdrop on the screen.
inline testing::AssertionResult figuresLieOverChains(const std::vector<ScreenNode>& screen, const TopbarLayer& bar) {
    std::optional<std::size_t> lastCover;
    for (std::size_t i = 0; i < screen.size(); ++i) {
        const bool veil = screen[i].type == "ColorLayer" && screen[i].box.contains(kGoldPanel);
        if (veil || screen[i].image.ends_with("title_chain.png")) lastCover = i;
    }
    const std::optional<std::size_t> first = firstFigure(screen, bar);
    if (!lastCover) return testing::AssertionFailure() << "nothing hangs over the screen";
    if (!first) return testing::AssertionFailure() << "the top bar shows no figure";
    if (*first < *lastCover) {
        return testing::AssertionFailure()
               << screen[*first].image << " lies under " << screen[*lastCover].type << " " << screen[*lastCover].image;
    }
    return testing::AssertionSuccess();
}
