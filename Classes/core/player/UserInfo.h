#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/equipment/Avatar.h"
#include "core/player/Inventory.h"
#include "core/player/MissionList.h"
#include "core/player/PlayerRecords.h"
#include "core/player/RetryRecords.h"
#include "core/player/ShopCatalogue.h"
#include "core/tables/TableRecords.h"
#include "widgets/popup/CustomPopup.h"

class ArcadeStageContent;
class Contest;

namespace engine {
class Texture;
}

enum class PlayerKind { Real = 0, Computer = 2 };

/// Everything known of a player: the local one, the current opponent, or one whose profile is being viewed.
/// The inventory, the shop's lists, the missions and the retry records each have a base class of their own.
class UserInfo : public Inventory,
                 public ShopCatalogue,
                 public MissionList,
                 public RetryRecords,
                 public CustomPopupDelegate {
public:
    using Textures = std::map<std::string, engine::Ref<engine::Texture>, std::less<>>;

    /// The tutorial step from a sign-up until the equipment tutorial.
    static constexpr int kTutorialAfterSignUp = 1;
    static constexpr int kMinAiLevel = 1;
    static constexpr int kMaxAiLevel = 30;

    static UserInfo& getInstance();
    static UserInfo& getEnemyInstance();
    /// Both are made afresh on their next use. References to the old ones stay valid.
    static void removeInstance();
    /// Forgets the account and the cached tables, and returns to the boot scene.
    static void logout();

    void init(PlayerKind kind, IDInfo identity);
    void init(PlayerKind kind, IDInfo identity, engine::Ref<Avatar> avatar, UserGameInfo gameInfo, StatusInfo stats);
    void initAi(IDInfo identity, engine::Ref<Avatar> avatar, UserGameInfo gameInfo, StatusInfo stats, AiLevel aiLevel);
    /// What every player and computer opponent starts from.
    static constexpr StatusInfo loadStatusInfo() { return {.attack = 100, .defence = 50, .health = 4000}; }

    PlayerKind getFlag() const { return kind_; }
    IDInfo& getUserIDInfo() { return identity_; }
    const IDInfo& getUserIDInfo() const { return identity_; }
    void setUserIDInfo(IDInfo identity) { identity_ = std::move(identity); }
    int getUserSeq() const { return identity_.user_seq; }
    UserGameInfo& getUserGameInfo() { return game_; }
    const UserGameInfo& getUserGameInfo() const { return game_; }
    /// A promotion to a higher league is reported to the payment channel.
    void setUserGameInfo(UserGameInfo gameInfo);
    /// Null until the record is filled.
    Avatar* getAvatar() const { return avatar_.get(); }
    void setAvatar(engine::Ref<Avatar> avatar) { avatar_ = std::move(avatar); }
    StatusInfo& getUserStatusInfo() { return stats_; }
    const StatusInfo& getUserStatusInfo() const { return stats_; }
    const AiLevel& getUserAiLavel() const { return aiLevel_; }
    /// An opponent's skills, from its match profile.
    const std::vector<SkillInfo>& getUserSkillList() const { return skills_; }
    void setUserSkillList(std::vector<SkillInfo> skills) { skills_ = std::move(skills); }

    // Replies.

    /// What most replies that pay or charge carry: the totals in "reward", and "mission_complete".
    void applyRewardReply(const Json& reply);
    /// Takes the totals "gold", "cash" and "heart", each when it is there.
    void updateReward(const Json& reward);
    /// Fills the record from a profile reply's "target" and "target_item".
    void setUserInfo(const Json& reply, std::string_view nickname, int userSeq);
    /// The results, league, prizes and wing of a profile reply's "target".
    static UserGameInfo readProfileGameInfo(const Json& target);

    // Rules.

    bool checkHeart() const { return game_.heart >= 1; }
    /// Sets the league from the league points.
    void updateLeagueGrade();
    void updateGold(int amount, bool add) { game_.gold += add ? amount : -amount; }
    void updateCash(int amount, bool add) { game_.cash += add ? amount : -amount; }
    /// `base` moved by a random offset from 1 - spread to spread, within the levels that exist.
    static int getAiLevel(int base, int spread);
    static int getNetworkAiLevel(int leaguePoints, int spread);
    int getArcadeAiLevel(int spread) const { return getAiLevel(game_.arcadeailevel, spread); }
    void setArcadeAiLevel(int level) { game_.arcadeailevel = getAiLevel(level, 0); }
    void setNetworkAiLevel(int level) { game_.networkailevel = getAiLevel(level, 0); }
    static int getArcadeModeClearGold();
    static bool isOpenContest() { return false; }
    static RewardType parseRewardStringToInt(std::string_view code);
    static int parseLeagueTypeToServerLeagueType(int league) { return league; }
    static std::vector<std::string> getTokens(std::string_view text, std::string_view delimiters);

    // The copy in the key-value store.

    static void saveUserGameData(const UserGameInfo& record);
    static UserGameInfo loadUserGameInfo();
    void saveUserIDData() const;
    static IDInfo loadUserIDData();
    /// False when no player is stored.
    bool loadUserData();

    // What the screens leave for each other.

    int getTutorialStep() const { return tutorialStep_; }
    void setTutorialStep(int step) { tutorialStep_ = step; }
    bool getIsZombieSet() const { return zombieSet_; }
    void setIsZombieSet(bool justLeft) { zombieSet_ = justLeft; }
    const std::vector<engine::Ref<ArcadeStageContent>>& getStageInfo() const { return stages_; }
    /// Appends it.
    void setStageInfo(engine::Ref<ArcadeStageContent> stage) { stages_.push_back(std::move(stage)); }
    int getStageNo() const { return stageNo_; }
    void setStageNo(int number) { stageNo_ = number; }
    int getStageTag() const { return stageTag_; }
    void setStageTag(int tag) { stageTag_ = tag; }
    const std::optional<LeagueRankInfo>& getMyLeagueRank() const { return myLeagueRank_; }
    void setMyLeagueRank(std::optional<LeagueRankInfo> rank) { myLeagueRank_ = std::move(rank); }
    const std::vector<LeagueRankInfo>& getFriendRanks() const { return friendRanks_; }
    void setFriendRanks(std::vector<LeagueRankInfo> ranks) { friendRanks_ = std::move(ranks); }
    Contest* getCurrentContest() const { return contest_.get(); }
    void setCurrentContest(engine::Ref<Contest> contest) { contest_ = std::move(contest); }
    const std::vector<FriendInfo>& getFriendInfo() const { return friends_; }
    /// Appends it.
    void setFriendInfo(FriendInfo info) { friends_.push_back(std::move(info)); }

    /// Profile pictures by address. The first picture of an address stays.
    void setTexture2D(std::string_view address, engine::Ref<engine::Texture> texture);
    engine::Texture* getTexture2D(std::string_view address) const;
    const Textures& getTexture2D() const { return textures_; }

    const UserItemInfo& getUserItemInfo() const { return items_; }
    void setUserItemInfo(const UserItemInfo& items) { items_ = items; }
    int getUserItemCount(int type) const;
    void updateItemInfo(int type, int amount, bool add);

    // The platforms' own records.

    TencentUserInfo& getTencentUserInfo() { return tencent_; }
    void setTencentUserInfo(TencentUserInfo info) { tencent_ = std::move(info); }
    Q360UserInfo& get360UserInfo() { return q360_; }
    void set360UserInfo(Q360UserInfo info) { q360_ = std::move(info); }
    const FacebookInfo& getMyFacebookInfo() const { return facebook_; }
    void setMyFaceBookInfo(FacebookInfo info) { facebook_ = std::move(info); }
    const std::vector<FacebookInfo>& getFriendFacebookInfo() const { return facebookFriends_; }
    void setFriendFaceBookInfo(std::vector<FacebookInfo> friends) { facebookFriends_ = std::move(friends); }

    void onClickPositiveButton(CustomPopup* popup, int index) override;
    void onClickNegativeButton(CustomPopup* popup, int index) override;

private:
    PlayerKind kind_ = PlayerKind::Real;
    IDInfo identity_;
    UserGameInfo game_;
    engine::Ref<Avatar> avatar_;
    StatusInfo stats_;
    AiLevel aiLevel_;
    std::vector<SkillInfo> skills_;

    int tutorialStep_ = 0;
    bool zombieSet_ = false;
    std::vector<engine::Ref<ArcadeStageContent>> stages_;
    int stageNo_ = 0;
    int stageTag_ = 0;
    std::optional<LeagueRankInfo> myLeagueRank_;
    std::vector<LeagueRankInfo> friendRanks_;
    engine::Ref<Contest> contest_;
    std::vector<FriendInfo> friends_;
    Textures textures_;
    UserItemInfo items_;

    TencentUserInfo tencent_;
    Q360UserInfo q360_;
    FacebookInfo facebook_;
    std::vector<FacebookInfo> facebookFriends_;
};
