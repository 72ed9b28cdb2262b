#pragma once

#include <array>
#include <ctime>
#include <string>

/// Who a player is. Most members carry the server's names.
struct IDInfo {
    int user_seq = 0;
    /// The platform's login id.
    std::string user_id;
    /// Never written to the disk or the log.
    std::string loginToken;
    /// The login platform, as decimal text.
    std::string user_type;
    std::string nick_name;
    /// Of the client: three numbers joined by dots.
    std::string version;
    bool is_facebock_login = false;
    std::string game_center_id;
    std::string country_code;
    std::string device_type;
    std::string device_id;
    std::string push_id;
    bool push_yn = false;
};

/// What a player has and has achieved.
struct UserGameInfo {
    static constexpr int kNormalFreeBox = 1;
    static constexpr int kSpecialFreeBox = 7;

    int heart = 0;
    /// Seconds to the next heart, counted from heartReadTime.
    int heart_time = 0;
    int gold = 0;
    /// Crosses.
    int cash = 0;
    std::time_t heartReadTime = 0;
    int ranking = 0;
    int ratingpoint = 0;
    /// 1 to 10.
    int league = 0;
    /// The room of the coming friend match.
    std::string roomname;
    int win = 0;
    int lose = 0;
    int draw = 0;
    /// The current win streak.
    int victory_val = 0;
    int winrate = 0;
    int max_victory_val = 0;
    int maxcombos = 0;
    int networkailevel = 0;
    int arcadeailevel = 0;
    int cleararcadestage = 0;
    int finish_cnt = 0;
    int nomalticket = 0;
    int rareticket = 0;
    int league_point = 0;
    /// The chest being filled, and the points gathered towards it.
    int box_type = 0;
    int achieve_point = 0;
    int max_league_point = 0;
    int freeBoxType = 0;
    /// The chest tutorial is still due.
    bool box_tutorial_yn = false;
    /// Seconds that the special free chest remains, and seconds to the next free chest, counted from boxReadTime.
    int free_box_delete_time = 0;
    int box_time = 0;
    std::time_t boxReadTime = 0;
    /// Contest prize money, and how much of it can still be paid out.
    int money = 0;
    int non_refunds_money = 0;
    std::string identificationCode;
    int tournament_gold = 0;
    int tournament_silver = 0;
    int tournament_bronze = 0;
    int tournament_max_ranking = 0;
    int wing_seq = 0;
    /// The total of real-money purchases.
    int charge_total = 0;
};

/// A fighter's values before equipment.
struct StatusInfo {
    float attack = 0;
    float defence = 0;
    float health = 0;
};

enum class RewardType { Gold = 0, Cross = 1, Heart = 2, NormalTicket = 3, RareTicket = 4, Part = 5 };

/// Counts by item type, 1 to 5.
struct UserItemInfo {
    std::array<int, 5> counts{};
};

struct FacebookInfo {
    std::string id;
    std::string name;
};

struct FriendInfo {
    std::string user_id;
    std::string nickname;
    std::string pictureUrl;
};

/// The Tencent channel's login.
struct TencentUserInfo {
    enum Text { OpenId, OpenKey, PayKey, Pf, PfKey, LoginKind };
    std::array<std::string, 8> texts;
};

/// The 360 channel's login.
struct Q360UserInfo {
    enum Text { OpenId = 0, UserName = 2 };
    std::array<std::string, 12> texts;
};
