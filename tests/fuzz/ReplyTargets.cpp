// The game server's replies, from the text to the records and rows that the screens make of them.

#include "account/login/StartupReplies.h"
#include "base/Json.h"
#include "battle/result/ResultReport.h"
#include "core/app/AdReward.h"
#include "core/database/DatabaseManager.h"
#include "core/net/ApiReply.h"
#include "core/player/UserInfo.h"
#include "core/tables/SystemData.h"
#include "engine/io/HttpClient.h"
#include "fuzz/FuzzTarget.h"
#include "fuzz/OfflineGame.h"
#include "fuzz/ScriptedServer.h"
#include "lobby/attendance/Attendance.h"
#include "lobby/mail/MailContent.h"
#include "lobby/mission/MissionContent.h"
#include "lobby/mission/MissionRow.h"
#include "lobby/notice/Notice.h"
#include "online/MatchProfileMessage.h"
#include "online/contest/Contest.h"
#include "online/friends/FriendDataContent.h"
#include "online/league/LeagueRankingPopup.h"
#include "shop/ShopItem.h"
#include "shop/popup/ProductRows.h"
#include "shop/popup/VipProgress.h"
#include "widgets/reward/RewardBox.h"
#include "widgets/reward/WearItem.h"

using namespace engine;

namespace {

// Rows taken from each long list for one seed. The loop in slices steps by the same number, so
// neighbouring seeds overlap only where a list wraps round.
constexpr std::size_t kRowsInASeed = 2;
constexpr std::array kLongLists{"shop_list", "store_list",   "vip_shop_list",     "mission_list", "all_rank",
                                "ai_info",   "item_up_info", "item_ability_info", "league_info"};

/// One seed for each few rows of a reply's lists, since short inputs run faster and each change in them counts.
std::vector<std::string> slices(const std::string& reply) {
    // The loop's bound grows while it runs: longest starts at 1, which gives even a reply without
    // long lists one seed, and the first pass raises it to the longest list's length. Shorter
    // lists wrap round to keep rows in each seed. With lists of 5 and 3 rows there are three
    // seeds: the first list gives rows 0 1, 2 3 and 4 0, the second 0 1, 2 0 and 1 2.
    const server::Json whole = server::Json::parse(reply);
    std::vector<std::string> seeds;
    for (std::size_t first = 0, longest = 1; first < longest; first += kRowsInASeed) {
        server::Json slice = whole;
        for (const std::string_view list : kLongLists) {
            // An empty list stays as it is; it has no row to repeat, and the remainder below would
            // divide by zero.
            if (!whole.has(list) || whole[list].elements().empty()) continue;
            const auto& rows = whole[list].elements();
            longest = std::max(longest, rows.size());
            server::Json few = server::Json::array();
            for (std::size_t row = first; row < first + kRowsInASeed; ++row) few.push(rows[row % rows.size()]);
            slice.set(list, few);
        }
        seeds.push_back(slice.dump());
    }
    return seeds;
}

// Wraps the text as the body of a successful reply, so that the readers get it by way of
// ApiReply::json and not from a parser called directly.
Json bodyOf(std::string_view input) {
    return ApiReply({.succeeded = true, .code = 200, .body = std::string(input)}).json();
}

/// The tables and the player. An input is one object with the members of both replies.
class StartupTarget : public FuzzTarget {
public:
    // Gives a single seed. The parts table is first cut down to the parts that the player owns,
    // then the player's reply is merged in, and of the slices only the first is kept.
    std::vector<std::string> seeds() override {
        server::Json both = server::Json::parse(game_.systemReply().toText());
        server::Json starterParts = server::Json::array();
        // Keeps a part once for each owned entry with its item_seq, so the player in the seed
        // still finds every part that matched.
        for (const server::Json& part : both["item_info"].elements()) {
            for (const Json& owned : game_.userReply()["user_char_info"]) {
                if (owned.getInt("item_seq") == part["item_seq"].asInt()) starterParts.push(part);
            }
        }
        both.set("item_info", starterParts).merge(server::Json::parse(game_.userReply().toText()));
        return {slices(both.dump()).front()};
    }

