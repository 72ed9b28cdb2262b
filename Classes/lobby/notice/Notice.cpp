/*
 * Reads a notice from its JSON row and ties its visibility to a stamp named after its number.
 */
#include "lobby/notice/Notice.h"

#include "core/json/Json.h"
#include "lobby/notice/DoNotShowStamp.h"

Notice::Notice(const Json& row)
    : title_(row.getString("board_title")),
      content_(row.getString("board_content")),
      boardUrl_(row.getString("board_url")),
      boardSeq_(row.getInt("board_seq")),
      eventType_(row.getInt("event_type")),
      eventUrl_(row.getString("event_url")),
      order_(row.getInt("is_order")) {
    // Without a positive number there is no stamp key: the notice stays hidden, and doNotShow does
    // nothing.
    if (boardSeq_ < 1) return;
    stampKey_ = "notice_key_" + std::to_string(boardSeq_);
    show_ = !DoNotShowStamp::isHiddenToday(stampKey_);
}

void Notice::doNotShow() {
    if (stampKey_.empty()) return;
    DoNotShowStamp::hideForToday(stampKey_);
    show_ = false;
}
