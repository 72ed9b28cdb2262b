/*
 * Plays the reveal of a part as a chain in which each animation's last action starts the next
 * step. The skull rattles, then a prompt appears and the chain waits for a tap. The tap opens the
 * skull and sends the box up out of it, after which the box drops back into place with its
 * buttons. The owner hears of the opening, the landing and the button pressed through the events.
 */
#include "shop/character/PartReveal.h"

#include <fmt/core.h>

#include <utility>

#include "core/equipment/AvatarParts.h"
#include "widgets/effects/Fireworks.h"
#include "widgets/layout/Layout.h"

using namespace engine;

namespace {

enum Tag { kDimTag = 40, kSkullTag = 4000, kSkullTopTag = 4001, kPromptTag = 4002 };

// The box flies in front of the skull, and the prompt lies over both.
constexpr int kSkullZ = 51;
constexpr int kBoxZ = 53;
constexpr int kPromptZ = 100;
constexpr Vec2 kSkullTopAt{360, 835};

// The tilts and the hop run side by side for 0.5 seconds each. Both end where the top rests,
// upright at kSkullTopAt, so a second rattle starts without a jump.
Action rattle() {
    std::vector<Action> tilts;
    for (const float degrees : {5.0F, -3.0F, 5.0F, -3.0F, 0.0F}) tilts.push_back(act::rotateTo(0.1F, degrees));
    const Action hop = act::sequence({act::moveTo(0.2F, {360, 850}), act::moveTo(0.3F, kSkullTopAt)});
    return act::sequence({act::call([] { sound::play(sound::kRattle); }), act::spawn({act::sequence(tilts), hop})});
}

}  // namespace

PartReveal::PartReveal(Ref<AvatarParts> part, bool rare, Events events)
    : part_(std::move(part)), rare_(rare), events_(std::move(events)) {
    // Ahead of the menus beneath, and behind the box's own, which comes later.
    enableTouch({.priority = kMenuTouchPriority, .swallows = true});
    addSprite(*this, "waitingRoom/matching_loading_dim.png", {.at = kScreenCenter, .tag = kDimTag})
        .setContentSize(kScreenSize);

    const std::string stem = fmt::format("ui_zombieshop_scene/animation/{}_skull", rare ? "rare" : "normal");
    const FrameSheet blinking{stem + ".png", {203, 198}, 2, 2, 0.2F};
    skull_ = &addSheetSprite(*this, blinking, {.at = kScreenCenter, .z = kSkullZ, .tag = kSkullTag, .scale = 2});
    skull_->runAction(act::repeat(blinking.play(), 6));
    skullTop_ = &addSprite(*this, stem + "_top.png", {.at = kSkullTopAt, .z = kSkullZ, .tag = kSkullTopTag});
    // Two rattles and the pause take two seconds, and only then can a tap open the skull.
    skullTop_->runAction(act::sequence({rattle(), act::delay(1), rattle(), act::call([this] { touchScreen(); })}));
}

void PartReveal::touchScreen() {
    prompt_ =
        &addSprite(*this, "ui_zombieshop_scene/touch_screen.png", {.at = {360, 200}, .z = kPromptZ, .tag = kPromptTag});
    prompt_->runAction(motion::pulse(0.3F, 1.1F, 1));
}

bool PartReveal::onTouchBegan(const Touch& /*touch*/) {
    // The prompt doubles as the flag for waiting. Taps before it appears or after it is gone are
    // swallowed without effect.
    if (prompt_) resumeSkullAnimation();
    return true;
}

void PartReveal::resumeSkullAnimation() {
    // Clearing the member along with the removal keeps a second tap from opening the skull again.
    std::exchange(prompt_, nullptr)->removeFromParent();
    skullOpenAnimation();
    skullTop_->runAction(act::sequence({act::moveTo(0.3F, {360, 2000}), act::removeSelf()}));
    sound::play("sound/ui/shop_item_highlight.mp3");
}

void PartReveal::skullOpenAnimation() {
    const auto box = AvatarParts::makeItemBox(*part_, 1, [this](const MenuItem& button) {
        (button.tag() == AvatarParts::kEquipButtonTag ? events_.equip : events_.confirm)();
    });
    addChild(box, kBoxZ);
    // The box starts small at the skull and gets its full size in itemBoxAnimation(), at the top
    // of its flight.
    box->setScale(0.3F);
    box->setPosition({360, 740});
    box->runAction(act::sequence(
        {act::moveTo(0.5F, {360, 2100}), act::callWithNode([this](Node& flown) { itemBoxAnimation(flown); })}));

    skull_->runAction(act::sequence({act::moveTo(0.3F, {360, 300}), act::delay(2), act::removeSelf()}));
    releaseChestGhost(*this, {360, 700});
    launchFireworks(*this, {160, 700}, {600, 900});
    // This fires at the tap, while the box is still rising; `shown` follows 2.1 seconds later,
    // after 0.5 up, 0.8 of waiting and 0.8 down.
    events_.opened();
}

void PartReveal::itemBoxAnimation(Node& box) {
    box.setScale(1);
    box.runAction(
        act::sequence({act::delay(0.8F), act::eased(ease::backOut, act::moveTo(0.8F, {360, 700})), act::call([this] {
                           sound::play(rare_ ? sound::kRareItemPop : sound::kItemPop);
                           events_.shown();
                       })}));
}
