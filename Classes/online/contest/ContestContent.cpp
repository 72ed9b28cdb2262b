/*
 * Supplies the drawing and request helpers that the contest screens have in common. Drawing
 * helpers add nodes to a parent given by the caller and keep no state of their own. Request
 * helpers build the parameters for the ranking call and turn its reply into a Contest, or into a
 * null reference after telling the player.
 */
#include "online/contest/ContestContent.h"

#include <fmt/core.h>

#include "core/player/UserInfo.h"
#include "online/league/RankingParts.h"
#include "widgets/layout/Layout.h"
#include "widgets/popup/CustomPopup.h"

using namespace engine;

namespace ContestContent {
namespace {

constexpr int kPrizeDigits = 6;

// The place of one figure in a ranking row, with separate tags for its box and for the value
// inside it.
struct FigurePlace {
    float x;
    int boxTag;
    int valueTag;
};

constexpr FigurePlace kPrizePlace{463, 10015, 10013};
constexpr FigurePlace kWinsPlace{613, 10016, 10014};

void addFigure(Node& row, const FigurePlace& place, const std::string& caption, const std::string& value) {
    Sprite& box = addSprite(row, "ui_contest_popup/contest_list_point_box.png",
                            {.at = {place.x, 56}, .z = 1, .tag = place.boxTag});
    // Both labels are children of the box, so they are centred on its width and placed in its
    // coordinates, not the row's.
    const float middle = box.width() / 2;
    addLabel(box, caption, {.at = {middle, 58}, .size = 20, .fitWidth = 124});
    addLabel(box, value, {.at = {middle, 26}, .tag = place.valueTag, .color = {238, 217, 13}, .fitWidth = 124});
}

}  // namespace

std::string titleOf(const Contest& contest) {
    return LocalizedFormat("TEXT_CONTEST_TITLE", "Rozo Rozi: %s", contest.getName());
}

std::string prizeText(int amount) {
    return fmt::format("¥ {}", amount);
}

void addBanner(Node& parent, const Contest& contest, const std::string& subtitle) {
    addSprite(parent, "ui_contest_popup/contest_popup_title.png", {.at = {360, 1280}, .anchor = anchor::kTop, .z = 2});
    addLabel(parent, titleOf(contest), {.at = {360, 1164}, .z = 7, .size = 48, .box = {360, 50}}).setShadow({2, -3});
    addLabel(parent, subtitle, {.at = {360, 1128}, .z = 7, .size = 24, .color = kCaptionYellow, .fitWidth = 300})
        .setShadow({2, -3});
}

void addPrizeDigits(Node& parent, const Contest& contest, Vec2 first, float pitch) {
    // Padding with zeros guarantees the six characters that the loop takes: 50000 becomes
    // "050000". A negative total is raised to 0 first, since a minus sign would take the place of
    // a digit.
    const std::string digits = fmt::format("{:06}", std::max(contest.getTotalCash(), 0));
    for (int i = 0; i < kPrizeDigits; ++i) {
        addDigits(
            parent, digits.substr(i, 1),
            {.at = first + Vec2{pitch * static_cast<float>(i), 0}, .anchor = anchor::kLeft, .z = 3, .scale = 1.5F},
            StringUtils::DigitStyle::Big);
    }
}

void makeContestRankingContent(Node& cell, const ContestRankInfo& row) {
    RankingParts::makeCommonRankContent(cell);
    // The common parts must exist before the row's data is filled in, so a new cell passes through
    // the same update as a reused one.
    updateContestRankingContent(cell, row);
}

void updateContestRankingContent(Node& cell, const ContestRankInfo& row) {
    Node* content = RankingParts::updateCommonRankContent(cell, row.user_seq, row.name, row.itemSeqs[0], row.rank, 0);
    // No content node means there is nothing to hang the figures on, so the row goes without prize
    // and wins.
    if (content == nullptr) return;
    addFigure(*content, kPrizePlace, LocalizedString("TEXT_CONTEST_PRICE", "Prize"), prizeText(row.present));
    addFigure(*content, kWinsPlace, LocalizedString("TEXT_CONTEST_WIN", "Wins"), std::to_string(row.tournament_win));
}

RequestParams paramsFor(int seq) {
    // Starts from the current contest's parameters to keep the app version, then replaces the view
    // type and adds the number.
    RequestParams params = paramsForCurrent();
    params["view_type"] = "3";
    params["tournament_seq"] = std::to_string(seq);
    return params;
}

RequestParams paramsForCurrent() {
    return {{"view_type", "2"}, {"app_version", UserInfo::getInstance().getUserIDInfo().version}};
}

Ref<Contest> readOrComplain(const ApiReply& reply) {
    // A successful reply can still lack a contest, and it is treated like a failed one. Callers
    // need only test the result for null, as the player has been told already.
    if (reply.ok() && reply.json().has("tournament")) return makeRef<Contest>(reply.json());
    CustomPopup::showNetworkError();
    return nullptr;
}

}  // namespace ContestContent