    // Applies the tables before the player, then uses the player's values to look things up in
    // those tables. Nothing is compared: an input is a find when one of these calls crashes or
    // breaks a promise.
    void run(std::string_view input) override {
        const Json reply = bodyOf(input);
        // The database outlives a run, so it is reset first; otherwise rows from the last input
        // could decide what this one does.
        DatabaseManager::getInstance().resetDB();
        StartupReplies::applySystemData(reply);
        // The next start takes the tables from the database.
        StartupReplies::applySystemData({});
        // A player that was refused is not looked at any further.
        if (StartupReplies::applyUser(reply)) {
            UserInfo& player = UserInfo::getInstance();
            OfflineGame::examine(player.getAvatar());
            player.updateLeagueGrade();
            SystemData::getInstance().getAILevel(player.getArcadeAiLevel(2));
            UserInfo::getNetworkAiLevel(player.getUserGameInfo().league_point, 2);
            MatchProfileMessage::ofLocalPlayer();
        }
        game_.clearStage();
    }

private:
    OfflineGame game_;
};

/// Every other reply. Each reader gets each input, since they look for different members.
class RepliesTarget : public FuzzTarget {
public:
    // The tables are loaded once for all inputs, unlike in StartupTarget, where each input brings
    // its own.
    RepliesTarget() { game_.loadTables(); }

    // Plays the request scripts on a real set of endpoints and cuts the granted replies into
    // seeds, so these keep the shape that the server gives them.
    std::vector<std::string> seeds() override {
        ScriptedServer server;
        std::vector<std::string> seeds;
        for (const std::string& script : readSeeds("requests.txt")) {
            for (const auto& [path, reply] : server.play(script)) {
                // This reply gets no seed, as none of the readers in run hands its input to
                // StartupReplies.
                if (path == api::kUserSelectSystem.path) continue;
                const std::vector<std::string> parts = slices(reply);
                // Other replies give only their first slice. Taking begin() + 1 is sound because
                // slices returns at least one seed.
                const bool everyRow = path == api::kShopGetShopList.path;
                seeds.insert(seeds.end(), parts.begin(), everyRow ? parts.end() : parts.begin() + 1);
            }
        }
        return seeds;
    }

    // The readers share one UserInfo, so what an earlier one stores is there for the later ones.
    // Whatever must not reach the next input is either replaced by its reader at the start, as the
    // missions and the shop lists are, or put back at the end.
    void run(std::string_view input) override {
        const Json reply = bodyOf(input);
        // Only these change what the player owns, and renewing that takes longer than all the rest.
        const bool givesParts =
            reply.has("box") || reply.has("upgrade_item") || reply.has("wear_list") || reply["reward"].has("item_seq");
        readLobby(reply);
        readShop(reply);
        readRewards(reply);
        readResult(reply);
        readPeople(reply);
        readContest(reply);
        // The reset waits for the last reader, since each of them may still use the parts that the
        // reply gave.
        if (givesParts) game_.resetPlayer();
        game_.clearStage();
    }

private:
    static void readLobby(const Json& reply) {
        UserInfo& player = UserInfo::getInstance();
        // Not through applyBoard, which fetches each poster from whatever address the fuzzer has made up.
        for (const Json& row : reply["board_list"]) makeRef<Notice>(row);
        Attendance::ofReply(reply);
        for (const Json& post : reply["post_list"]) MailContent(post).getComment();
        // Drops the missions of the input before, so the rows filled below come from this reply
        // alone.
        player.setMissionContents({});
        player.updateMissions(reply);
        for (const auto& mission : player.getMissionContents()) MissionRow::fill(*makeRef<Node>(), *mission, {});
        // The list is fetched again after the rows are filled, and may be empty, in which case
        // there is no first mission to advance.
        if (const auto missions = player.getMissionContents(); !missions.empty()) {
            player.advanceMissions(reply, *missions.front());
        }
    }

