/*
 * Lays out a two-sided screen once, in the constructor: pictures first, then the name, badge,
 * record and item boxes of each player, with the two sides differing only in the x that they pass
 * to the shared add helpers. Two scheduled callbacks follow, one that redraws the loading caption
 * and one that logs a part of the opponent's avatar. The caption is found again by its tag, and
 * loadingCount_ carries its progress from tick to tick.
 */
#include "battle/GameLodingScene.h"

#include "core/player/UserInfo.h"
#include "engine/base/Log.h"
#include "engine/input/TouchDispatcher.h"
#include "widgets/layout/Layout.h"

using namespace engine;

namespace {

constexpr int kLoadingTag = 19;
constexpr int kTextZ = 3;
constexpr int kLoadingSteps = 5;
// File name stems in level order, so the position in this list is the level minus one. The
// spellings have to match the picture files.
constexpr std::array kRankBadges{"beginner",   "newboy",     "stinkyboy",  "rottenboy", "newlich", "stinkylich",
                                 "rottenlich", "primelich",  "lichking",   "fighter",   "worrior", "berserker",
                                 "destrotyer", "zombielord", "zombieking", "zombiegod"};
constexpr GameLodingScene::Record kSampleRecord{"123", "1", "312", "50"};

}  // namespace

GameLodingScene::GameLodingScene() {
    basicUiSetting();
    enableTouch();
    setBackKeyEnabled(true);
    changeScene();
}

void GameLodingScene::onExit() {
    TouchDispatcher::get().removeAllHandlers();
    Layer::onExit();
}

Ref<Label> GameLodingScene::labelWithString(std::string_view text, std::string_view font, float size, Color color,
                                            float strokeSize, Color strokeColor) {
    auto label = Label::create(text, font, size);
    label->setColor(color);
    label->setStroke(strokeColor, strokeSize);
    return label;
}

void GameLodingScene::basicUiSetting() {
    addSprite(*this, "top/top_bg.png", {.at = {718, 1270}, .anchor = anchor::kTopRight, .z = 1});
    for (const int x : {178, 344}) addSprite(*this, "top/Plus.png", {.at = {x, 1235}, .z = 1});
    addSprite(*this, "bg.png", {.anchor = anchor::kBottomLeft, .tag = 2});
    addSprite(*this, "bg_House.png", {.anchor = anchor::kBottomLeft, .tag = 3});
    addSprite(*this, "gameloding_box.png", {.at = {30, 180}, .anchor = anchor::kBottomLeft});
    addSprite(*this, "gameloding_bottom.png", {.at = {10, 160}, .anchor = anchor::kBottomLeft});
    showLoadingText(0);

    // Only the names come from UserInfo. The levels are fixed here: 9 picks "lichking" and 14
    // picks "zombielord".
    setMyname(UserInfo::getInstance().getUserIDInfo().nick_name, 9);
    setUserNmae(UserInfo::getEnemyInstance().getUserIDInfo().nick_name, 14);
    setMyInfo(kSampleRecord);
    setUserInfo(kSampleRecord);
    setMyItemSetting();
    setUserItemSetting();
    schedule("lodingAnimation", 0.5F, [this] { lodingAnimation(); });
    schedule("changeScene", 3, changeScene);
}

void GameLodingScene::lodingAnimation() {
    // The old caption goes first because the new one gets the same tag. Ticks one to five show 0
    // to 4 dots; from the sixth on the caption is removed and not replaced.
    removeChildByTag(kLoadingTag);
    if (loadingCount_ < kLoadingSteps) showLoadingText(loadingCount_++);
}

/// The screen leads nowhere.
void GameLodingScene::changeScene() {
    const Avatar* opponent = UserInfo::getEnemyInstance().getAvatar();
    // With no opponent avatar the log line gets an empty name.
    log("opponent's head: {}", opponent != nullptr ? opponent->getPartName(AvatarPartType::Head) : "");
}

Label& GameLodingScene::addText(std::string_view text, float size, Vec2 at) {
    return addNode(*this, labelWithString(text, kGameFont, size, kWhite, 2, kBlack), {.at = at, .z = kTextZ});
}

void GameLodingScene::showLoadingText(int dots) {
    Label& label = addText("Loading" + std::string(dots, '.'), 50, {280, 1030});
    label.setAnchor(anchor::kLeft);
    label.setTag(kLoadingTag);
}

void GameLodingScene::addName(std::string_view name, int level, float x) {
    addText(name, 28, {x, 715});
    // The name is already on screen at this point, so a level outside the list costs only the
    // badge.
    if (level < 1 || level > std::ssize(kRankBadges)) return;
    addSprite(*this, fmt::format("{}.png", kRankBadges[level - 1]),
              {.at = {x, 745}, .anchor = anchor::kBottom, .z = 2});
}

void GameLodingScene::addRecord(const Record& record, float x) {
    constexpr float kTop = 895;
    constexpr float kLineStep = 29.5F;
    constexpr std::array kCaptions{"점수", "순위", "전적"};
    float y = kTop;
    // Each caption has its value one line below, so a pass moves y down by two lines: captions at
    // 895, 836 and 777, values at 865.5, 806.5 and 747.5.
    for (std::size_t i = 0; i < kCaptions.size(); ++i, y -= 2 * kLineStep) {
        addText(kCaptions[i], 22, {x, y});
        addText(record[i], 24, {x, y - kLineStep});
    }
    // The loop leaves y at 718, one line below the last value, which is where the wins go.
    addText(fmt::format("win {}", record[3]), 24, {x, y});
}

void GameLodingScene::addItemBoxes(float x) {
    for (const int y : {620, 515, 410, 305}) addSprite(*this, "gameloding_itembox.png", {.at = {x, y}, .z = 2});
}
