/*
 * Owns the shared records of the local player and the opponent, fills them from replies or for a
 * computer opponent, and holds the rules for leagues, AI levels, rewards and item counts. Every
 * full fill ends in the same init, which treats only the shared local record as able to be
 * promoted. Reward replies carry totals that overwrite the held values, after which completed
 * missions are announced. Logout retires both shared records before the boot scene starts, so code
 * that runs later must fetch the instance again.
 */
#include "core/player/UserInfo.h"

#include <cstdint>
#include <memory>
#include <utility>

#include "core/app/GameApp.h"
#include "core/database/DatabaseManager.h"
#include "core/java/JavaBridge.h"
#include "core/json/Json.h"
#include "core/player/StoreKeys.h"
#include "core/random/Random.h"
#include "core/scene/SceneManager.h"
#include "core/tables/SystemData.h"
#include "core/text/StringUtils.h"
#include "engine/base/Singleton.h"
#include "engine/io/KeyValueStore.h"
#include "engine/render/Texture.h"
#include "widgets/topbar/HeartRefill.h"

using namespace engine;

namespace {

/// The one popup whose yes and no this record answers.
constexpr int kOwnPopup = 1;

/// Holds the two shared records. Those from before a logout are kept, since screens that are still on the stack may
/// refer to them.
struct SharedPlayers : Singleton<SharedPlayers> {
    // Held by pointer so that a record can move to the retired list without changing its address.
    std::unique_ptr<UserInfo> local = std::make_unique<UserInfo>();
    std::unique_ptr<UserInfo> enemy = std::make_unique<UserInfo>();
    std::vector<std::unique_ptr<UserInfo>> retired;
};

struct AiStep {
    int fromPoints;
    int level;
};

// Must stay in ascending order of points, since getNetworkAiLevel takes the last step that is
// reached.
constexpr std::array kNetworkAiSteps{AiStep{500, 10}, AiStep{800, 13}, AiStep{1000, 16}, AiStep{1200, 20},
                                     AiStep{1500, 25}};
constexpr int kFirstNetworkAiLevel = 7;

bool isItemType(int type) {
    return type >= 1 && type <= std::ssize(UserItemInfo().counts);
}

}  // namespace

UserInfo& UserInfo::getInstance() {
    return *SharedPlayers::getInstance().local;
}

UserInfo& UserInfo::getEnemyInstance() {
    return *SharedPlayers::getInstance().enemy;
}

void UserInfo::removeInstance() {
    auto& players = SharedPlayers::getInstance();
    // The fresh record is in place at once, while the old one lives on in the retired list. A
    // reference taken earlier therefore stays usable but no longer shows the current player.
    players.retired.push_back(std::exchange(players.local, std::make_unique<UserInfo>()));
    players.retired.push_back(std::exchange(players.enemy, std::make_unique<UserInfo>()));
}

void UserInfo::logout() {
    JavaBridge::msgFunc(JavaCommandCode::Logout);
    KeyValueStore::get().setString(storeKey::kGuestId, "");
    KeyValueStore::get().setString(storeKey::kUserType, "");
    DatabaseManager::forgetTableVersions();
    DatabaseManager::getInstance().resetDB();
    // Comes before the change of scene, so that the boot scene finds empty records instead of
    // those of the account just left.
    removeInstance();
    SceneManager::getInstance().changeFirstScene();
}

void UserInfo::init(PlayerKind kind, IDInfo identity) {
    kind_ = kind;
    identity_ = std::move(identity);
}

void UserInfo::init(PlayerKind kind, IDInfo identity, Ref<Avatar> avatar, UserGameInfo gameInfo, StatusInfo stats) {
    // Only the local player can be promoted: a stronger opponent after a weaker one is no news for the channel.
    if (this == &getInstance()) {
        // Has to see the old league to notice a promotion, so game_ must not be overwritten before
        // this call.
        setUserGameInfo(std::move(gameInfo));
    } else {
        game_ = std::move(gameInfo);
    }
    init(kind, std::move(identity));
    avatar_ = std::move(avatar);
    stats_ = stats;
}

void UserInfo::initAi(IDInfo identity, Ref<Avatar> avatar, UserGameInfo gameInfo, StatusInfo stats, AiLevel aiLevel) {
    // The shared fill sets everything but the AI level, which only this path changes; a later fill
    // with a real player leaves the old level in place.
    init(PlayerKind::Computer, std::move(identity), std::move(avatar), std::move(gameInfo), stats);
    aiLevel_ = aiLevel;
}

void UserInfo::setUserGameInfo(UserGameInfo gameInfo) {
    // Compared before the assignment below destroys the old league. League 0 means not yet filled,
    // so going from 0 to 4 reports nothing, while going from 3 to 4 does.
    const bool promoted = game_.league > 0 && gameInfo.league > game_.league;
    game_ = std::move(gameInfo);
    if (promoted) GameApp::up360UserInfo("levelUp");
}

void UserInfo::applyRewardReply(const Json& reply) {
    updateReward(reply["reward"]);
    updateCompletedMissions(reply);
}

void UserInfo::updateReward(const Json& reward) {
    // These are new totals, not amounts to add: 500 gold held and 700 in the reply make 700.
    reward.read("gold", game_.gold);
    reward.read("cash", game_.cash);
    if (!reward.has("heart")) return;
    // The total holds the hearts that grew while no top bar was counting, as in a battle; they must not come again.
    refillHearts();
    reward.read("heart", game_.heart);
}

