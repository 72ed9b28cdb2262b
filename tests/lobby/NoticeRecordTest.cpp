/*
 * Checks that a notice hidden by the player stays away for that calendar day only, and that a
 * failed download leaves no picture behind. The clock is virtual, so days pass by setting it.
 */
#include <fmt/core.h>

#include "GameServer.h"
#include "engine/base/Clock.h"
#include "engine/io/KeyValueStore.h"
#include "lobby/notice/Notice.h"
#include "lobby/notice/NoticeImageFile.h"
#include "support/ModelTest.h"

using namespace engine;

namespace {

// The calendar counts months from 0 and years from 1900, so December 2026 becomes 11 and 126. With
// -1, mktime itself works out daylight saving time.
void setLocalTime(int year, int month, int day, int hour) {
    std::tm calendar{.tm_hour = hour, .tm_mday = day, .tm_mon = month - 1, .tm_year = year - 1900, .tm_isdst = -1};
    Clock::get().makeVirtual(std::mktime(&calendar));
}

// A new object on each call, so a hidden notice can only be remembered through the store.
Ref<Notice> notice(int boardSeq, std::string_view url = "") {
    return makeRef<Notice>(json(fmt::format(R"({{"board_seq": {}, "board_url": "{}"}})", boardSeq, url)));
}

}  // namespace

using NoticeRecord = ModelTest;

TEST_F(NoticeRecord, AHiddenNoticeReturnsWithTheNextCalendarDay) {
    setLocalTime(2026, 12, 31, 9);
    notice(3)->doNotShow();
    setLocalTime(2026, 12, 31, 23);
    EXPECT_FALSE(notice(3)->isShowBoard());
    EXPECT_TRUE(notice(4)->isShowBoard());
    // Just an hour after the last check, but in a new day, month and year.
    setLocalTime(2027, 1, 1, 0);
    EXPECT_TRUE(notice(3)->isShowBoard());
    EXPECT_EQ(KeyValueStore::get().getString("notice_key_3", "none"), "");

    setLocalTime(2027, 2, 10, 9);
    notice(3)->doNotShow();
    // The day of the month is now smaller, 5 after 10, yet the date is later.
    setLocalTime(2027, 3, 5, 9);
    EXPECT_TRUE(notice(3)->isShowBoard());

    KeyValueStore::get().setString("notice_key_3", "rubbish");
    EXPECT_TRUE(notice(3)->isShowBoard());
    EXPECT_FALSE(notice(0)->isShowBoard());
}

TEST_F(NoticeRecord, AFailedDownloadLeavesNoFile) {
    // Two kinds of failure: a path with nothing behind it, and a reply that is not a picture.
    const auto gone = notice(3, game.server().baseUrl() + "/no/such/poster.jpg");
    const auto notAPicture = notice(4, game.server().baseUrl() + std::string(api::kShopGetShopList.path));
    tables().setNotices({gone, notAPicture});
    game.step(2);
    EXPECT_THAT(game.log().lines, testing::IsSupersetOf({"response failed", "notice_img_4.jpg is not a picture"}));
    EXPECT_FALSE(NoticeImageFile::exists(*gone));
    EXPECT_FALSE(NoticeImageFile::exists(*notAPicture));
}
