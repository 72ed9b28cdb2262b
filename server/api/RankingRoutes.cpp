/*
 * Answers with the league rankings and with one player's profile. kRankRows is the common end of
 * two queries, and selectRanking puts a different definition of ranked before it: all players, or
 * the caller and their friends. Both lists are therefore numbered by the same rules, each within
 * its own group.
 */
#include "api/Routes.h"
#include "rules/Friends.h"
#include "rules/Inventory.h"
#include "store/Players.h"

namespace server {
namespace {

constexpr int kListedRanks = 50;

/// Ranks the players of the table "ranked", today and as yesterday ended, and gives those up to a rank (?3) and the
/// caller (?1). ?2 is today's number.
constexpr const char* kRankRows = R"sql(
    SELECT user_seq, name, league_point, rank, yesterday_rank,
           (SELECT min(item_seq) FROM part WHERE part.user_seq = listed.user_seq AND worn)
    FROM (SELECT user_seq, name, league_point,
                 row_number() OVER (ORDER BY league_point DESC, user_seq) AS rank,
                 row_number() OVER (ORDER BY iif(dawn_day = ?2, dawn_point, league_point) DESC, user_seq)
                     AS yesterday_rank
          FROM ranked) AS listed
    WHERE rank <= ?3 OR user_seq = ?1 ORDER BY rank)sql";

// A positive rank_change is a climb: from rank 7 yesterday to rank 4 today gives 3. item_seq is
// the lowest number among the parts worn.
Json describeRank(const Statement& row) {
    return {{"user_seq", row.integer(0)},       {"name", row.text(1)},
            {"league_point", row.integer(2)},   {"rank", row.integer(3)},
            {"yesterday_rank", row.integer(4)}, {"rank_change", row.integer(4) - row.integer(3)},
            {"item_seq", row.integer(5)}};
}

Json selectRanking(Request& request, Player& player) {
    // A player whose dawn_day equals this number is placed by dawn_point in yesterday's order;
    // anybody else is placed there by the present league_point. Equal points are settled by the
    // lower user_seq, so no two players share a rank.
    const int today = kDay.turnAt(request.now);
    Json reply = Json::object();

    Json everybody = Json::array();
    Statement row = request.database.query(std::string("WITH ranked AS (SELECT * FROM player)") + kRankRows,
                                           player.userSeq, today, kListedRanks);
    while (row.next()) {
        const Json rank = describeRank(row);
        // The query also returns the caller's row when it lies further down. A caller at rank 80
        // makes 51 rows, of which 50 are listed and the last goes to my_rank alone; a caller
        // within the limit appears in both.
        if (rank["rank"].asInt() <= kListedRanks) everybody.push(rank);
        if (rank["user_seq"].asInt() == player.userSeq) reply.set("my_rank", rank);
    }

    Json friends = Json::array();
    // Ranks start again at 1 within this group: the world's 10th and 400th become 1st and 2nd if
    // nobody else is in it. The status test leaves out requests not yet accepted. ?4 occurs in
    // this part alone, so the first query binds three values and this one four.
    row = request.database.query(std::string("WITH ranked AS (SELECT * FROM player WHERE user_seq = ?1 OR user_seq IN "
                                             "(SELECT other_seq FROM friend WHERE user_seq = ?1 AND status = ?4))") +
                                     kRankRows,
                                 player.userSeq, today, kListedRanks, FriendStatus::Friend);
    while (row.next()) friends.push(describeRank(row));
    // The friends' rows are not cut a second time, so a caller placed below kListedRanks among
    // friends still closes that list.
    return reply.set("all_rank", everybody).set("friend_rank", friends);
}

Json selectTargetInfo(Request& request, Player&) {
    // Loaded to be read: nothing in this handler changes or saves the target.
    const Player target = players::load(request.database, request.form.integer("target_seq"), request.now);
    // No contest is ever fought here, so nobody has prize money or medals.
    return {{"target",
             {{"league_seq", target.league},
              {"league_point", target.leaguePoint},
              {"max_league_point", target.maxLeaguePoint},
              {"max_victory_val", target.maxStreak},
              {"finish_cnt", target.finishCount},
              {"win", target.win},
              {"lose", target.lose},
              {"draw", target.draw},
              {"money", 0},
              {"tournament_gold", 0},
              {"tournament_silver", 0},
              {"tournament_bronze", 0},
              {"wing_seq", target.wingSeq},
              {"skin_seq", target.skinSeq},
              {"country_code", target.countryCode}}},
            {"target_item", inventory::describeOutfit(target)}};
}

}  // namespace

void addRankingRoutes(Routes& routes) {
    routes.addForPlayer("/user/selectRanking", selectRanking);
    routes.addForPlayer("/user/selectTargetInfo", selectTargetInfo);
}

}  // namespace server
