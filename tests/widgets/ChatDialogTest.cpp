/*
 * Checks that a chat dialog plays its script line by line, and that a touch guide lets touches
 * through its hole and nowhere else in its frame. The scripts are written to the writable folder
 * by the tests themselves. The fixture is the dialog's listener and turns its reports into entries
 * of events_, while tapsOnScreen_ counts the taps that get past the widgets to the screen below.
 */
#include "widgets/tutorial/ChatDialog.h"

#include <fmt/core.h>

#include "engine/io/Files.h"
#include "widgets/WidgetStage.h"

using namespace engine;
using namespace testing;

namespace {

class ChatDialogTest : public WidgetStage, public ChatDialog::OnChatEventListener {
protected:
    /// Scripts are looked for among the assets, so the name climbs out of those to a file of the test's own.
    static std::string script(const std::string& chats) {
        // The name depends on the length of the chats alone, so two scripts of equal length would
        // share a file. It is kept without its ending, because the dialog adds ".xml" itself.
        const auto file = Files::get().writableFolder() / fmt::format("script_{}", chats.size());
        EXPECT_TRUE(writeFile(file.string() + ".xml", "<script>" + chats + "</script>"));
        const auto scripts = Files::get().fullPath("data/script");
        return std::filesystem::relative(file, scripts).string();
    }

    static std::string chat(std::string_view speaker, std::string_view text, std::string_view picture = {}) {
        return fmt::format("<chat><character>{}</character><text>{}</text><image_path>{}</image_path></chat>", speaker,
                           text, picture);
    }

    void OnChatEvent(const std::string& /*scriptName*/, int lineIndex, bool isLast) override {
        note(isLast ? "last" : "line", lineIndex);
    }

    void next() { game_.tap(Vec2{578, 106}); }
};

TEST_F(ChatDialogTest, ReportsEachLineAndThenTheEnd) {
    const std::string lines = chat("USER", "TEXT_COMMON_NETWORK_ERROR", "ui_chest/chest_3_close.png") +
                              chat("TEXT_GOLD", "TEXT_COMMON_NO") + chat("USER", "TEXT_COMMON_YES");
    auto& dialog = *game_.stage().addChild(makeRef<ChatDialog>(script(lines), this));
    // Hung on the speaker's picture to show that whatever was added there goes when the next line
    // comes.
    addSprite(dialog.getImage(), "ui_game_scene/game_tutorial_arrow.png");
    settle("chat");
    EXPECT_EQ(game_.waitFor({.image = "chest_3"}).box, (Rect{110, 580, 500, 500}));
    EXPECT_TRUE(game_.sees({.image = "cha_hero"}));

    next();
    EXPECT_THAT(game_.texts(), ElementsAre("No"));
    for (const char* gone : {"chest_3", "cha_hero", "tutorial_arrow"})
        EXPECT_FALSE(game_.sees({.image = gone})) << gone;
    for (int tap = 0; tap < 3; ++tap) next();
    EXPECT_THAT(events_, ElementsAre("line 0", "line 1", "line 2", "last 2", "last 2"));

    events_.clear();
    dialog.endScript();
    next();
    // An ended dialog no longer takes the tap, so it reaches the screen. The same dialog can then
    // be given a new script.
    EXPECT_EQ(tapsOnScreen_, 1);
    dialog.startScript(script(chat("USER", "TEXT_BUY")), this);
    next();
    EXPECT_THAT(events_, ElementsAre("line 0", "last 0"));
}

// Not even a first line is reported, neither at the start nor at a tap.
TEST_F(ChatDialogTest, AMissingScriptSaysNothing) {
    expectedMissing_ = {"data/script/absent.xml"};
    game_.stage().addChild(makeRef<ChatDialog>("absent", this));
    next();
    EXPECT_THAT(events_, IsEmpty());
    EXPECT_THAT(game_.log().lines, Contains("fileOpen Fail - data/script/absent.xml"));
}

TEST_F(ChatDialogTest, AGuideFrameLetsOnlyTouchesInItsHoleThrough) {
    struct Case {
        Rect given;
        bool boardMode;
        Rect hole;
    };
    // On the screen the given y is the top edge: 1188 - 120 = 1068. On a board the given point is
    // the middle of the first cell, so the hole starts half of 102 to the left and below: 258 - 51
    // = 207 and 410 - 51 = 359.
    for (const Case& one : {Case{{428, 1188, 276, 120}, false, {428, 1068, 276, 120}},
                            Case{{258, 410, 204, 102}, true, {207, 359, 204, 102}}}) {
        int fenced = 0;
        tapsOnScreen_ = 0;
        Layer& guide = ChatDialog::setTouchGuide(
            one.given, game_.stage(), [&] { ++fenced; }, one.boardMode, 20, true);
        ChatDialog::createTouchGuidePoint(guide, one.hole.center());
        ChatDialog::createTouchGuideHand(guide, {one.given.x, one.given.y}, ChatDialog::HandMotion::Right);
        game_.stepSeconds(1);
        settle(one.boardMode ? "guide_board" : "guide_screen");

        const Rect hole = one.hole;
        const Vec2 middle = hole.center();
        // First four taps two points inside the edges, then four just outside. The screen's count
        // stays at 4 in the second round, and the fence's total of 4 shows that it heard none of
        // the inner taps.
        for (const float inwards : {2.0F, -2.0F}) {
            game_.tap(Vec2{hole.x + inwards, middle.y});
            game_.tap(Vec2{hole.maxX() - inwards, middle.y});
            game_.tap(Vec2{middle.x, hole.y + inwards});
            game_.tap(Vec2{middle.x, hole.maxY() - inwards});
            EXPECT_EQ(tapsOnScreen_, 4);
        }
        EXPECT_EQ(fenced, 4);
        EXPECT_EQ(screenTakesTaps(), one.boardMode) << "a board's frame ends where the board does";
        // The guide's callback refers to this turn's counter, so the guide has to go before the
        // turn ends.
        guide.removeFromParent();
    }
}

}  // namespace
