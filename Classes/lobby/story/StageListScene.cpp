/*
 * Runs the story's chapter page and sub-stage page inside one layer, rebuilding its children to
 * switch between them. A press is first recorded as a chapter or sub-stage, then bounces its
 * sprite, and only after the bounce does the page's callback act on the recorded choice. The
 * player record carries the chosen chapter and the page to open across scene changes. Two flags,
 * pressLock_ and touchReady_, keep presses from overlapping.
 */
#include "lobby/story/StageListScene.h"

#include <fmt/core.h>

#include <array>
#include <utility>

#include "core/player/ComputerOpponent.h"
#include "core/player/UserInfo.h"
#include "core/scene/SceneManager.h"
#include "core/sound/SoundManager.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/ui/TableView.h"
#include "lobby/story/StageAiTable.h"
#include "widgets/layout/Layout.h"
#include "widgets/topbar/TopbarLayer.h"

using namespace engine;

namespace {

constexpr std::string_view kFolder = "ui_stage_scene";
constexpr std::array<Vec2, 5> kChapterPlaces{{{213, 815}, {505, 815}, {213, 530}, {505, 530}, {213, 245}}};
constexpr int kBackTag = 6;
constexpr int kStoryTag = 7;
constexpr int kPlateTag = 100;
constexpr int kBossSubStage = 5;
constexpr int kStoryLeague = 14;
constexpr int kStoryStage = -1;
constexpr float kBounceSeconds = 0.4F;
/// Values of the player record's stage tag.
constexpr int kOpenOnChapters = 1;
// Makes create open the sub-stage page of the chapter stored as the record's stage number.
constexpr int kOpenOnSubStages = 2;

// Built without create, so this list has no chapters and no page.
struct SharedStageList : Singleton<SharedStageList> {
    Ref<StageListScene> list = makeRef<StageListScene>();
};

std::string picture(std::string_view name) {
    return fmt::format("{}/{}.png", kFolder, name);
}

// The first star is lit whatever the count, and the other two hang on it, so their places are
// relative to that star. A count of 2 gives lit, lit, dark.
void setStageStar(Node& chapter, int stars) {
    Sprite& first = addSprite(chapter, picture("stage_star"), {.at = {115, 240}});
    addSprite(first, picture(stars >= 2 ? "stage_star" : "stage_dark_star"), {.at = {90, 30}});
    addSprite(first, picture(stars >= 3 ? "stage_star" : "stage_dark_star"), {.at = {150, 30}});
}

// Chapter 2, sub-stage 3 reads "2-3"; the fifth sub-stage reads "Boss" in whichever chapter.
void setStageText(Node& plate, int chapter, int subStage) {
    const std::string title = subStage == kBossSubStage ? "Boss" : fmt::format("{}-{}", chapter, subStage);
    addLabel(plate, title, {.at = {80, 47}, .tag = 301}).setShadow({2, -3});
}

}  // namespace

Ref<StageListScene> StageListScene::create() {
    auto list = makeRef<StageListScene>();
    // Must precede the page set-up below, since both pages read their entries from here.
    list->chapters_ = UserInfo::getInstance().getStageInfo();
    list->enableTouch();
    if (UserInfo::getInstance().getStageTag() == kOpenOnSubStages) {
        list->initSubUI(true);
    } else {
        list->initUI();
    }
    return list;
}

StageListScene& StageListScene::getInstance() {
    return *SharedStageList::getInstance().list;
}

bool StageListScene::onTouchBegan(const Touch& touch) {
    const auto isHit = [&](const Node* sprite) {
        return sprite != nullptr && sprite->containsWorldPoint(touch.location);
    };
    // While a sprite bounces the touch is still claimed but starts nothing.
    if (pressLock_) return true;
    // The sub-stage page has no chapter sprites, so this loop does nothing there; its rows report
    // through the table's tapped callback instead.
    for (std::size_t i = 0; i < chapterSprites_.size(); ++i) {
        if (!isHit(chapterSprites_[i].get()) || chapters_[i]->getStageFlag() == StageFlag::Locked) continue;
        // Stored before the bounce because initSubUI(false) reads it once the bounce is over.
        chapter_ = static_cast<int>(i) + 1;
        jellyBtn(*chapterSprites_[i]);
    }
    // The story button exists on the chapter page only; isHit takes the null lookup as a miss.
    for (const int tag : {kBackTag, kStoryTag}) {
        if (isHit(childByTag(tag))) jellyBtn(*childByTag(tag));
    }
    return true;
}

