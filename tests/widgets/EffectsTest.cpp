/*
 * Checks three effects: a shake, a sprite cut out by a mask, and the loading overlay. The shake is
 * followed frame by frame through the node's position. The mask is judged by the pixels of a drawn
 * frame, since the node tree can't tell what it hides. The overlay is a shared object, so its test
 * leaves it stopped and empty.
 */
#include "engine/render/Renderer.h"
#include "widgets/WidgetStage.h"
#include "widgets/effects/LoadingAnimation.h"
#include "widgets/effects/MaskedSprite.h"
#include "widgets/effects/ShakeAction.h"

using namespace engine;

namespace {

using EffectsTest = WidgetStage;

TEST_F(EffectsTest, AShakeStaysWithinItsStrengthAndEndsWhereItBegan) {
    const Vec2 home{100, 200};
    Node& node = addGroup(game_.stage(), {.at = home});
    for (const bool stoppedEarly : {false, true}) {
        node.runAction(ShakeAction::actionWithDuration(0.5F, 10, 0));
        float farthest = 0;
        for (int frame = 0; frame < 20; ++frame) {
            game_.step();
            farthest = std::max(farthest, std::abs(node.position().x - home.x));
            EXPECT_EQ(node.position().y, home.y);
            // Pushes the node away after each frame. The shake has to work from the place it
            // remembers, or the next x would be far outside its strength.
            node.setPosition({500, 500});
        }
        EXPECT_GT(farthest, 5);
        EXPECT_LE(farthest, 10);
        // Stopping has to bring the node home as well as running out does; it stands at {500, 500}
        // at this point.
        if (stoppedEarly) node.stopAllActions();
        game_.step(20);
        EXPECT_EQ(node.position(), home);
    }
}

TEST_F(EffectsTest, AMaskedSpriteShowsItsContentOnlyWhereTheMaskIsOpaque) {
    game_.stage().removeAllChildren();
    game_.stage().addChild(ColorLayer::create(kWhite));
    const auto mask = Sprite::create("common_dialog/get_item/get_item_heart.png");
    const auto content = Sprite::create(kDimPicture);
    // Positions inside the mask are its own, so this puts the content on the mask's centre; at
    // four times its size it reaches well beyond it.
    content->setPosition(mask->contentSize().center());
    content->setScale(4);
    auto& masked = addNode(game_.stage(), MaskedSprite::create(mask, content), {.at = kScreenCenter});
    for (int step = 0; step < 40; ++step) masked.updateRotate();
    // Forty calls of 3.2 degrees each.
    EXPECT_NEAR(content->rotation(), 128, 0.01);

    Renderer::get().drawFrame();
    const Image frame = Renderer::get().capture();
    EXPECT_LT(frame.at(360, 640).r, 60);
    // This point is outside the heart's shape, so the white layer behind has to show through.
    EXPECT_EQ(frame.at(250, 750).r, 255);
    EXPECT_EQ(MaskedSprite::create(nullptr, content), nullptr);
}

TEST_F(EffectsTest, TheLoadingOverlayIsOneAndShowsOneRunAtATime) {
    const auto overlay = LoadingAnimation::getInstance(1);
    // The second call returns the first overlay and leaves its scale at 1, whatever it was given.
    EXPECT_EQ(LoadingAnimation::getInstance(2), overlay);
    EXPECT_EQ(overlay->getskullSprite()->scaleX(), 1);

    game_.stage().addChild(overlay);
    overlay->runProgress(1.5F);
    settle("loading_overlay");
    EXPECT_EQ(overlay->children().size(), 3);
    EXPECT_FALSE(game_.sees({.image = "progress_01"}));

    overlay->stopProgress();
    // A second stop must find nothing left to do.
    overlay->stopProgress();
    EXPECT_TRUE(overlay->children().empty());
    EXPECT_FALSE(overlay->getIsLoding());
}

}  // namespace
