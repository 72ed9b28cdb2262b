/*
 * Plays a finish script against the scene's play time. Loading fills a queue of cues and leaves
 * the clock stopped; once the clock runs, each frame looks at the front cue only, applies it if it
 * is due and drops it. A cue acts on the performer, the victim or the stage, and the win flag
 * settles which side is which. The script can end only after its last cue has fired.
 */
#include "battle/finish/FinishScriptPlayer.h"

#include "battle/scene/GameScene.h"
#include "battle/scene/panels/BattleBackdrop.h"
#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "engine/particles/ParticleSystem.h"
#include "widgets/layout/Layout.h"

using namespace engine;
using Flag = FinishEffect::Flag;

namespace {

constexpr int kFightersZ = 9;
constexpr int kStripZ = 30;
constexpr int kRaisedFightersZ = 100;
constexpr int kParticlesZ = 300;
constexpr int kBlackOutZ = 340;

// The front fighter gets the higher place, so the normal pair stands at 10 and 9, and the raised
// pair at 101 and 100, above the strips at 30.
void stack(Node& front, Node& back, int z) {
    front.setZOrder(z + 1);
    back.setZOrder(z);
}

}  // namespace

void FinishScriptPlayer::loadFinishXML(std::string_view name) {
    const std::string path = fmt::format("data/finish_effect_data/{}.xml", name);
    log("finishPath : {}", path);
    std::optional<FinishEffects> script = FinishEffects::parse(Files::get().read(path).value_or(""));
    if (!script) log("fileOpen Fail");
    // A new script has its win flag at false, so setIsWin must be called after loading. An empty
    // one ends in the first frame in which the clock has moved.
    script_ = std::move(script).value_or(FinishEffects());
    startedAt_.reset();
}

void FinishScriptPlayer::startClock() {
    startedAt_ = scene_.playTime();
}

bool FinishScriptPlayer::updateFinish(const Cast& cast) {
    // Until startClock is called, no cue fires and the script does not end.
    if (!startedAt_) return false;
    const float elapsed = scene_.playTime() - *startedAt_;
    const auto& effects = script_.getFinishEffectList();
    // The end time is in whole seconds: an end frame of 100 gives 100 / 30 = 3, so the script is
    // over once more than 3 seconds have passed.
    if (effects.empty()) return elapsed > static_cast<float>(script_.getEndTime());

    // A cue at frame 45 is due after 45 / 30 = 1.5 seconds. Two cues of the same time fire in
    // successive frames, and one listed behind a later cue has to wait for it.
    if (elapsed > effects.front().getTime()) {
        // The cue is passed by reference into the queue, so it may be popped only after it has
        // been applied.
        apply(effects.front(), cast);
        script_.popFinishEffect();
    }
    return false;
}

void FinishScriptPlayer::apply(const FinishEffect& effect, const Cast& cast) {
    // The local fighter is on the left, and a set win flag means that it performs.
    Node& performer = script_.isWin() ? cast.left : cast.right;
    Node& victim = script_.isWin() ? cast.right : cast.left;
    switch (effect.flag) {
        case Flag::VictimParticles: return setFinishEffectParticle(effect, victim);
        case Flag::PerformerParticles: return setFinishEffectParticle(effect, performer);
        case Flag::StageParticles: return setFinishEffectParticle(effect, cast.stage);
        case Flag::VictimStrip: return setFinishEffectSprite(effect, victim);
        case Flag::PerformerStrip: return setFinishEffectSprite(effect, performer);
        case Flag::StageStrip: return setFinishEffectSprite(effect, cast.stage);
        case Flag::Shake: return scene_.vibration(effect.scale, effect.position);
        case Flag::Sound: return GameScene::playEffectSound(effect.name);
        case Flag::RaisePerformerInFront: return stack(performer, victim, kRaisedFightersZ);
        case Flag::RaiseVictimInFront: return stack(victim, performer, kRaisedFightersZ);
        case Flag::PerformerInFront: return stack(performer, victim, kFightersZ);
        case Flag::VictimInFront: return stack(victim, performer, kFightersZ);
        case Flag::BlackOut: return setFinishBlackOut(effect.speed);
    }
}

void FinishScriptPlayer::setFinishEffectParticle(const FinishEffect& effect, Node& target) const {
    const auto particles = ParticleSystem::create(fmt::format("particles/{}.plist", effect.name));
    // A cue whose particles cannot be made is skipped for good, since updateFinish pops it all the
    // same.
    if (!particles) return;
    // A fighter on the right is mirrored already; the stage is not.
    const float side = effect.flag == Flag::StageParticles && !script_.isWin() ? -1 : 1;
    particles->setRemoveWhenDone(true);
    addNode(target, particles,
            {.at = {side * effect.position.x, effect.position.y}, .z = kParticlesZ, .scale = effect.scale});
}

void FinishScriptPlayer::setFinishEffectSprite(const FinishEffect& effect, Node& target) const {
    const float side = script_.isWin() ? 1 : -1;
    const Size frame{static_cast<float>(effect.width), static_cast<float>(effect.height)};
    addNode(target, Sprite::create(),
            {.at = {side * effect.position.x, effect.position.y}, .z = kStripZ, .scale = side * effect.scale})
        .runAction(FrameSheet{effect.name, frame, effect.count, effect.count, effect.speed}.play());
}

void FinishScriptPlayer::setFinishBlackOut(float seconds) {
    // Lies on the background layer above the stage's strips (30) and particles (300), and removes
    // itself when its time is up.
    addSprite(scene_.backdrop().backgroundLayer(), "game_effect/black_out.png", {.z = kBlackOutZ, .scale = 1280})
        .runAction(act::sequence({act::delay(seconds), act::removeSelf()}));
}
