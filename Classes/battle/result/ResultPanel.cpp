/*
 * Draws the result board in two stages. The constructor puts up the dialog, the fighter and the
 * animated verdict, which need only the local outcome, and lays out empty info boxes. Once the
 * server has answered, the result scene calls the method that fits the battle, and the figures are
 * placed on those boxes. The shared positions at the top keep captions, figures and boxes in line.
 */
#include "battle/result/ResultPanel.h"

#include <fmt/core.h>

#include <algorithm>

#include "battle/fighter/Character.h"
#include "battle/result/ResultPictures.h"
#include "battle/result/ResultReport.h"
#include "core/player/UserInfo.h"
#include "core/resources/ResourcesManager.h"
#include "engine/skeleton/SkeletonNode.h"
#include "engine/ui/DigitLabel.h"
#include "widgets/dialog/CommonDialog.h"
#include "widgets/layout/Layout.h"
#include "widgets/reward/PartCard.h"

using namespace engine;

namespace {

constexpr Vec2 kTitleAt{454, 903};
// Shares its x with the title's resting place, so the fall is straight down: 227 units, from 1130
// to 903.
constexpr NodeOptions kAboveTitle{.at = {kTitleAt.x, 1130}, .z = 4, .opacity = 0};
constexpr float kCaptionX = 140;
constexpr float kStreakY = 660;
constexpr float kLeaguePointsY = 584;
constexpr float kGoldY = 497;
/// The server's way to say that no league points were at stake.
constexpr int kNoLeaguePoints = -1;
constexpr std::string_view kWinSound = "sound/game/result/result_win.mp3";
constexpr std::string_view kLoseSound = "sound/game/result/result_lose.mp3";

// The title waits 0.8 seconds and lands after 1.0. The fade takes half of the fall, so the title
// is opaque before it comes to rest.
Action dropTitle() {
    return act::sequence(
        {act::delay(0.8F), act::spawn({act::eased(ease::sineIn, act::moveTo(0.2F, kTitleAt)), act::fadeIn(0.1F)})});
}

Action springTo(float seconds, float scale) {
    return act::eased(ease::backOut, act::scaleTo(seconds, scale));
}

// A small bounce of 0.3 seconds: a pause, a swell to 1.1 and a return to normal size.
Action drawSpriteAnimation() {
    return act::sequence({act::delay(0.1F), springTo(0.1F, 1.1F), springTo(0.1F, 1)});
}

}  // namespace

ResultPanel::ResultPanel(GameResult result, bool ranked) {
    addChild(CommonDialog::create(686, 780, 160, CommonDialogTitleStyle::Normal,
                                  LocalizedString("TEXT_GAME_RESULT", "TEXT_GAME_RESULT"), true),
             1);
    addSprite(*this, resultPicture("result_scenery.png"), {.at = {360, 890}, .z = 1});
    // Without an avatar the panel simply has no fighter; the rest does not depend on it.
    if (const Avatar* avatar = UserInfo::getInstance().getAvatar()) {
        addNode(*this, Character::createSkeletonNode(*avatar), {.at = {190, 780}, .z = 3, .scale = 0.6F});
    }
    addSprite(*this, resultPicture("result_blood.png"), {.at = kTitleAt, .z = 2});
    switch (result) {
        case GameResult::Win: addWinTitle(); break;
        case GameResult::Lose: addLoseTitle(); break;
        case GameResult::Draw: addDrawTitle(); break;
    }

    // Stage battles and friend fights get one large box, which showStageGains or showFriendlyMatch
    // fills later.
    if (!ranked) {
        addSprite(*this, resultPicture("result_info_box_2.png"), {.at = {360, 695}, .anchor = anchor::kTop, .z = 2});
        return;
    }
    // The two rows are 76 units apart, the same distance as between kStreakY (660) and
    // kLeaguePointsY (584), so moving a box means moving its figures too.
    for (const int top : {695, 619}) {
        addSprite(*this, resultPicture("result_info_box_1.png"), {.at = {360, top}, .anchor = anchor::kTop, .z = 3});
    }
    // The streak's caption can stand from the start, as its figure always follows. The caption for
    // league points waits for showVersusFigures, which may leave that row empty.
    addLocalizedSprite(*this, "result_wins_text.png", kResultFolder,
                       {.at = {kCaptionX, kStreakY}, .anchor = anchor::kLeft, .z = 3});
}

