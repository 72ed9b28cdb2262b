/*
 * Choreographs the opening of a stage by starting delayed actions on the screen, the page and the
 * fighters all at once. Nothing here waits for anything else: the parts stay in step only because
 * their delays agree, so a change to one time has to be carried to the others, including those in
 * StagePage::breakLock() and FaceOff::revealBoss().
 */
#include "lobby/arcade/NewChallenger.h"

#include "battle/fighter/Character.h"
#include "core/sound/SoundManager.h"
#include "lobby/arcade/ArcadeLook.h"
#include "lobby/arcade/FaceOff.h"
#include "lobby/arcade/StagePage.h"

using namespace engine;
using namespace arcade;

namespace {

/// When the last chain has flown.
constexpr float kOpenAt = 3.9F;

void playAt(Node& screen, float seconds, std::string effect) {
    screen.runAction(act::sequence({act::delay(seconds), SoundManager::actionPlayEffect(std::move(effect))}));
}

void showBanner(Node& screen) {
    addLocalizedSprite(screen, "new_challenger.png", kFolder,
                       {.at = {360, 800}, .z = kBannerZ, .scale = 0.2F, .opacity = 0})
        .runAction(act::sequence({
            act::delay(kOpenAt),
            act::eased(ease::exponentialIn, act::spawn({act::scaleTo(0.6F, 1), act::fadeIn(0.6F)})),
            act::delay(3.7F),
            act::eased(ease::sineIn, act::spawn({act::scaleTo(0.2F, 1.5F), act::fadeOut(0.2F)})),
            act::removeSelf(),
        }));
    // The sound starts together with the banner's growth.
    playAt(screen, kOpenAt, "sound/ui/single_new_challenger.mp3");
}

}  // namespace

void announceNewChallenger(ArcadeStage stage, Node& screen, StagePage& page, FaceOff& faceOff) {
    page.breakLock(stage);
    playAt(screen, 2, "sound/ui/single_chain_rattle.mp3");
    playAt(screen, 2.74F, "sound/ui/single_chain_unlock.mp3");

    Sprite& dim = addSprite(screen, picture("new_challenger_dim"), {.at = kScreenCenter, .z = kDimZ, .scale = 8});
    // An ordinary stage is dark from the first frame and lights up as the lock's door fades, at
    // 3.9 seconds.
    if (!stage.isBoss()) {
        dim.runAction(act::sequence({act::delay(kOpenAt), act::fadeOut(1), act::removeSelf()}));
        faceOff.setBubbleVisible(true);
        return;
    }
    dim.setOpacity(0);
    // The light starts to return at 8.9 seconds, after the banner has gone at 8.4 (3.9 + 0.6 + 3.7
    // + 0.2).
    dim.runAction(act::sequence({act::fadeIn(0.7F), act::delay(8.2F), act::fadeOut(0.7F), act::removeSelf()}));
    showBanner(screen);
    faceOff.revealBoss();
    playAt(screen, 6.5F, Character::getSetCharacterSoundFilePath());
}
