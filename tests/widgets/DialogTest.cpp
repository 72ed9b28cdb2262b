/*
 * Checks windows and dialogs from their opening to the tap on their close button. A window tells
 * the screen it covers through touch notifications, which the first test observes, while a dialog
 * reports to its delegate, here the fixture itself. Both kinds come in over some time, so the
 * tests look once early and once after settling.
 */
#include "widgets/WidgetStage.h"
#include "widgets/dialog/CommonDialog.h"
#include "widgets/dialog/SlideInWindow.h"

using namespace engine;
using namespace testing;

namespace {

class DialogTest : public WidgetStage, public CommomDialogDelegate {
protected:
    using WidgetStage::onClickBackButton;
    // Would hide the base class's function of the same name, hence the using-declaration above it.
    void onClickBackButton(int number) override { note("closed", number); }
};

class MailWindow : public SlideInWindow {
public:
    MailWindow() : SlideInWindow({TouchStatusNotification::kMain}) {
        panel().addChild(CommonDialog::create(616, 912, 99, CommonDialogTitleStyle::Gold, "Mailbox", true));
        addWindowCloseButton({360, 191});
    }
};

TEST_F(DialogTest, AWindowCoversItsScreenUntilItsCloseButtonIsTapped) {
    constexpr int kWindowTag = 2222;
    TouchStatusNotification::observe(this, TouchStatusNotification::kMain, [this](TouchStatus status) {
        // Looks for the window at the moment of the notice, which records the order of the two
        // events.
        note(game_.stage().childByTag(kWindowTag) != nullptr ? "window" : "no window", static_cast<int>(status));
    });
    game_.stage().addChild(makeRef<MailWindow>(), 1, kWindowTag)->showAni();
    game_.stepSeconds(0.4);
    EXPECT_FALSE(game_.sees({.image = "close"}));
    settle("window");
    // The frame is centred, (720 - 616) / 2 = 52, and its top lies 99 below the screen's: 1280 -
    // 99 - 912 = 269.
    EXPECT_EQ(game_.waitFor({.image = "dialog_background"}).box, (Rect{52, 269, 616, 912}));

    game_.tap({.image = "close"});
    // Status 2 comes before the window has been added to the stage, and status 1 after it has been
    // taken off, so the screen gets its touches back last.
    EXPECT_THAT(events_, ElementsAre("no window 2", "no window 1"));
}

TEST_F(DialogTest, TheGetItemDialogDropsInAndReportsItsClosing) {
    game_.stage().addChild(CommonDialog::createSimpleGetItemDialog(GetItemKind::Heart, 5, this, true));
    // It starts out of sight, so no text counts as shown yet.
    EXPECT_THAT(game_.texts(), IsEmpty());
    settle("get_item");
    EXPECT_THAT(game_.texts(), IsSupersetOf({"+5 Heart", "You've get +5 Heart"}));
    EXPECT_EQ(game_.waitFor({.image = "get_item_heart"}).box.center(), (Vec2{360, 801}));

    game_.tap({.image = "close"});
    EXPECT_THAT(events_, ElementsAre("closed 0"));
    EXPECT_EQ(game_.findNode<CommonDialog>(), nullptr);
}

// All three are given a title, but the styles None and League don't draw theirs.
TEST_F(DialogTest, OnlyDialogsWithATitleLabelShowATitle) {
    game_.stage().addChild(CommonDialog::create(616, 400, 99, CommonDialogTitleStyle::None, "Hidden", false));
    game_.stage().addChild(CommonDialog::createShop(696, 754, 388, "Shop"));
    game_.stage().addChild(CommonDialog::create(500, 300, 800, CommonDialogTitleStyle::League, "Hidden", false));
    settle("shop_frame");
    EXPECT_THAT(game_.texts(), ElementsAre("Shop"));
}

}  // namespace
