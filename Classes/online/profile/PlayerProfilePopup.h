#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/Layer.h"

class ApiReply;
class UserInfo;

class PlayerProfilePopupDelegate : public virtual engine::Tracked {
public:
    virtual void onClickPlayerProfilePopupBackButton(int index) = 0;
};

/// One player's league, equipment and record, over the whole screen. It only displays, and it claims no touch: the
/// opener keeps its own touches off until the delegate is told.
class PlayerProfilePopup : public engine::Layer {
public:
    using Player = std::shared_ptr<const UserInfo>;

    PlayerProfilePopup(Player user, int rank, int rankChange);
    static engine::Ref<PlayerProfilePopup> create(Player user, int rank, int rankChange) {
        return engine::makeRef<PlayerProfilePopup>(std::move(user), rank, rankChange);
    }

    /// The record of the player whom a good reply of "/user/selectTargetInfo" describes.
    static Player readPlayer(const ApiReply& reply, const std::string& nickname, int userSeq);
    /// Creates the popup, adds it to `opener` at z 1000 and shows it.
    static PlayerProfilePopup& open(engine::Node& opener, PlayerProfilePopupDelegate* delegate, Player user, int rank,
                                    int rankChange);

    void setPlayerProfilePopupDelegateDelegate(PlayerProfilePopupDelegate* delegate) { delegate_ = delegate; }
    const UserInfo& getUserInfo() const { return *viewedUser_; }
    void setUserInfo(Player user) { viewedUser_ = std::move(user); }
    void showAni();
    void close();
    /// Each gives its tab a fresh page. The popup has no buttons for these tabs, so the pages stay empty.
    void setTabRanking() { renewTabLayer(rankingTabLayer_); }
    void setTabFriendRanking() { renewTabLayer(friendRankingTabLayer_); }

private:
    void menuCallback(int tag);
    void renewTabLayer(engine::Ref<engine::Node>& layer);
    /// Each adds its band to the body with its top edge at `top`, and gives the band's bottom edge.
    float addCharacterBand(engine::Node& body, float top, int rank, int rankChange) const;
    float addPartsBand(engine::Node& body, float top) const;
    void addRecordBand(engine::Node& body, float top) const;
    void addLeagueBox(engine::Node& band, engine::Vec2 topLeft) const;
    void addStatsBox(engine::Node& band, engine::Vec2 topLeft) const;
    static void createUserInfoLayer(engine::Node& band, int line, const std::string& label, int value);

    Player viewedUser_;
    engine::Ref<engine::Node> rankingTabLayer_;
    engine::Ref<engine::Node> friendRankingTabLayer_;
    engine::Weak<PlayerProfilePopupDelegate> delegate_;
};