    // Clears the catalogue, reads the reply into it and then asks each item for what a shop screen
    // would show. The answers are dropped, since only getting them is under test.
    static void readShop(const Json& reply) {
        UserInfo& player = UserInfo::getInstance();
        player.setShopItemInfo({});
        player.setVipRewardInfoList({});
        player.updateShopCatalogue(reply);
        player.getShowPackageType();
        // A reply without charge_total counts as 100, so the progress is worked out from something
        // other than zero.
        VipProgress::of(player.getVipRewardInfoList(), reply.getInt("charge_total", 100));
        for (const auto& item : player.getShopItemInfo()) {
            item->getName();
            item->getPayID();
            item->getDisCountPercent();
            item->getPackageItemsNameList();
            item->getLimitedItemSeqs();
            item->getRemainingSaleTime();
            const auto cell = makeRef<Node>();
            // Each kind of row has its own filler. An item that has a slot and is neither a
            // package nor a cross product gets no row here.
            if (item->getItemType() == ShopProductType::Package) {
                ProductRows::updateCellPackageShopUI(*cell, *item);
            } else if (item->getItemType() == ShopProductType::Cross) {
                ProductRows::updateCellFirstShopUI(*cell, *item, {});
            } else if (!item->hasSlot()) {
                ProductRows::updateCellMoneyShopUI(*cell, *item, {});
            }
        }
    }

    // Not static like the other readers, because the reward box needs the game's stage to open on.
    void readRewards(const Json& reply) {
        UserInfo& player = UserInfo::getInstance();
        player.applyRewardReply(reply);
        AdReward::collect(reply);
        equipWearList(reply);
        if (const Json item = reply["upgrade_item"]) AvatarParts::updateAvatarParts(item);
        if (const Json box = reply["box"]) {
            const auto chest = makeRef<RewardBox>(box);
            chest->openRewardBoxPopup(game_.stage());
            // Presses the back button once for each reward, so a box of three gets three presses.
            // The size is asked for anew on each pass, and an empty box gets none.
            for (std::size_t reward = 0; reward < chest->getRewardItemList().size(); ++reward) {
                chest->onClickBackButton(0);
            }
        }
        OfflineGame::examine(player.getAvatar());
    }

    // Reads every input both as a won first stage and as a won versus match, whichever of the two
    // it resembles.
    static void readResult(const Json& reply) {
        ResultReport::applyStageReply({.result = GameResult::Win, .stageNumber = 1}, reply);
        ResultReport::applyVersusReply(GameResult::Win, reply);
    }

    static void readPeople(const Json& reply) {
        LeagueRankingPopup::storeRanking(reply);
        for (const Json& row : reply["friend_list"]) makeRef<FriendDataContent>(row);
        // The other player's avatar is built straight from the items; missing members of
        // target_info fall back to getInt's default.
        if (const Json items = reply["target_item_info"]) {
            const Json target = reply["target_info"];
            OfflineGame::examine(
                Avatar::createFromItems(items, target.getInt("skin_seq"), target.getInt("wing_seq")).get());
        }
        if (reply.has("target")) {
            // A separate UserInfo takes the reply, so the local player that the other readers use
            // is not overwritten.
            UserInfo viewed;
            viewed.setUserInfo(reply, "Lee", 1);
            OfflineGame::examine(viewed.getAvatar());
        }
    }

    // The check is read from every reply, but a Contest is built only from one with a tournament.
    // Its texts are then made and dropped, the rank of each reward included.
    static void readContest(const Json& reply) {
        Contest::fromCheck(reply);
        if (!reply.has("tournament")) return;
        const auto contest = makeRef<Contest>(reply);
        contest->getIsFinish();
        contest->getPrintStartTime();
        contest->getPrintShortEndTime();
        contest->getPrintEndTimeSimple();
        for (const ContestReward& reward : contest->getRewardList()) Contest::getPrintRank(reward);
    }

    OfflineGame game_;
};

}  // namespace

std::unique_ptr<FuzzTarget> makeStartupTarget() {
    return std::make_unique<StartupTarget>();
}

std::unique_ptr<FuzzTarget> makeRepliesTarget() {
    return std::make_unique<RepliesTarget>();
}
