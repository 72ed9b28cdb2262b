#pragma once

#include <string>

#include "core/net/ServerRequest.h"
#include "engine/scene/Node.h"
#include "online/contest/Contest.h"

/// The pieces that the contest's popups share.
namespace ContestContent {

inline constexpr engine::Color kHeadingGreen{26, 204, 71};
inline constexpr engine::Color kCaptionYellow{250, 224, 10};
inline constexpr engine::Color kPrizeYellow{253, 215, 10};
inline constexpr engine::Color kPanelBlue{19, 23, 37};

std::string titleOf(const Contest& contest);
std::string prizeText(int amount);
/// The banner at the top of the screen, with the contest's title and a line under it.
void addBanner(engine::Node& parent, const Contest& contest, const std::string& subtitle);
/// The first six digits of the total prize, left to right from `first`.
void addPrizeDigits(engine::Node& parent, const Contest& contest, engine::Vec2 first, float pitch);

void makeContestRankingContent(engine::Node& cell, const ContestRankInfo& row);
void updateContestRankingContent(engine::Node& cell, const ContestRankInfo& row);

/// The parameters of "/user/selectTournamentRanking": for the contest of that number, or for the current one.
RequestParams paramsFor(int seq);
RequestParams paramsForCurrent();
/// The contest of a reply. Without one, the network notice is shown and the result is null.
engine::Ref<Contest> readOrComplain(const ApiReply& reply);

}  // namespace ContestContent
