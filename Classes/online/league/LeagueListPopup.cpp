/*
 * Fills the screen with a scrolling table of leagues, one cell each, opened at the given league.
 * The constructor builds the table and sets its scroll position, fillCell draws a league when the
 * table asks for its cell, and close tells the listener and removes the popup. The player's league
 * serves both for the first position and for the locks on the characters.
 */
#include "online/league/LeagueListPopup.h"

#include <fmt/core.h>

#include "core/player/UserInfo.h"
#include "core/scene/SceneManager.h"
#include "core/tables/SystemData.h"
#include "engine/ui/TableView.h"
#include "widgets/layout/Layout.h"

using namespace engine;

namespace {

enum Tag { kCloseTag = 1001, kPointsTag = 2001, kBadgeTag = 2002, kIconsTag = 2003, kUnlockTag = 2004 };

constexpr int kPopupZ = 500;
constexpr Size kCellSize{720, 1035};
constexpr float kIconPitch = 120;
/// The list scrolls over a stage's scenery, which has to stay in the background.
constexpr Color kBackdropTint{96, 88, 130};

void addUnlockIcon(Node& icons, const AvatarParts& part, Vec2 at, bool locked) {
    addSprite(icons, "ui_zombieset_scene/inventory/char_bg.png", {.at = at});
    addSprite(icons, part.getFileNameIcon(), {.at = at});
    addSprite(icons, AvatarParts::getRankImagePath(part.getGrade()),
              {.at = at + Vec2{50, 52}, .anchor = anchor::kTopRight});
    addSprite(icons, "ui_zombieset_scene/inventory/char_lock.png", {.at = at, .visible = locked});
}

}  // namespace

LeagueListPopup::LeagueListPopup(int league, OnLeagueListCloseListener* listener)
    : league_(league), listener_(listener) {
    addSprite(*this, "ui_stage_scene/arcade_bg_4.jpg", {.at = kScreenCenter, .color = kBackdropTint});

    const SystemData::Leagues& leagues = SystemData::getInstance().getLeagueList();
    const int count = static_cast<int>(leagues.size());
    // Captures a copy of the leagues, so the cells do not depend on the list in SystemData staying
    // as it is.
    const auto fill = [this, leagues](TableCell& cell, int index) {
        // Cells count from 0 and leagues from 1; a number that is absent leaves its cell empty.
        if (const auto entry = leagues.find(index + 1); entry != leagues.end()) fillCell(cell, entry->second);
    };
    const TableSource source{
        .count = [count] { return count; }, .cellSize = [](int) { return kCellSize; }, .fill = fill};
    TableView& table = addNode(*this, makeRef<TableView>(kScreenSize, source));
    table.reloadData();
    // Comes after the reload, which would return the list to its start. With ten leagues, league 1
    // gives the screen's height minus 10350, and each further league adds 1035, one cell.
    table.setContentOffset({0, (league - count) * kCellSize.height + kScreenSize.height - kCellSize.height});

    addSprite(*this, "ui_league_list/league_list_fade_out.png", {.anchor = anchor::kBottomLeft, .z = 1});
    addCloseButton(*this, [this] { close(); }, {.at = {100, 100}, .z = 2, .tag = kCloseTag});
}

void LeagueListPopup::openLeagueListPopup(Node& layer, int league, OnLeagueListCloseListener* listener) {
    layer.addChild(makeRef<LeagueListPopup>(league, listener), kPopupZ);
    SceneManager::drawAnimaionSceneOpen(&layer);
}

void LeagueListPopup::fillCell(Node& cell, const League& league) const {
    addSprite(cell, League::getLeagueImagePath(league.getLeagueType()), {.at = {360, 562}, .tag = kBadgeTag});
    const Sprite& plate =
        addSprite(cell, "ui_league_list/league_list_point_bg.png", {.at = {360, 969}, .anchor = anchor::kTop});
    addLabel(cell, fmt::format("{}+", league.getAdvanceLeaguePoint()),
             {.at = {380, 969 - plate.height() / 2},
              .anchor = anchor::kLeft,
              .tag = kPointsTag,
              .size = 45,
              .color = {255, 232, 93}});
    addSprite(cell, "ui_league_list/league_list_line.png", {.at = {360, 16}, .anchor = anchor::kTop});
    if (league.getItemList().empty()) return;

    addLabel(cell, LocalizedString("TEXT_LEAGUE_LIST_UNLOCK", "Unlock Characters"),
             {.at = {360, 204}, .anchor = anchor::kBottom, .tag = kUnlockTag});
    // Collected first, because the row can be centred once the number of known parts is final;
    // items that findPart does not know take up no place.
    std::vector<const AvatarParts*> parts;
    for (const int itemSeq : league.getItemList()) {
        if (const AvatarParts* part = UserInfo::getInstance().findPart(itemSeq)) parts.push_back(part);
    }
    Node& icons = addGroup(cell, {.tag = kIconsTag});
    // Three icons stand at 240, 360 and 480, a single one at 360.
    Vec2 at{360 - (static_cast<float>(parts.size()) - 1) * kIconPitch / 2, 124};
    for (const AvatarParts* part : parts) {
        // A player in league 3 sees locks from league 4 on.
        addUnlockIcon(icons, *part, at, league_ < league.getLeagueType());
        at.x += kIconPitch;
    }
}

void LeagueListPopup::close() {
    // Told first, since removal may destroy this popup and its listener reference.
    if (listener_) listener_->onLeagueListClose();
    removeFromParent();
}
