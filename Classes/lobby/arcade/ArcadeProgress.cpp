/*
 * Works out from two stored counts, the stages cleared now and at the last announcement, which
 * stage comes next and whether it opens a chapter.
 */
#include "lobby/arcade/ArcadeProgress.h"

#include <algorithm>

#include "core/player/UserInfo.h"
#include "engine/io/KeyValueStore.h"

using namespace engine;

namespace {

constexpr std::string_view kAnnouncedKey = "new_challenger";
constexpr int kAiBand = 4;
constexpr int kLastEasyStage = 4;

}  // namespace

int ArcadeStage::aiLevel(int playerAiLevel) const {
    if (isTutorialStage()) return number() < kTutorials ? 1 : 2;
    // Chapter 3, stage 5 gives 2 * 2 + 1 = 5, so the player's level is held within 1 to 9.
    const int base = (chapter - 1) * 2 + (stage > kLastEasyStage ? 1 : 0);
    return std::clamp(playerAiLevel, base - kAiBand, base + kAiBand);
}

ArcadeProgress ArcadeProgress::ofLocalPlayer() {
    return {UserInfo::getInstance().getUserGameInfo().cleararcadestage,
            KeyValueStore::get().getInt(kAnnouncedKey, kNeverAnnounced)};
}

void ArcadeProgress::markAnnounced() {
    announced = cleared;
    KeyValueStore::get().setInt(kAnnouncedKey, announced);
}

ArcadeStage ArcadeProgress::nextStage() const {
    // With every stage cleared, the last one is offered again.
    return ArcadeStage::fromNumber(std::clamp(cleared, 0, ArcadeStage::kCount - 1) + 1);
}

bool ArcadeProgress::isNewChapter() const {
    // The stage announced last was then the final one of its chapter.
    return hasNewChallenger() && announced % ArcadeStage::kPerChapter == ArcadeStage::kPerChapter - 1;
}

int ArcadeProgress::displayChapter() const {
    return std::max(nextStage().chapter - (isNewChapter() ? 1 : 0), 1);
}
