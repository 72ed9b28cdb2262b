/*
 * Checks how buttons, lists, labels and missing pictures behave on a stage with a running game.
 * Where the moment of a touch matters, the tests send its beginning, movement and end to the
 * dispatcher themselves and step frames in between. Elsewhere the driver's drag does the whole
 * gesture, and counters or node sizes show the result.
 */
#include "engine/input/TouchDispatcher.h"
#include "engine/ui/ScrollView.h"
#include "widgets/WidgetStage.h"

using namespace engine;
using namespace testing;

namespace {

using ControlsTest = WidgetStage;
constexpr std::string_view kButton = "common_dialog/button_ok.png";

TEST_F(ControlsTest, AButtonGrowsUnderAFingerUnlessItIsStillShrinking) {
    int clicks = 0;
    auto& button = addButton(game_.stage(), kButton, [&] { ++clicks; }, {.at = kScreenCenter, .pressedScale = 1.1F});
    auto& finger = TouchDispatcher::get();

    finger.touchBegan(kScreenCenter);
    game_.step(6);
    EXPECT_FLOAT_EQ(button.scaleX(), 1.1F);
    finger.touchEnded(kScreenCenter);
    game_.step();
    // One frame after the release the button is still shrinking, so this press must leave its
    // scale at 1, where the first one reached 1.1.
    finger.touchBegan(kScreenCenter);
    game_.step(6);
    EXPECT_FLOAT_EQ(button.scaleX(), 1);
    // The finger leaves the button before it is lifted, so the second press adds no click.
    finger.touchMoved({0, 0});
    finger.touchEnded({0, 0});
    game_.step();
    EXPECT_EQ(clicks, 1);
    EXPECT_THAT(game_.log().sounds(), ElementsAre("", ""));
}

TEST_F(ControlsTest, AnImageButtonSwapsItsSpritesInSilence) {
    Node& off = addGroup(game_.stage());
    Node& on = addGroup(game_.stage(), {.visible = false});
    addNode(addMenu(game_.stage()), CustomMenuItem::createWithImage(kButton, kButton, &off, &on, {}),
            {.at = kScreenCenter});

    TouchDispatcher::get().touchBegan(kScreenCenter);
    // Tested before a frame has passed: the sprites change places within the touch itself, both
    // here and at the release.
    EXPECT_TRUE(on.isVisible() && !off.isVisible());
    TouchDispatcher::get().touchEnded(kScreenCenter);
    EXPECT_TRUE(off.isVisible() && !on.isVisible());
    game_.step();
    EXPECT_THAT(game_.log().sounds(), IsEmpty());
}

TEST_F(ControlsTest, AButtonInAListIsTappedWithinFortyPointsAndTheListStillScrolls) {
    game_.stage().removeAllChildren();
    auto& list = *game_.stage().addChild(makeRef<ScrollView>(kScreenSize));
    list.setContainerSize({720, 3000});
    int clicks = 0;
    addButton(addScrollMenu(list.container()), kButton, [&] { ++clicks; }, {.at = kScreenCenter, .scale = 4});

    // The limit holds for each axis by itself: {30, -30} is over 42 points long and still clicks.
    // Exactly 40 counts as a tap and 41 does not.
    const std::pair<Vec2, int> cases[] = {{{40, 0}, 1}, {{30, -30}, 1}, {{41, 0}, 0}, {{-41, 0}, 0}, {{0, -41}, 0}};
    for (const auto& [travel, expected] : cases) {
        clicks = 0;
        // The drag before may have scrolled the list, so the button is brought back under the
        // screen's centre.
        list.setContentOffset({});
        game_.drag(kScreenCenter, kScreenCenter + travel);
        EXPECT_EQ(clicks, expected) << travel.x << ", " << travel.y;
    }
    EXPECT_LT(list.contentOffset().y, 0);
}

TEST_F(ControlsTest, AMissingPictureLeavesAnEmptyNodeAndIsReported) {
    expectedMissing_ = {"nowhere.png"};
    Node& stage = game_.stage();
    // A picture's own size falls to zero, while a nine-slice keeps the size it was asked for.
    EXPECT_EQ(addSprite(stage, "nowhere.png").contentSize(), Size{});
    EXPECT_EQ(addNineSlice(stage, "nowhere.png", {}, {40, 30}).contentSize(), (Size{40, 30}));
    EXPECT_EQ(addButton(stage, "nowhere.png", {}, {.caption = "Go"}).contentSize(), Size{});
    addLoopingSprite(stage, {"nowhere.png", {10, 10}, 2, 4});
    // Lets the looping sprite run for a while, as its missing picture has to be borne in later
    // frames too.
    game_.step(30);
}

TEST_F(ControlsTest, AFittedLabelKeepsItsAnchorAndShrinksForALongerText) {
    Label& label = addLabel(game_.stage(), "Go", {.at = {100, 600}, .anchor = anchor::kLeft, .fitWidth = 150});
    const float fullHeight = label.textSize().height;
    label.setText("Purchase new Hearts");
    EXPECT_LE(label.textSize().width, 150);
    // A second line would make the text about twice as high, so this limit shows that it shrank
    // instead of wrapping.
    EXPECT_LE(label.textSize().height, fullHeight * 1.4F);
    EXPECT_FLOAT_EQ(label.worldBox().x, 100);
}

}  // namespace