void StageListScene::onExit() {
    TouchDispatcher::get().removeAllHandlers();
    Layer::onExit();
}

// Common start of both pages. It has to run before anything is added, as it removes every child.
void StageListScene::clearPage(Page next, float backdropY) {
    removeAllChildren();
    // The old top bar took every touch handler with it, this screen's too.
    setTouchEnabled(true);
    // Otherwise the removed sprites would stay alive here and onTouchBegan would go on testing
    // them.
    chapterSprites_.clear();
    page_ = next;
    addChild(makeRef<TopbarLayer>(), 3);
    addSprite(*this, "ui_share_img/bg.png", {.at = {360, backdropY}});
    addSprite(*this, "ui_share_img/bg_House.png", {.at = {360, 145}, .z = 1});
}

void StageListScene::initUI() {
    clearPage(Page::Chapters, 640);
    // With no chapter chosen, subStages falls back to its empty list.
    chapter_ = 0;
    subStage_ = 0;
    UserInfo::getInstance().setStageNo(0);
    addSprite(*this, picture("stage_box"), {.at = kScreenCenter - Vec2{0, 90}, .z = 1});
    // Chapters beyond the five places are not shown. Adding them in order keeps chapterSprites_[i]
    // matched to chapters_[i].
    for (std::size_t i = 0; i < std::min(chapters_.size(), kChapterPlaces.size()); ++i) {
        addChapter(*chapters_[i], kChapterPlaces[i]);
    }
    addLocalizedSprite(*this, "stage_story.png", kFolder, {.at = {500, 315}, .z = 1, .tag = kStoryTag});
    addLocalizedSprite(*this, "stage_back.png", kFolder, {.at = {500, 175}, .z = 1, .tag = kBackTag});
}

// A locked chapter shows the common lock picture; otherwise the number picks the cover, so chapter
// 3 uses stage_ch_3.png. The sprite gets no tag, which sends its press to the default branch of
// menuCallback.
void StageListScene::addChapter(const ArcadeStageContent& chapter, Vec2 at) {
    const StageFlag flag = chapter.getStageFlag();
    const std::string cover = fmt::format("stage_ch_{}.png", chapter.getStageNumber());
    Sprite& sprite = flag == StageFlag::Locked ? addSprite(*this, picture("stage_lock"), {.at = at, .z = 2})
                                               : addLocalizedSprite(*this, cover, kFolder, {.at = at, .z = 2});
    if (flag == StageFlag::New) addSprite(sprite, picture("stage_new"), {.at = {170, 240}});
    if (flag == StageFlag::Cleared) setStageStar(sprite, chapter.getStarCount());
    chapterSprites_.emplace_back(&sprite);
}

void StageListScene::initSubUI(bool restored) {
    clearPage(Page::SubStages, 630);
    UserInfo& player = UserInfo::getInstance();
    // Coming back from a fight, the chapter is taken from the record, as this layer is new and its
    // own is 0. The tag is reset at once, so the next create opens the chapter page unless the tag
    // is set again.
    if (restored) {
        chapter_ = player.getStageNo();
        player.setStageTag(kOpenOnChapters);
    }
    player.setStageNo(restored ? 0 : chapter_);

    addSprite(*this, picture("substage_panel"), {.at = kScreenCenter - Vec2{0, 50}, .z = 1});
    addLabel(*this, fmt::format("Chapter {}", chapter_), {.at = {110, 920}, .anchor = anchor::kLeft, .z = 2});
    // Keeps the key within TEXT_CHAPTER1 to TEXT_CHAPTER5: chapter 0 takes the first, chapter 7
    // the fifth.
    const std::string nameKey = fmt::format("TEXT_CHAPTER{}", std::clamp<int>(chapter_, 1, kChapterPlaces.size()));
    addLabel(*this, LocalizedString(nameKey, nameKey), {.at = {360, 880}, .z = 2, .size = 40, .fitWidth = 520});

    // The callbacks capture this layer and look up the entries through chapter_ when called, so
    // chapter_ must be settled before reloadData.
    const TableSource source{.count = [this] { return static_cast<int>(subStages().size()); },
                             .cellSize = [](int) { return Size(565, 117); },
                             .fill = [this](TableCell& cell, int index) { fillSubStageCell(cell, index); },
                             .tapped = [this](TableCell& cell) { subStageTouched(cell); }};
    const auto table = makeRef<TableView>(Size{600, 614}, source, ScrollDirection::Vertical, FillOrder::BottomUp);
    addNode(*this, table, {.at = {60, 198}, .z = 2}).reloadData();
    addSprite(*this, "ui_share_img/backBtn.png", {.at = {365, 70}, .z = 2, .tag = kBackTag});
}

