/*
 * Shows two contests taken from the contest table; no handler here enters a player or records a
 * result. Names, standings and prizes come from that table, the players' looks from the database
 * and the dates from the week's clock, so the dates move on each week while the standings stay as
 * the table has them. Both handlers build their rows with describeStandings and give every caller
 * the same answer.
 */
#include "api/Routes.h"
#include "rules/Inventory.h"
#include "store/Players.h"

#include <fmt/chrono.h>

namespace server {
namespace {

// The contests are an exhibition among the made-up players: last week's is over and this week's is running.
constexpr int kLastContest = 1;
constexpr int kCurrentContest = 2;
// The highest view type accepted, and the one that makes the handler read tournament_seq.
constexpr int kViewByNumber = 3;

// Formats in UTC whatever the machine's time zone; time 0 gives 1970-01-01 00:00:00.
std::string dateText(Time time) {
    return fmt::format("{:%Y-%m-%d %H:%M:%S}", fmt::gmtime(static_cast<std::time_t>(time)));
}

// Contest numbers start at 1 and the table's rounds at 0, so contest 2 is element 1. The number
// must be checked before it gets here.
const Json& roundOf(const Request& request, int contestSeq) {
    return request.tables.contest["rounds"].elements().at(static_cast<std::size_t>(contestSeq - 1));
}

// Both ends of a band belong to it: min_rank 2 and max_rank 3 cover ranks 2 and 3. The first band
// that fits decides, and a rank outside them all earns 0.
int prizeFor(const Request& request, int rank) {
    for (const Json& band : request.tables.contest["rewards"].elements()) {
        if (rank >= band["min_rank"].asInt() && rank <= band["max_rank"].asInt()) return band["present"].asInt();
    }
    return 0;
}

Json describeStandings(Request& request, int contestSeq) {
    Json rows = Json::array();
    for (const Json& standing : roundOf(request, contestSeq)["standings"].elements()) {
        const std::optional<int> userSeq = players::numberOf(request.database, standing["name"].asText());
        // A name without an account is passed over instead of failing the whole list.
        if (!userSeq) continue;
        const Player player = players::load(request.database, *userSeq, request.now);
        // Counted from the rows already written, so a skipped name leaves no gap: if the second of
        // three is missing, the third gets rank 2 and its prize. The table must list the standings
        // best first, as nothing is sorted here.
        const int rank = static_cast<int>(rows.elements().size()) + 1;
        rows.push({{"user_seq", player.userSeq},
                   {"name", player.name},
                   {"rank", rank},
                   {"tournament_win", standing["wins"]},
                   {"present", prizeFor(request, rank)},
                   {"item_seq", inventory::wornIn(player, Slot::Head)},
                   {"item_seqs", Json::array(inventory::worn(player))},
                   {"wing_seq", player.wingSeq},
                   {"skin_seq", player.skinSeq}});
    }
    return rows;
}

Json selectTournamentRanking(Request& request, Player&) {
    const bool byNumber = request.form.integer("view_type", 1, kViewByNumber) == kViewByNumber;
    const int contestSeq = byNumber ? request.form.integer("tournament_seq") : kCurrentContest;
    // tournament_seq comes straight from the form, and roundOf below relies on this check.
    require(contestSeq == kLastContest || contestSeq == kCurrentContest, Status::NoContest, "no such contest");

    const Json& table = request.tables.contest;
    const bool running = contestSeq == kCurrentContest;
    // The end is the next turn of the week, or for the last contest the turn before it. With 100
    // seconds left, the running one ends at now + 100 and the last one a week earlier. The end
    // itself is excluded, so end_date shows the second before it, and the next contest starts
    // right after.
    const Time end = request.now + kWeek.secondsLeftAt(request.now) - (running ? 0 : kWeek.seconds);
    Json contest{{"tournament_seq", contestSeq},
                 {"tournament_name", roundOf(request, contestSeq)["name"]},
                 {"tournament_content", table["rules"]},
                 {"tournament_total_price", std::to_string(table["total_prize"].asInt())},
                 {"start_date", dateText(end - kWeek.seconds)},
                 {"end_date", dateText(end - 1)},
                 {"is_popup", running}};
    if (running) {
        // Each contest names its neighbour, so the game can page between them. end_date2 is a
        // count of seconds left, not a date.
        contest.set("before_tournament_seq", kLastContest).set("end_date2", kWeek.secondsLeftAt(request.now));
    } else {
        contest.set("after_tournament_seq", kCurrentContest);
    }
    return {{"tournament", contest},
            {"rewards", table["rewards"]},
            {"all_rank", describeStandings(request, contestSeq)},
            {"is_finish", !running}};
}

Json selectCheckTournament(Request& request, Player&) {
    return {{"basic_info",
             {{"tournament_seq", kLastContest},
              {"tournament_name", roundOf(request, kLastContest)["name"]},
              {"tournament_win", 0}}},
            {"all_info", describeStandings(request, kLastContest)}};
}

}  // namespace

void addContestRoutes(Routes& routes) {
    routes.addForPlayer("/user/selectTournamentRanking", selectTournamentRanking);
    routes.addForPlayer("/user/selectCheckTournament", selectCheckTournament);
}

}  // namespace server