UserGameInfo UserInfo::readProfileGameInfo(const Json& target) {
    // Members not named here, such as gold and hearts, stay 0, so the result suits a viewed
    // profile and would wipe those values if given to the local player.
    return {.league = target.getInt("league_seq"),
            .win = target.getInt("win"),
            .lose = target.getInt("lose"),
            .draw = target.getInt("draw"),
            .max_victory_val = target.getInt("max_victory_val"),
            .finish_cnt = target.getInt("finish_cnt"),
            .league_point = target.getInt("league_point"),
            .max_league_point = target.getInt("max_league_point"),
            .money = target.getInt("money"),
            .non_refunds_money = target.getInt("non_refunds_money"),
            .tournament_gold = target.getInt("tournament_gold"),
            .tournament_silver = target.getInt("tournament_silver"),
            .tournament_bronze = target.getInt("tournament_bronze"),
            .tournament_max_ranking = target.getInt("tournament_max_ranking"),
            .wing_seq = target.getInt("wing_seq")};
}

void UserInfo::setUserInfo(const Json& reply, std::string_view nickname, int userSeq) {
    const Json target = reply["target"];
    const auto avatar =
        Avatar::createFromItems(reply["target_item"], target.getInt("skin_seq"), target.getInt("wing_seq"));
    // Goes through the full init, so every identity member not listed here, such as the login id,
    // is emptied.
    init(PlayerKind::Real,
         {.user_seq = userSeq, .nick_name = std::string(nickname), .country_code = target.getString("country_code")},
         avatar, readProfileGameInfo(target), loadStatusInfo());
}

void UserInfo::updateLeagueGrade() {
    const int league = SystemData::getInstance().parseLeagueSeqToLeaguePoint(game_.league_point);
    // A result of 0 keeps the present league. The direct write also bypasses setUserGameInfo, so a
    // rise found here is not reported as a promotion.
    if (league != 0) game_.league = league;
}

int UserInfo::getAiLevel(int base, int spread) {
    // The base may be a stored level from a reply, and so anything.
    std::int64_t level = base;
    // With a spread of 0 no random number is drawn, and the call only clamps; the two level
    // setters rely on this.
    if (spread != 0) {
        // The cast cuts towards zero. With spread 2, a random 0.1 gives 0.5 - 2 = -1.5 and so -1,
        // 0.5 gives 0.5 and so 0, and 0.9 gives 2.5 and so 2. Everything between -1 and 1 becomes
        // 0, which makes 0 twice as likely as a neighbouring offset.
        level += static_cast<int>(Random::unit() * static_cast<float>(2 * spread + 1) - static_cast<float>(spread));
    }
    return static_cast<int>(std::clamp<std::int64_t>(level, kMinAiLevel, kMaxAiLevel));
}

int UserInfo::getNetworkAiLevel(int leaguePoints, int spread) {
    int base = kFirstNetworkAiLevel;
    for (const AiStep& step : kNetworkAiSteps) {
        // No break, so a later step replaces an earlier one: 1100 points pass 500, 800 and 1000
        // and end at level 16, while 499 points keep level 7.
        if (leaguePoints >= step.fromPoints) base = step.level;
    }
    return getAiLevel(base, spread);
}

int UserInfo::getArcadeModeClearGold() {
    constexpr int kLeast = 400;
    constexpr int kRange = 200;
    return kLeast + Random::below(kRange);
}

RewardType UserInfo::parseRewardStringToInt(std::string_view code) {
    if (code == "G") return RewardType::Gold;
    if (code == "H") return RewardType::Heart;
    if (code == "NT") return RewardType::NormalTicket;
    if (code == "RT") return RewardType::RareTicket;
    // Any code not listed above counts as crosses, and no code leads to Part.
    return RewardType::Cross;
}

std::vector<std::string> UserInfo::getTokens(std::string_view text, std::string_view delimiters) {
    return StringUtils::tokenize(text, delimiters);
}

void UserInfo::setTexture2D(std::string_view address, Ref<Texture> texture) {
    // Does nothing when the address is already there, so a pointer from getTexture2D is not left
    // dangling by a second picture for that address.
    textures_.emplace(address, std::move(texture));
}

Texture* UserInfo::getTexture2D(std::string_view address) const {
    const auto found = textures_.find(address);
    return found == textures_.end() ? nullptr : found->second.get();
}

int UserInfo::getUserItemCount(int type) const {
    // Types count from 1 and the array from 0, so type 5 reads the last entry; 0 or 6 gives a
    // count of 0 instead of a read outside the array.
    return isItemType(type) ? items_.counts[type - 1] : 0;
}

void UserInfo::updateItemInfo(int type, int amount, bool add) {
    if (isItemType(type)) items_.counts[type - 1] += add ? amount : -amount;
}

void UserInfo::onClickPositiveButton(CustomPopup* popup, int index) {
    // Popups with another number are left open by this handler.
    if (index == kOwnPopup) popup->dismiss();
}

void UserInfo::onClickNegativeButton(CustomPopup* popup, int index) {
    if (index == kOwnPopup) popup->dismiss();
}
