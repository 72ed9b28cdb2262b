#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/Node.h"

struct LeagueRankInfo;

/// The pieces that the rankings and the profile share.
namespace RankingParts {

/// The rank of the row that is only a line between the player's own row and the rest.
inline constexpr int kSeparatorRank = -1;
inline constexpr int kCloseTag = 5;
inline constexpr engine::Size kCellSize{720, 108};
inline constexpr std::string_view kRowPicture = "ui_contest_popup/rank_content_bg.png";
inline constexpr engine::Rect kRowMiddle{17, 66, 68, 11};
inline constexpr std::string_view kTrophyPicture = "ui_contest_popup/league_ranking_trophy_icon.png";

/// The dim, the top and bottom frames and the close button of a popup that fills the screen.
void addScreenFrame(engine::Node& popup, float dimSeconds, float bottomFrameTop, std::function<void()> onClose);
/// The close button alone, at the foot of the screen.
void addFootCloseButton(engine::Node& popup, std::function<void()> onClose);
/// The small icon of the league that holds these points.
std::string leagueIconFor(int points);
/// Both are placed by the middle of their left edge. A change of 0 adds nothing.
engine::Node& addRankBox(engine::Node& parent, engine::Vec2 at, int rank);
void addChangeBox(engine::Node& parent, engine::Vec2 at, int change);

/// Gives an empty cell its two faces: the layer for a row's content, and the separator's line.
void makeCommonRankContent(engine::Node& cell);
/// Draws the head, name and rank afresh, and gives the layer that holds them; null for the separator.
engine::Node* updateCommonRankContent(engine::Node& cell, int userSeq, std::string_view name, int itemSeq, int rank,
                                      int change);
void makeLeagueRankingContent(engine::Node& cell, const LeagueRankInfo& row);
void updateLeagueRankingContent(engine::Node& cell, const LeagueRankInfo& row);

}  // namespace RankingParts
