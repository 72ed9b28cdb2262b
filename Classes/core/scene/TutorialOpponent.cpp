/*
 * Builds the tutorial's opponent from four fixed parts, found through the player record, and a
 * fixed AI level. SceneManager calls it before it builds the battle.
 */
#include "core/scene/TutorialOpponent.h"

#include "core/player/ComputerOpponent.h"
#include "core/player/UserInfo.h"
#include "core/tables/SystemData.h"

namespace {

constexpr int kAiLevel = 15;
/// The head, body, leg and weapon of the punk.
constexpr int kHead = 10015;
constexpr int kBody = 20015;
constexpr int kLeg = 30015;
constexpr int kWeapon = 40015;

}  // namespace

void prepareTutorialOpponent() {
    const UserInfo& player = UserInfo::getInstance();
    // The AI table must be loaded by now: a level without a row gives a default AiLevel.
    prepareComputerOpponent(engine::makeRef<Avatar>(player.findPart(kHead), player.findPart(kBody),
                                                    player.findPart(kLeg), player.findPart(kWeapon)),
                            SystemData::getInstance().getAILevel(UserInfo::getAiLevel(kAiLevel, 0)));
}
