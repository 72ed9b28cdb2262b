#pragma once

#include <string_view>
#include <vector>

#include "core/net/ServerRequest.h"
#include "engine/scene/Layer.h"
#include "online/social/RankingContent.h"

struct FriendInfo;

namespace engine {
class TableView;
}

/// The platform's friends, each with a picture and a heart to send. No screen shows it, and the server has no way to
/// deliver a heart: pressing one only locks the list.
class FriendRankingList : public engine::Layer, public IHttpRequestListener {
public:
    using Rows = std::vector<engine::Ref<RankingContent>>;

    static FriendRankingList& getInstance();

    /// Lists the friends from top to bottom.
    void friendSetting(const std::vector<FriendInfo>& friends);
    /// Lists seven sample rows instead.
    void basicUiSetting();
    /// From the bottom up.
    const Rows& rows() const { return rows_; }

    /// Pictures fill the rows from the top in the order in which they come; any beyond the last row is dropped.
    void setProfileImg(const engine::Ref<engine::Texture>& texture);
    /// A downloaded picture.
    void httpRequestListener(const ApiReply& reply) override;

    /// Marks the heart that was pressed last as sent at the time `value`.
    void sendHeartCell(int value);
    /// Lets the friend be sent a heart again.
    void chargingHeartCell(std::string_view userId);
    void clearTouch() { touchEnabled_ = true; }

    void onExit() override;

private:
    void showRows(Rows rows, engine::Vec2 at);
    void fillCell(engine::Node& cell, int index);
    void SelectCallback(const engine::Ref<RankingContent>& row);
    void storeHeart(RankingContent& row, int value);

    Rows rows_;
    engine::TableView* table_ = nullptr;
    engine::Weak<RankingContent> pressedRow_;
    int nextPictureRow_ = 0;
    bool touchEnabled_ = true;
};
