#pragma once

#include <string>
#include <string_view>

#include "engine/base/Ref.h"

class Json;

/// A poster of the server's notice board.
class Notice : public engine::Object {
public:
    /// Advertises the first purchase of crosses, so it is shown only while that offer is open.
    static constexpr int kFirstPurchaseEvent = 10;

    explicit Notice(const Json& row);

    /// Whether it is to be shown today.
    bool isShowBoard() const { return show_; }
    /// Hides it for the rest of the day.
    void doNotShow();

    int getBoardSeq() const { return boardSeq_; }
    void setBoardSeq(int seq) { boardSeq_ = seq; }
    const std::string& getBoardTitle() const { return title_; }
    void setBoardTitle(std::string_view title) { title_ = title; }
    const std::string& getBoardContent() const { return content_; }
    /// The poster's address.
    const std::string& getBoardUrl() const { return boardUrl_; }
    void setBoardUrl(std::string_view url) { boardUrl_ = url; }
    /// Where a tap on the poster leads.
    int getEventType() const { return eventType_; }
    const std::string& getEventUrl() const { return eventUrl_; }
    int getOrder() const { return order_; }

private:
    std::string title_;
    std::string content_;
    std::string boardUrl_;
    int boardSeq_;
    std::string stampKey_;
    bool show_ = false;
    int eventType_;
    std::string eventUrl_;
    int order_;
};
