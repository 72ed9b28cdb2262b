/*
 * Keeps friendships, passes challenges between friends and answers the poll through which a device
 * hears of them. A friendship is a pair of rows in the friend table, one as seen from each side,
 * and link writes both in one statement so that they agree. Challenges are left to the Challenges
 * class, which each handler creates anew over the request's database and its millisecond clock.
 * The handlers act for the signed-in player, except the poll, which finds its user through a push
 * id.
 */
#include "api/Routes.h"
#include "push/PushWire.h"
#include "rules/Accounts.h"
#include "rules/Challenges.h"
#include "rules/Friends.h"
#include "store/Players.h"

namespace server {
namespace {

constexpr int kMostSearchResults = 30;
constexpr int kAccept = 1;
constexpr int kDecline = 2;

// The status is the one userSeq sees, so the order of the numbers matters: where one side has
// Sent, the other has Received. Stranger is expressed by having no row.
FriendStatus statusBetween(Database& database, int userSeq, int otherSeq) {
    Statement row = database.query("SELECT status FROM friend WHERE user_seq = ? AND other_seq = ?", userSeq, otherSeq);
    return row.next() ? static_cast<FriendStatus>(row.integer(0)) : FriendStatus::Stranger;
}

void link(Database& database, int userSeq, FriendStatus status, int otherSeq, FriendStatus otherStatus) {
    // The numbered parameters let each player number serve twice. For players 5 and 9 with Sent
    // and Received, the rows are (5, 9, Sent) and (9, 5, Received). REPLACE overwrites the pair's
    // older rows through the table's unique key, so a change of status needs no separate update.
    database.run("REPLACE INTO friend VALUES (?1, ?3, ?2), (?3, ?1, ?4)", userSeq, status, otherSeq, otherStatus);
}

// Reads columns by position, so a query passed in must select number, name, wins, losses and
// status in this order.
Json friendList(Statement rows) {
    Json list = Json::array();
    while (rows.next()) {
        list.push({{"user_seq", rows.integer(0)},
                   {"name", rows.text(1)},
                   {"win", rows.integer(2)},
                   {"lose", rows.integer(3)},
                   {"friend_status", rows.integer(4)}});
    }
    return {{"friend_list", list}};
}

Json selectFriendList(Request& request, Player& player) {
    // The status is not filtered, so requests sent and received are listed beside the friends,
    // told apart by friend_status.
    return friendList(
        request.database.query("SELECT other_seq, name, win, lose, status FROM friend "
                               "JOIN player ON player.user_seq = other_seq WHERE friend.user_seq = ? ORDER BY name",
                               player.userSeq));
}

/// The shortest names come first, so an exact match is never cut off.
Json searchFriendList(Request& request, Player& player) {
    const std::string& keyword = request.form.text("keyword");
    // An empty keyword would be found in every name.
    require(!keyword.empty(), Status::BadRequest, "the keyword is empty");
    // The left join keeps players without a friend row, and coalesce reports them as Stranger.
    // instr takes the keyword literally, so % and _ are ordinary characters, unlike in LIKE.
    return friendList(request.database.query(
        "SELECT player.user_seq, name, win, lose, coalesce(status, ?2) FROM player "
        "LEFT JOIN friend ON friend.user_seq = ?1 AND other_seq = player.user_seq "
        "WHERE player.user_seq != ?1 AND instr(lower(name), lower(?3)) ORDER BY length(name), name LIMIT ?4",
        player.userSeq, FriendStatus::Stranger, keyword, kMostSearchResults));
}

Json applyFriend(Request& request, Player& player) {
    const int other = players::load(request.database, request.form.integer("friend_seq"), request.now).userSeq;
    require(other != player.userSeq, Status::BadRequest, "a player cannot befriend themselves");
    const FriendStatus status = statusBetween(request.database, player.userSeq, other);
    // If the request is already sent, or the two are friends, neither branch applies: nothing
    // changes and the reply is still a success.
    if (status == FriendStatus::Stranger) {
        // The caller's side becomes Sent and the other's Received, which is what acceptFriend
        // later looks for.
        link(request.database, player.userSeq, FriendStatus::Sent, other, FriendStatus::Received);
    } else if (status == FriendStatus::Received) {
        // Each has asked the other.
        link(request.database, player.userSeq, FriendStatus::Friend, other, FriendStatus::Friend);
    }
    return Json::object();
}

Json acceptFriend(Request& request, Player& player) {
    const int other = request.form.integer("friend_seq");
    const FriendStatus status = statusBetween(request.database, player.userSeq, other);
    // Friend is let through so that accepting twice succeeds; the second time writes the same rows
    // again. Sent is refused, or a player could accept their own request.
    require(status == FriendStatus::Received || status == FriendStatus::Friend, Status::NotAllowed,
            "that player has sent no request");
    link(request.database, player.userSeq, FriendStatus::Friend, other, FriendStatus::Friend);
    return Json::object();
}

Json deleteFriend(Request& request, Player& player) {
    // Removes both sides whatever their status, so the same call ends a friendship, turns down a
    // request or takes one back. If there is no row, it still succeeds.
    request.database.run(
        "DELETE FROM friend WHERE (user_seq = ?1 AND other_seq = ?2) OR (user_seq = ?2 AND other_seq = ?1)",
        player.userSeq, request.form.integer("friend_seq"));
    return Json::object();
}

Json challengeFriend(Request& request, Player& player) {
    const int other = request.form.integer("target_seq");
    require(statusBetween(request.database, player.userSeq, other) == FriendStatus::Friend, Status::NotAllowed,
            "only friends can be challenged");
    // Challenges counts in milliseconds, so it gets nowMs and not now, which is in seconds.
    return {{"fight_apply_seq", Challenges(request.database, request.nowMs).issue(player.userSeq, other)}};
}

Json describeNotices(const std::vector<Challenges::Notice>& notices) {
    return Json::array(notices, [](const Challenges::Notice& notice) -> Json {
        return {{"name", notice.name}, {"fight_apply_seq", notice.applySeq}};
    });
}

Json listChallenges(Request& request, Player& player) {
    Challenges challenges(request.database, request.nowMs);
    return {{"fight_apply_list", describeNotices(challenges.waitingFor(player.userSeq))}};
}

Json answerChallenge(Request& request, Player& player) {
    const int applySeq = request.form.integer("fight_apply_seq");
    Challenges challenges(request.database, request.nowMs);
    // The range admits just these two values, so the other branch means declined.
    if (request.form.integer("accept_yn", kAccept, kDecline) == kAccept) {
        challenges.accept(applySeq, player.userSeq);
    } else {
        challenges.cancel(applySeq, player.userSeq);
    }
    return Json::object();
}

/// A device listens from its start, so an id that nobody has registered yet is no fault: it just gets nothing.
Json pollPushes(Request& request) {
    const int userSeq = accounts::ownerOfPushId(request.database, request.form.text(push::kIdParameter));
    // 0 means that the id has no owner. The reply has the same two keys as a full one, with empty
    // lists, so the device can read both alike.
    if (userSeq == 0) return {{push::kInvitationsKey, Json::array()}, {push::kRejectionsKey, Json::array()}};
    Challenges challenges(request.database, request.nowMs);
    challenges.keepAlive(userSeq);
    return {{push::kInvitationsKey, describeNotices(challenges.takeInvitations(userSeq))},
            {push::kRejectionsKey, describeNotices(challenges.takeRejections(userSeq))}};
}

}  // namespace

void addFriendRoutes(Routes& routes) {
    routes.addForPlayer("/user/selectFriendList", selectFriendList);
    routes.addForPlayer("/user/searchFriendList", searchFriendList);
    routes.addForPlayer("/user/applyFriend", applyFriend);
    routes.addForPlayer("/user/okeyFriend", acceptFriend);
    routes.addForPlayer("/user/deleteFriend", deleteFriend);
    // This path sends a challenge to fight; the similar one under /user asks for friendship.
    routes.addForPlayer("/game/applyFriend", challengeFriend);
    routes.addForPlayer("/game/applyFriendList", listChallenges);
    routes.addForPlayer("/game/AcceptDecline", answerChallenge);
    // Added without a player, since the poll carries a push id and pollPushes takes no Player.
    routes.add(push::kPollPath, pollPushes);
}

}  // namespace server
