/*
 * Sends a blade from a matched cell along a curve to a fixed point on the screen, with a coloured
 * trail behind it. createStackAddAnimaion starts both, drawAttackStackMoveEffectMoved pulls each
 * trail after its blade in every frame, and the blade's last actions end the trail and remove the
 * blade. Trails are held both by the board's layer and by attackStackMoveEffectList_, and leave
 * both together.
 */
#include "battle/board/effects/AttackFlights.h"

#include "battle/board/Board.h"
#include "core/random/Random.h"
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"

using namespace engine;

namespace {

constexpr std::string_view kBladeImage = "game_effect/attackStack_blade.png";
constexpr int kTrailZ = 150;
constexpr int kBladeZ = 200;
constexpr Vec2 kAttackStack = kScreenCenter + Vec2{-120, 410};
constexpr int kMiddle = kBoardSize / 2;

constexpr float kTrailStroke = 30;
constexpr int kTrailPoints = 120;
constexpr int kTrailOpacity = 100;
/// How much of the way to its blade a trail's head goes in one frame.
constexpr float kTrailPursuit = 0.6F;

Color trailColor(BlockKind kind) {
    constexpr Color kColors[kColorCount]{{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 0}, {255, 0, 255}};
    return isColor(kind) ? kColors[static_cast<int>(kind)] : Color{255, 60, 0};
}

/// Swings out to the nearer side, the wider the lower it starts.
Action flightCurve(Cell from, float seconds) {
    const Vec2 way = kAttackStack - cellCenter(from);
    const int dx = static_cast<int>(way.x);
    const int dy = static_cast<int>(way.y);
    // From the middle column, which has no nearer side, the direction is random.
    const bool swingsLeft = from.column < kMiddle || (from.column == kMiddle && Random::below(2) == 0);
    // Row 0 swings out by 240, row 3 by 120 and row 5 by 40, to the left as a negative number.
    const int swing = (240 - 40 * from.row) * (swingsLeft ? -1 : 1);
    return act::bezierBy(seconds, {dx / 3 + swing, dy / 3}, {2 * (dx / 3) + swing, 0.8 * dy}, {dx, dy});
}

}  // namespace

void AttackFlights::createStackAddAnimaion(BlockKind kind, Cell from) {
    Sprite* blade = board_.layer().addChild(Sprite::create(kBladeImage), kBladeZ);
    if (blade == nullptr) return;
    blade->setScale(0.2F);
    blade->setPosition(cellCenter(from));

    // Higher rows are nearer and get less time: the middle row takes 0.27 s, the row above it 0.24
    // s, the row below it 0.30 s. The trail fades over the same time.
    const float seconds = 0.27F - static_cast<float>(from.row - kMiddle) * 0.03F;
    AttackStackMoveEffectInfo& trail = drawAttackStackMoveEffectBegan(*blade, kind);
    trail.runAction(act::fadeOut(seconds));
    blade->runAction(act::sequence(
        {flightCurve(from, seconds),
         act::call(guarded(&board_, [this, &trail] { drawAttackStackMoveEffectEnded(trail); })), act::removeSelf()}));
}

AttackStackMoveEffectInfo& AttackFlights::drawAttackStackMoveEffectBegan(Node& blade, BlockKind kind) {
    const auto trail = makeRef<AttackStackMoveEffectInfo>(kBladeImage, kTrailStroke, kTrailPoints);
    trail->setColor(trailColor(kind));
    trail->setOpacity(kTrailOpacity);
    trail->setDrainInterval(1.0F / 60);
    trail->setSprite(&blade);
    // Starts the pursuit at the blade; otherwise the first step would pull the trail in from an
    // unrelated point.
    trail->setPrePosition(blade.position());
    trail->push(blade.position());
    attackStackMoveEffectList_.push_back(trail);
    return *board_.layer().addChild(trail, kTrailZ);
}

void AttackFlights::drawAttackStackMoveEffectMoved() {
    for (const auto& trail : attackStackMoveEffectList_) {
        const Node* blade = trail->getSprite();
        if (blade == nullptr) continue;
        // With the blade resting at x = 100 and the head at 0, the head goes to 60, then 84, then
        // 93.6.
        trail->setPrePosition(blade->position() * kTrailPursuit + trail->getPrePosition() * (1 - kTrailPursuit));
        trail->push(trail->getPrePosition());
    }
}

void AttackFlights::drawAttackStackMoveEffectEnded(AttackStackMoveEffectInfo& trail) {
    // The list still holds a Ref here, so the trail outlives its removal from the layer. After
    // that only its address is compared.
    trail.removeFromParent();
    std::erase_if(attackStackMoveEffectList_, [&trail](const auto& member) { return member == &trail; });
}
