/*
 * Shows one package's character on the stage, with a figure for the overview and two more, beside
 * the part icons, for the detail page. Everything is created at once, and arrange() then only
 * moves and fades it. Opacity follows the page, while visibility follows what the player has
 * collected, so either can change without the other.
 */
#include "shop/limited/LimitedShowcase.h"

#include "core/equipment/AvatarParts.h"
#include "widgets/layout/Layout.h"

using namespace engine;

namespace {

constexpr float kFloorY = 144;
constexpr Vec2 kMiddle{360, kFloorY};
// In the order of kWornPartTypes, since the same index picks the part, its place and its mark.
constexpr std::array kPartPlaces{Vec2{105, 478}, Vec2{105, 296}, Vec2{616, 296}, Vec2{616, 478}};
constexpr Color kMissingPart{80, 80, 80};
constexpr int kCharacterZ = 2;
constexpr int kOpaque = 255;

}  // namespace

LimitedShowcase::LimitedShowcase(Node& stage, LimitedSet set, float restX) : set_(set), rest_(restX, kFloorY) {
    const auto addFigure = [&](std::string_view name, int number, int opacity) {
        return &addSprite(stage, limitedPicture(name, number),
                          {.at = rest_, .anchor = anchor::kBottom, .z = kCharacterZ, .opacity = opacity});
    };
    character_ = addFigure("character", set.group, kOpaque);
    // Both detail figures stand on the same spot, and updateGetParts() leaves just one of them
    // visible.
    incomplete_ = addFigure("buy_character_dim", set.skin, 0);
    complete_ = addFigure("get_character", set.skin, 0);

    parts_ = &addGroup(stage, {.z = kCharacterZ, .opacity = 0});
    parts_->setCascade(true);
    for (std::size_t i = 0; i < marks_.size(); ++i) {
        const AvatarParts* part = set.part(kWornPartTypes[i]);
        // A part unknown to the inventory gets no icon; its empty mark is skipped by the later
        // loops.
        if (part == nullptr) continue;
        marks_[i].glow = &addSprite(*parts_, limitedPicture("parts_effect"), {.at = kPartPlaces[i]});
        // The grey copy lies under the coloured icon and is what remains when that one is hidden.
        addSprite(*parts_, part->getFileNameIcon(), {.at = kPartPlaces[i], .color = kMissingPart});
        marks_[i].icon = &addSprite(*parts_, part->getFileNameIcon(), {.at = kPartPlaces[i]});
    }
    updateGetParts();
}

void LimitedShowcase::showOverview() {
    arrange(rest_, kOpaque, 0);
}

void LimitedShowcase::showDetail() {
    arrange(kMiddle, 0, kOpaque);
}

void LimitedShowcase::fadeOut() {
    arrange(rest_, 0, 0);
}

void LimitedShowcase::arrange(Vec2 place, int characterOpacity, int detailOpacity) {
    const auto send = [](Node& node, Vec2 to, int opacity) {
        // Ends a move that is still running, so a quick change of page heads for the new place
        // only.
        node.stopAllActions();
        node.runAction(act::spawn({act::moveTo(kPageSeconds, to), act::fadeTo(kPageSeconds, opacity)}));
    };
    send(*character_, place, characterOpacity);
    send(*incomplete_, place, detailOpacity);
    send(*complete_, place, detailOpacity);
    // The icons are not tied to the figure's place: their group stays at the origin and only
    // fades.
    send(*parts_, {}, detailOpacity);
}

void LimitedShowcase::updateGetParts() {
    for (std::size_t i = 0; i < marks_.size(); ++i) {
        if (!marks_[i].icon) continue;
        const bool collected = set_.isCollected(kWornPartTypes[i]);
        marks_[i].icon->setVisible(collected);
        marks_[i].glow->setVisible(collected);
    }
    complete_->setVisible(set_.isGetComplete());
    incomplete_->setVisible(!set_.isGetComplete());
}

void LimitedShowcase::celebrate(AvatarPartType type) {
    for (std::size_t i = 0; i < marks_.size(); ++i) {
        const PartMark& mark = marks_[i];
        if (kWornPartTypes[i] != type || !mark.icon) continue;
        mark.glow->setScale(0.1F);
        mark.glow->runAction(act::eased(ease::elasticOut(), act::scaleTo(1.2F, 1)));
        // A part that was already owned has a visible icon, so a duplicate only makes its glow
        // spring up from a tenth of its size.
        if (!mark.icon->isVisible()) mark.icon->runAction(act::fadeIn(1));
    }
}
