/*
 * Drives tables, scroll views, menus and edit boxes through touches and keys, as a player would.
 * Touches act at once, while springing back needs frames, so tests step the engine wherever a view
 * has to settle. Callbacks leave notes whose order is compared at the end.
 */
#include "engine/Stage.h"
#include "engine/input/Keyboard.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Menu.h"
#include "engine/ui/TableView.h"

namespace engine {
namespace {

class ViewTest : public Stage {
protected:
    /// 300 high, standing at y 500, with rows of 100.
    TableView& addTable(int rows, FillOrder order = FillOrder::TopDown) {
        const TableSource source{
            .count = [rows] { return rows; },
            .cellSize = [](int) { return Size(200, 100); },
            .fill = [this](TableCell& cell, int) { cells_.insert(&cell); },
            .tapped = [this](TableCell& cell) { note(std::to_string(cell.index()))(); },
        };
        TableView& table =
            *scene_->addChild(makeRef<TableView>(Size{200, 300}, source, ScrollDirection::Vertical, order));
        table.setPosition({0, 500});
        table.reloadData();
        return table;
    }

    // Holds each cell object once however often it is filled, so its size tells how many were
    // needed.
    std::set<const TableCell*> cells_;
};

TEST_F(ViewTest, TableFillsFromEitherEndAndReportsTapsOnCells) {
    struct Case {
        int rows;
        FillOrder order;
        const char* topMiddleBottom;
    };
    for (const Case& each : {Case{9, FillOrder::TopDown, "0 1 2"}, Case{9, FillOrder::BottomUp, "2 1 0"},
                             Case{2, FillOrder::TopDown, "0 1"}, Case{0, FillOrder::TopDown, ""}}) {
        scene_->removeAllChildren();
        addTable(each.rows, each.order);
        // The table spans y 500 to 800, so the first and last taps miss it and the others hit its
        // top, middle and bottom rows. With two rows filled from the top, the bottom tap finds no
        // cell.
        for (const int y : {850, 750, 650, 550, 450}) {
            tap({100, y});
            step(30);
        }
        EXPECT_EQ(takeEvents(), each.topMiddleBottom);
    }
}

TEST_F(ViewTest, DragScrollsReusesCellsAndSpringsBack) {
    TableView& table = addTable(50);
    // The content is 5000 high in a view of 300, which leaves 4700 to scroll. Thirty drags of 200
    // ask for 6000, and no frame runs between them to pull the table back.
    for (int i = 0; i < 30; ++i) drag({100, 550}, {100, 750});
    EXPECT_GT(table.contentOffset().y, 0);
    step(60);
    // A sideways drag must neither scroll a vertical table nor count as a tap on the row where it
    // began.
    drag({20, 550}, {180, 550});
    EXPECT_EQ(table.contentOffset().y, 0);
    EXPECT_EQ(takeEvents(), "") << "a drag is not a tap";
    EXPECT_NE(table.cellAt(49), nullptr);
    // Three rows fill the view and a fourth shows while two are cut at its edges; the 50 rows must
    // share these cells.
    EXPECT_LE(cells_.size(), 4U);

    table.reloadInPlace();
    EXPECT_EQ(table.contentOffset().y, 0);
    table.setContentOffset({0, 245});
    step(60);
    EXPECT_EQ(table.contentOffset().y, 245) << "an offset set from code is not clamped";
}

TEST_F(ViewTest, ViewThatLosesTheFingerPastItsEndSpringsBack) {
    TableView& table = addTable(50, FillOrder::BottomUp);
    TouchDispatcher::get().touchBegan({100, 550});
    TouchDispatcher::get().touchMoved({100, 750});
    ASSERT_GT(table.contentOffset().y, 0);
    // No touchEnded follows, so disabling touch must itself end the drag and start the spring.
    // Otherwise the table would stay pulled past its end.
    table.setTouchEnabled(false);
    step(60);
    EXPECT_EQ(table.contentOffset().y, 0);
}

TEST_F(ViewTest, MenuScrolledOutOfItsViewTakesNothing) {
    ScrollView& view = *scene_->addChild(makeRef<ScrollView>(Size{720, 700}));
    const auto item = makeRef<MenuItem>(nullptr, nullptr, note("pressed"));
    // Without pictures the item has no size of its own to tap.
    item->setContentSize({40, 40});
    view.container().addChild(Menu::create({item}));
    tap(kScreenCenter);
    // Moves the item from y 640 to 840, beyond the view's height of 700. The second tap hits the
    // item's place, but not the visible part of the view.
    view.setContentOffset({0, 200});
    tap(kScreenCenter + Vec2{0, 200});
    EXPECT_EQ(takeEvents(), "pressed");
}

TEST_F(ViewTest, EditBoxTakesWholeCharactersWhileItHasTheFocus) {
    EditBox& box = *scene_->addChild(makeRef<EditBox>(Size{400, 80}, nullptr, "fonts/Dead Font Walking.ttf", 30.0F));
    box.setPosition(kScreenCenter);
    box.setMaxLength(3);
    box.setEvents({note("began"), [&](const std::string& text) { note(text)(); }, note("ended"), note("returned")});
    Keyboard& keyboard = Keyboard::get();
    box.setText("a");
    keyboard.typeText("ignored");
    tap(kScreenCenter);
    // The line feed is dropped, and with "a" already there only two more characters fit, so "x" is
    // lost. The whole text is reported once. Backspace then takes a full character, not one of its
    // three bytes.
    keyboard.typeText("\n좀비x");
    keyboard.pressBackspace();
    keyboard.pressReturn();
    EXPECT_EQ(takeEvents(), "began a좀비 a좀 ended returned");

    tap(kScreenCenter);
    // The back key and a tap elsewhere both end editing, with the same two events as the return
    // key.
    keyboard.pressBack();
    tap(kScreenCenter);
    tap({1, 1});
    EXPECT_EQ(takeEvents(), "began ended returned began ended returned");
    EXPECT_FALSE(box.isEditing());
}

}  // namespace
}  // namespace engine
