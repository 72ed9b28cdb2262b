/*
 * Lays out the ten buttons of a chapter and animates them. The constructor derives each button's
 * marks from the player's progress, once, so a page does not follow later changes. Tags and
 * placeOf() tie a button to its stage number, and both the entrance and the breaking lock rely on
 * them. The breaking lock is a separate group laid over the button, which takes itself down at the
 * end.
 */
#include "lobby/arcade/StagePage.h"

#include <fmt/core.h>

#include <array>

#include "lobby/arcade/ArcadeLook.h"
#include "widgets/effects/ShakeAction.h"

using namespace engine;
using arcade::picture;

namespace {

constexpr int kMenuTag = 6;
constexpr int kColumns = 3;
constexpr float kPitch = 142;
constexpr float kRattleAt = 2;
constexpr float kRattleStrength = 2;

// `corner` serves twice: as the chain's anchor and as the corner of the door where it hangs.
// `inset` nudges it from there; `flight` and `turn` are how far it moves and rotates when it
// breaks.
struct Chain {
    Vec2 corner;
    Vec2 inset;
    Vec2 flight;
    float turn;
};
constexpr std::array kChains{
    Chain{anchor::kTopLeft, {3, -8}, {-50, 50}, 120}, Chain{anchor::kTopRight, {-2, -17}, {50, 50}, 110},
    Chain{anchor::kBottomLeft, {0, 18}, {-50, -50}, 115}, Chain{anchor::kBottomRight, {-4, 8}, {50, -50}, 105}};

void springUp(Node& node, int stage, float fromScale) {
    // Stage 1 starts after 0.3 seconds and stage 9 after 0.78, so the boss at 0.9 comes last.
    const float delay = stage == ArcadeStage::kPerChapter ? 0.9F : 0.3F + 0.06F * static_cast<float>(stage - 1);
    node.setOpacity(0);
    node.setScale(fromScale);
    node.runAction(act::sequence(
        {act::delay(delay), act::spawn({act::eased(ease::elasticOut(), act::scaleTo(1.5F, 1)), act::fadeIn(0.5F)})}));
}

Action rattleThen(float seconds, Action breaking) {
    return act::sequence(
        {act::delay(kRattleAt), ShakeAction::actionWithDuration(seconds, kRattleStrength), std::move(breaking)});
}

}  // namespace

StagePage::StagePage(int chapter, const ArcadeProgress& progress, const MenuItem::Callback& onPressed, int beatenBoss)
    : menu_(&addMenu(*this, {.tag = kMenuTag})) {
    for (ArcadeStage stage{chapter, 1}; stage.stage <= ArcadeStage::kPerChapter; ++stage.stage) {
        // This decides only what is drawn. On a page with a beaten boss no lock shows, yet
        // `enabled` below still follows the progress, so closed stages cannot be pressed.
        const bool locked = !progress.isOpen(stage) && beatenBoss == 0;
        Node& button = addButton(
            *menu_, picture(stage.isBoss() ? "boss_bg" : "character_normal"), onPressed,
            {.at = placeOf(stage.stage), .tag = kStageTagBase + stage.stage, .enabled = progress.isOpen(stage)});
        const Vec2 centre = button.contentSize().center();
        const auto mark = [&](bool due, std::string_view name, Vec2 offset = {}) {
            if (due) addSprite(button, picture(name), {.at = centre + offset, .z = 1});
        };

        if (stage.isBoss()) {
            mark(locked, "boss_lock");
            // The beaten boss's portrait takes precedence over that of this page's own boss.
            mark(!locked, fmt::format("character_{}", beatenBoss != 0 ? beatenBoss : chapter));
            mark(progress.isCleared(stage), "boss_clear", {20, 0});
        } else {
            mark(locked, "character_lock");
            mark(progress.isCleared(stage), "stage_clear");
            mark(stage.isTutorialStage(), "tutorial_icon", {54, 60});
        }
    }
}

Vec2 StagePage::placeOf(int stage) {
    if (stage == ArcadeStage::kPerChapter) return {565, 880};
    // Stages 1 to 9 fill three rows from the top left. Stage 5 gets column 1 and row 1, and so
    // {218, 881}.
    const int column = (stage - 1) % kColumns;
    const int row = (stage - 1) / kColumns;
    return {76 + kPitch * static_cast<float>(column), 1023 - kPitch * static_cast<float>(row)};
}

void StagePage::popIn() {
    // The stage is recovered from the tag, so the menu may hold nothing but stage buttons.
    for (const auto& button : menu_->children()) springUp(*button, button->tag() - kStageTagBase, 0.3F);
}

void StagePage::breakLock(ArcadeStage stage) {
    const auto piece = [stage](std::string_view name) {
        return picture(fmt::format("{}_lock_{}", stage.isBoss() ? "boss" : "character", name));
    };
    Node& lock = addGroup(*this, {.at = placeOf(stage.stage), .z = 1});
    // The group has no picture of its own; cascading lets the fade in springUp() reach the pieces.
    lock.setCascade(true);
    springUp(lock, stage.stage, 0.01F);

    Sprite& door = addSprite(lock, piece("bg"));
    // The door is the last piece to go, at 4.9 seconds, and takes the whole group with it. Chains
    // and centre have faded by 4.0, and a longer flight must still end before the removal.
    door.runAction(act::sequence({act::delay(3.9F), act::fadeOut(1), act::call([&lock] { lock.removeFromParent(); })}));
    for (int number = 1; const Chain& chain : kChains) {
        // Maps an anchor to an offset from the door's centre: 0 gives minus half the size and 1
        // gives plus half.
        const Vec2 corner{(chain.corner.x - 0.5F) * door.width(), (chain.corner.y - 0.5F) * door.height()};
        addSprite(lock, piece(fmt::format("chain_{}", number++)), {.at = corner + chain.inset, .anchor = chain.corner})
            .runAction(rattleThen(1, act::spawn({act::eased(ease::exponentialOut, act::moveBy(0.8F, chain.flight)),
                                                 act::rotateTo(0.8F, chain.turn), act::fadeOut(1)})));
    }
    addSprite(lock, piece("center"))
        .runAction(rattleThen(0.8F, act::spawn({act::moveBy(1, {0, -10}), act::rotateTo(1, 20), act::fadeOut(1.2F)})));
}
