/*
 * Builds the screen that presents both fighters, then plays it as a timed show. The constructor
 * starts the animation last, because the animation moves the two status panels. These slide in,
 * are compared by strength so that one boasts and the other cowers, and a flash of lightning
 * follows. The versus flag picks the pictures and decides whether flags and records appear.
 */
#include "battle/scene/panels/LoadingScreen.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "battle/scene/panels/StatusPanel.h"
#include "core/player/UserInfo.h"
#include "core/random/Random.h"
#include "core/text/CountryFlag.h"
#include "widgets/layout/Layout.h"

using namespace engine;

namespace {

constexpr int kTipCount = 32;
constexpr int kBackgroundTag = 2;
constexpr int kFlashZ = 1;
constexpr int kPanelZ = 2;
constexpr float kPanelY = 122;
constexpr float kSlideSeconds = 0.5F;

// Takes a copy, so the player's own record keeps its spelling. The cast to unsigned char is needed
// because toupper is undefined for negative values.
std::string flagOf(std::string countryCode) {
    for (char& letter : countryCode) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    return CountryFlag::flagOfCode(countryCode);
}

Action slideTo(float x) {
    return act::eased(ease::backOut, act::moveTo(kSlideSeconds, {x, kPanelY}));
}

}  // namespace

LoadingScreen::LoadingScreen(GameMode mode, Character& mine, Character& enemy) : versus_(mode != GameMode::Single) {
    const UserInfo& player = UserInfo::getInstance();
    const UserInfo& opponent = UserInfo::getEnemyInstance();

    addSprite(*this, versus_ ? "ui_gameloding_img/gameloading_bg.jpg" : "ui_gameloding_img/single_match_bg.jpg",
              {.anchor = anchor::kBottomLeft, .tag = kBackgroundTag});
    addTip();
    Sprite& top =
        addSprite(*this, versus_ ? "ui_gameloding_img/match_top_bg.png" : "ui_gameloding_img/single_match_top_bg.png",
                  {.at = {360, 1280}, .anchor = anchor::kTop});
    addPlayerHeading(top, player, true);
    addPlayerHeading(top, opponent, false);
    addSprite(*this, "ui_gameloding_img/match_vs.png", {.at = {350, 1146}, .z = kPanelZ});

    myPanel_ = addChild(makeRef<StatusPanel>(player, mine, true, versus_), kPanelZ);
    enemyPanel_ = addChild(makeRef<StatusPanel>(opponent, enemy, false, versus_), kPanelZ);
    LodingAnimation();
}

// Counts bytes, not letters, so text with several bytes to a letter reaches the larger sizes
// sooner: 20 bytes give 26, 34 give 29 and 35 give 32.
float LoadingScreen::tipFontSize(std::size_t bytes) {
    if (bytes <= 20) return 26;
    return bytes < 35 ? 29 : 32;
}

void LoadingScreen::addTip() {
    // This is also what makes each battle's board a new one.
    Random::seedFromClock();
    // Adding 1 turns a draw from 0 to 31 into the keys TEXT_TIP_1 to TEXT_TIP_32.
    const std::string tip = LocalizedString(fmt::format("TEXT_TIP_{}", Random::below(kTipCount) + 1),
                                            "Upgrade zombie body parts to win more fights!");
    Node& panel = addNineSlice(*this, "ui_gameloding_img/tip_bg.png", {15, 15, 29, 20}, {680, 88},
                               {.at = {360, 20}, .anchor = anchor::kBottom});
    addLabel(panel, tip, {.at = panel.contentSize().center(), .size = tipFontSize(tip.size()), .box = {670, 88}});
}

void LoadingScreen::addPlayerHeading(Node& top, const UserInfo& player, bool isLeft) const {
    // Mirrors one distance around the middle of the picture, so both headings share the same
    // numbers.
    const auto across = [&](float fromMiddle) { return top.width() / 2 + (isLeft ? -fromMiddle : fromMiddle); };
    const IDInfo& identity = player.getUserIDInfo();
    addLabel(top, identity.nick_name,
             {.at = {across(200), versus_ ? 92 : 68}, .z = 1, .size = isLeft ? 36.0F : 35.0F, .fitWidth = 250})
        .setShadow({4, -4});
    // Outside versus the heading is the name alone, which therefore sits lower, at 68 instead of
    // 92.
    if (!versus_) return;

    // A country without a flag picture gives an empty path, and the heading goes without one.
    if (const std::string flag = flagOf(identity.country_code); !flag.empty()) {
        addSprite(
            top, flag,
            {.at = {across(261), 30}, .anchor = isLeft ? anchor::kBottomRight : anchor::kBottomLeft, .scale = 0.6F});
    }
    const UserGameInfo& record = player.getUserGameInfo();
    const std::string results = fmt::format("{}:{} {}:{}", LocalizedString("TEXT_WINS", "Wins"), record.win,
                                            LocalizedString("TEXT_LOSSES", "Losses"), record.lose);
    addLabel(top, results,
             {.at = {across(104), 48}, .anchor = isLeft ? anchor::kRight : anchor::kLeft, .size = 20, .fitWidth = 152});
}

void LoadingScreen::LodingAnimation() {
    // Both start beyond the sides at their final height, so the slide is purely sideways. They
    // stop 174 to either side of 360.
    myPanel_->setPosition({-700, kPanelY});
    enemyPanel_->setPosition({1400, kPanelY});
    myPanel_->runAction(slideTo(186));
    enemyPanel_->runAction(slideTo(534));
    // The comparison waits for the slide to end at 0.5 seconds, and the flash is added at 2.5.
    runAction(act::sequence(
        {act::delay(kSlideSeconds), act::call([this] { sizeUp(); }), act::delay(2), act::call([this] { flash(); })}));
}

void LoadingScreen::sizeUp() {
    // A tie goes to the player, so exactly one panel is ever shown as the stronger.
    const bool playerIsStronger = myPanel_->strength() >= enemyPanel_->strength();
    myPanel_->showOff(playerIsStronger);
    enemyPanel_->showOff(!playerIsStronger);
}

void LoadingScreen::flash() {
    // Starts transparent, waits 0.6 seconds more, and lies behind the panels because its z is
    // below theirs.
    addSprite(*this, versus_ ? "ui_gameloding_img/match_lightning.png" : "ui_gameloding_img/single_match_lightning.png",
              {.at = {310, 1280}, .anchor = anchor::kTop, .z = kFlashZ, .opacity = 0})
        .runAction(act::sequence({act::delay(0.6F), act::eased(ease::exponentialOut, act::fadeIn(0.2F)),
                                  act::eased(ease::exponentialIn, act::fadeOut(0.5F))}));
}