// The title starts at a tenth of its size and springs up between 0.7 and 1.4 seconds. The glow
// lies one layer behind it and fades in from 0.8 to 1.7 seconds, so it is still growing brighter
// after the title has settled.
void ResultPanel::addWinTitle() {
    sound::play(kWinSound);
    addLocalizedSprite(*this, "result_win_text.png", kResultFolder,
                       {.at = kTitleAt, .z = 4, .scale = 0.1F, .opacity = 0})
        .runAction(act::sequence({act::delay(0.7F), act::spawn({springTo(0.7F, 1), act::fadeIn(0.4F)})}));
    const FrameSheet glow{resultPicture("result_win_fx.png"), {500, 372}, 2, 2, 0.2F};
    addLoopingSprite(*this, glow, {.at = kTitleAt, .z = 3, .opacity = 0})
        .runAction(act::sequence({act::delay(0.8F), act::fadeIn(0.9F)}));
}

void ResultPanel::addLoseTitle() {
    sound::play(kLoseSound);
    const FrameSheet cracking{
        ResourcesManager::setSprite("result_lose_text.png", kResultFolder), {354, 118}, 3, 3, 0.3F};
    // The steps run one after another: the title lands at 1.0 second, rests for 0.3 and starts to
    // crack at 1.3.
    addSheetSprite(*this, cracking, kAboveTitle)
        .runAction(act::sequence({dropTitle(), act::delay(0.3F), cracking.play()}));
}

// A draw shares the defeat's sound and fall, but ends in a bounce instead of cracks.
void ResultPanel::addDrawTitle() {
    sound::play(kLoseSound);
    addLocalizedSprite(*this, "result_draw_text.png", kResultFolder, kAboveTitle)
        .runAction(act::sequence({dropTitle(), drawSpriteAnimation()}));
}

void ResultPanel::showVersusFigures(int victoryValue, int leaguePoints) {
    addFigure(std::to_string(std::max(victoryValue, 0)), kStreakY);
    if (leaguePoints == kNoLeaguePoints) return;
    addLocalizedSprite(*this, "result_league_point_text.png", kResultFolder,
                       {.at = {kCaptionX, kLeaguePointsY}, .anchor = anchor::kLeft, .z = 3});
    // Only a gain needs its sign added, since a negative number prints its own: 12 becomes "+12",
    // 0 stays "0" and -8 stays "-8".
    addFigure(fmt::format("{}{}", leaguePoints > 0 ? "+" : "", leaguePoints), kLeaguePointsY);
}

void ResultPanel::showFriendlyMatch() {
    addLocalizedSprite(*this, "result_friendly_match.png", kResultFolder, {.at = {360, 545}, .z = 3});
}

// The width limit keeps a long number within its box.
void ResultPanel::addFigure(std::string_view text, float y) {
    addLabel(*this, text, {.at = {440, y}, .z = 3, .size = 44, .color = {255, 232, 32}, .fitWidth = 100});
}

// A won part takes room on the panel, so the coin and the amount move left for it: to x 192 and
// 308 instead of 320 and 460. A negative amount is shown as 0.
void ResultPanel::showStageGains(const StageGains& gains) {
    const Vec2 coinAt{gains.part ? 192 : 320, kGoldY};
    addSprite(*this, resultPicture("result_coin_bg.png"), {.at = coinAt, .z = 4});
    addLoopingSprite(*this, {resultPicture("result_coin_ani.png"), {58, 58}, 5, 5, 0.1F}, {.at = coinAt, .z = 5});
    // The digits are drawn from a picture, and the amount is left out when no label could be made
    // from it.
    if (const auto amount =
            DigitLabel::create(std::to_string(std::max(gains.gold, 0)), resultPicture("result_num.png"), {30, 36})) {
        addNode(*this, amount, {.at = {gains.part ? 308 : 460, kGoldY}, .z = 3});
    }
    if (gains.part) addPartCard(*gains.part);
}

// The icon and the rank hang on the frame and share its scale of 1.5. The name hangs on the card
// instead, so only the card's 0.9 applies to it.
void ResultPanel::addPartCard(const AvatarParts& part) {
    Layer& card = addNode(*this, Layer::create(), {.at = {320, 644}, .z = 5, .scale = 0.9F});
    Sprite& frame = addSprite(card, "ui_zombieset_scene/inventory/char_bg.png",
                              {.at = {60, -116}, .anchor = anchor::kTopLeft, .scale = 1.5F});
    addSprite(frame, part.getFileNameIcon(), {.at = frame.contentSize().center()});
    // Measured from the frame's own height, so the mark stays 8 units below the top edge.
    addSprite(frame, AvatarParts::getRankImagePath(part.getGrade()),
              {.at = {73, frame.height() - 8}, .anchor = anchor::kTopLeft});
    addLabel(card, PartCard::fullName(part), {.at = {150, -290}, .anchor = anchor::kTop, .fitWidth = 300});
}
