/*
 * Turns each match into feedback: a short-lived count on screen, a cheer at set counts and a pop
 * sized by the matched group. combo() passes the play time to the chain, and the answer decides
 * whether the count and cheer appear; the pop doesn't depend on it.
 */
#include "battle/scene/Combos.h"

#include <fmt/format.h>

#include <algorithm>

#include "battle/scene/BattleLayers.h"
#include "battle/scene/GameScene.h"
#include "battle/scene/panels/BattlePictures.h"
#include "widgets/layout/Layout.h"

using namespace engine;

namespace {

constexpr int kMatchesPerCheer = 4;
constexpr int kCheerCount = 8;

/// The matches of one frame make each sound once.
void playSoon(Node& scene, const std::string& file) {
    scene.scheduleOnce(file, 0.01F, [file] { sound::play(file); });
}

}  // namespace

void Combos::combo(Cell cell, int blocks) {
    if (chain_.addMatch(scene_.playTime())) {
        printComboText(chain_.count(), cell);
        playComboSound(chain_.count());
    }
    playPopSound(blocks);
}

void Combos::updateComboTime() {
    chain_.restartWindow(scene_.playTime());
}

int Combos::getCombo() {
    chain_.dropIfCold(scene_.playTime());
    return chain_.count();
}

void Combos::removeComboTextLayer() {
    scene_.removeChildByTag(battleTag::kComboText);
}

// The swell and shrink multiply, so the text ends at 1.2 * 0.8 = 0.96 of its size and removes
// itself after 0.45 seconds.
void Combos::printComboText(int count, Cell cell) {
    // Pulled in from the sides, where it would hang over the edge of the screen.
    const Vec2 at{std::clamp(cellCenter(cell).x, 170.0F, 630.0F), cellCenter(cell).y};
    Node& holder = addGroup(scene_, {.at = at, .z = battleZ::kComboText, .tag = battleTag::kComboText});
    holder.setContentSize({150, 60});
    addLocalizedSprite(holder, "combo_text.png", kBattleFolder, {.scale = 0.7F});
    addDigitLabel(holder, std::to_string(count), "ui_game_scene/combo_number.png", {44, 50},
                  {.at = {77, -17}, .anchor = anchor::kBottomLeft, .scale = 0.7F});
    holder.runAction(
        act::sequence({act::scaleBy(0.15F, 1.2F), act::scaleBy(0.15F, 0.8F), act::delay(0.15F), act::removeSelf()}));
}

void Combos::playComboSound(int count) {
    // Cheers come at 4, 8 and so on up to 32: a count of 12 plays number 3, while 13 and 36 play
    // nothing.
    if (count % kMatchesPerCheer != 0 || count > kCheerCount * kMatchesPerCheer) return;
    playSoon(scene_, fmt::format("sound/game/game_combo_{}.mp3", count / kMatchesPerCheer));
}

void Combos::playPopSound(int blocks) {
    if (blocks < 1 || blocks > 5) return;
    // Groups of 1 to 3 share sound 3; 4 and 5 have their own.
    playSoon(scene_, fmt::format("sound/game/game_block_pop_{}.mp3", std::max(blocks, 3)));
}