// Adds the decorations of all states and shows those that fit the entry's flag. The index counts
// from 0 and the title from 1, so index 2 of chapter 1 is titled "1-3".
void StageListScene::fillSubStageCell(TableCell& cell, int index) const {
    const ArcadeStageContent& entry = *subStages()[index];
    const StageFlag flag = entry.getStageFlag();
    const bool locked = flag == StageFlag::Locked;
    Sprite& plate =
        addSprite(cell, picture(locked ? "substage_locked" : "substage"), {.at = {300, 45}, .tag = kPlateTag});
    addSprite(plate, picture("chain"), {.at = {280, 60}, .tag = 105, .visible = locked});
    addSprite(plate, picture("lock"), {.at = {290, 40}, .tag = 106, .visible = locked});
    addSprite(plate, picture("stage_new"), {.at = {460, 40}, .tag = 201, .visible = flag == StageFlag::New});
    // The picture is named even when hidden, so a count of 0 is raised to 1 and one above 3
    // lowered to 3.
    addSprite(plate, picture(fmt::format("star_0{}", std::clamp(entry.getStarCount(), 1, 3))),
              {.at = {460, 45}, .tag = 401, .visible = flag == StageFlag::Cleared});
    setStageText(plate, chapter_, index + 1);
}

// Remembers the choice for startGame, then bounces the plate that fillSubStageCell put in the
// cell. The plate's tag differs from the back button's, which is how subMenuCallback tells them
// apart.
void StageListScene::subStageTouched(TableCell& cell) {
    if (pressLock_ || subStages()[cell.index()]->getStageFlag() == StageFlag::Locked) return;
    subStage_ = cell.index() + 1;
    jellyBtn(*cell.childByTag(kPlateTag));
}

// Chapters count from 1, the vector from 0. The empty list is static because a reference to it is
// returned, and it gives the table zero rows.
const ArcadeStageContent::List& StageListScene::subStages() const {
    static const ArcadeStageContent::List kNone;
    return chapter_ >= 1 && chapter_ <= std::ssize(chapters_) ? chapters_[chapter_ - 1]->getsubStageInfo() : kNone;
}

// Takes the lock for the length of the bounce. The tag is copied into the delayed call, which
// therefore never touches the sprite again.
void StageListScene::jellyBtn(Node& sprite) {
    pressLock_ = true;
    SoundManager::getInstance().playEffect("sounds/button.mp3");
    sprite.runAction(motion::jelly());
    // On the screen, not the sprite, whose cell may scroll away meanwhile.
    runAfter(kBounceSeconds, [this, tag = sprite.tag()] {
        // Released before the callback, so the page it opens can take presses.
        pressLock_ = false;
        // A lifted finger sets this flag and each finished bounce uses it up. If no touch has
        // ended since the last one, the press is dropped.
        if (!std::exchange(touchReady_, false)) return;
        page_ == Page::Chapters ? menuCallback(tag) : subMenuCallback(tag);
    });
}

void StageListScene::menuCallback(int tag) {
    switch (tag) {
        case kBackTag: backMenu(SCENE_MAIN); break;
        case kStoryTag: SceneManager::getInstance().changeScene(SCENE_INTRO, SCENE_INTRO_MOVIE); break;
        // Any other tag means a chapter sprite, whose number onTouchBegan has already stored.
        default: initSubUI(false);
    }
}

void StageListScene::subMenuCallback(int tag) {
    tag == kBackTag ? backMenu(SCENE_STAGE_LIST) : startGame(chapter_, subStage_);
}

// Going back to the chapters only rebuilds this layer; going to the main screen changes the scene.
void StageListScene::backMenu(SceneId to) {
    if (to == SCENE_MAIN) SceneManager::getInstance().changeScene(SCENE_STAGE_LIST, SCENE_MAIN);
    if (to == SCENE_STAGE_LIST) initUI();
}

// Without a table entry the player simply stays on the sub-stage page. The opponent is prepared
// before the scene changes, so it is in place when the fight opens.
void StageListScene::startGame(int chapter, int subStage) {
    const auto opponent = StageAiTable::find(chapter, subStage);
    if (!opponent) return;
    prepareComputerOpponent(opponent->avatar, opponent->aiLevel, kStoryLeague);
    SceneManager::getInstance().changeGameScene(this, SCENE_LOGIN, GameMode::Single, 0, kStoryStage, 0);
}
