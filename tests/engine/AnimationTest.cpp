/*
 * Plays skeletons, particles and sheet animations on the stage's clock, 60 frames to the second,
 * and checks names, counts and frame rectangles without drawing. The tests write the files they
 * load into the stage's folder, so the data stands beside the numbers that follow from it.
 */
#include "engine/Stage.h"
#include "engine/io/Files.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/FrameAnimation.h"
#include "engine/render/Sprite.h"
#include "engine/skeleton/SkeletonNode.h"

namespace engine {
namespace {

struct Listener : OnAnimationListener {
    void OnAnimationStart(AnimationState& state, const std::string& name) override {
        heard += state.name() + ">" + name + " ";
        // Emptied before the call, so that an animation started from within cannot run it again.
        if (onStart) std::exchange(onStart, {})();
    }
    void OnAnimationFinish(AnimationState& /*state*/, const std::string& name) override {
        heard += "end:" + name + " ";
    }

    std::string heard;
    std::function<void()> onStart;
};

class AnimationTest : public Stage {
protected:
    AnimationTest() { Image({40, 20}, kWhite).savePng(folder_.path() / "sheet.png"); }

    std::string file(const std::string& name, std::string_view contents) {
        writeFile(folder_.path() / name, contents);
        return folder_.path() / name;
    }

    /// With "pose" and "attack", each a second long.
    SkeletonNode& addSkeleton() {
        // The key at time 1 is what makes each animation a second long. With no attachments, the
        // atlas can be empty.
        const auto json = file("good.json", R"({"bones": [{"name": "root"}], "animations": {
            "pose": {"bones": {"root": {"rotate": [{"time": 1}]}}},
            "attack": {"bones": {"root": {"rotate": [{"time": 1}]}}}}})");
        return *scene_->addChild(SkeletonNode::create(json, file("empty.atlas", "")));
    }
};

TEST_F(AnimationTest, AQueuedAnimationStartsAMixEarlyAndThenFinishesTheOneBefore) {
    SkeletonNode& skeleton = addSkeleton();
    auto listener = std::make_unique<Listener>();
    SkeletonNode::setOnAnimationListener(listener.get());
    skeleton.setMix("attack", "pose", 0.25F);
    skeleton.setAnimation("pose", true);
    step(150);
    EXPECT_EQ(listener->heard, "") << "neither the first animation nor a loop raises anything";

    skeleton.setAnimation("attack", false);
    skeleton.addAnimation("pose", true);
    // The mix of 0.25 s makes pose start at 0.75 s, frame 45 of attack's 60: nothing new by frame
    // 44, both events by 46.
    step(44);
    EXPECT_EQ(listener->heard, "pose>attack ");
    step(2);
    EXPECT_EQ(listener->heard, "pose>attack attack>pose end:attack ");
    EXPECT_LT(skeleton.state().mix(), 0.2F);

    // Destroyed while still set as the listener; the next animation must run without it.
    listener.reset();
    skeleton.setAnimation("attack", false);
    step(61);
    EXPECT_TRUE(skeleton.state().isComplete());
}

TEST_F(AnimationTest, WhatTheListenerQueuesAfterClearingIsKept) {
    SkeletonNode& skeleton = addSkeleton();
    Listener listener;
    SkeletonNode::setOnAnimationListener(&listener);
    // The first animation raises nothing, so this runs when pose follows attack at about frame 60.
    // The clearing falls in the middle of that change, yet pose goes on and the new entry waits in
    // the queue, 5 s off.
    listener.onStart = [&] {
        skeleton.clearAnimation();
        skeleton.addAnimation("attack", false, 5);
    };
    skeleton.setAnimation("attack", false);
    skeleton.addAnimation("pose", true);
    step(70);
    EXPECT_EQ(skeleton.state().name(), "pose");
    EXPECT_EQ(skeleton.state().queueLength(), 1U);
}

TEST_F(AnimationTest, MalformedFilesAreRefused) {
    // In turn: no text, a list where an object is due, a parent that no bone is called, a colour
    // that is not hex digits, and a key for a slot that does not exist.
    for (const char* json : {"", "[1]", R"({"bones": [{"name": "a", "parent": "later"}]})",
                             R"({"bones": [{"name": "a"}], "slots": [{"bone": "a", "color": "red"}]})",
                             R"({"bones": [{"name": "a"}], "animations": {"x": {"slots": {"none": {}}}}})"}) {
        EXPECT_EQ(SkeletonNode::create(file("bad.json", json), file("empty.atlas", "")), nullptr) << json;
    }
    EXPECT_EQ(ParticleSystem::create(file("bad.plist", "<plist><dict>")), nullptr);
}

TEST_F(AnimationTest, ParticlesComeAtTheirRateForTheirDurationAndDie) {
    auto* sparks = scene_->addChild(ParticleSystem::create(file("sparks.plist", R"(<plist><dict>
        <key>maxParticles</key><integer>60</integer> <key>particleLifespan</key><real>1</real>
        <key>duration</key><real>0.5</real> <key>textureFileName</key><string>sheet.png</string></dict></plist>)")));
    sparks->setRemoveWhenDone(true);
    step(15);
    // 60 particles living 1 s make 60 a second: 15 after 15 frames and 30 once the 0.5 s are over.
    // The last dies at 1.5 s, and the node then removes itself.
    EXPECT_NEAR(sparks->particleCount(), 15, 1);
    step(40);
    EXPECT_NEAR(sparks->particleCount(), 30, 1);
    step(40);
    EXPECT_TRUE(scene_->children().empty());
}

TEST_F(AnimationTest, SheetFramesPlayRowByRowAndTheLastStays) {
    auto* sprite = scene_->addChild(Sprite::create());
    // With two columns, the second frame lies at x 20 and shows from 0.5 to 1 s. The third begins
    // the next row and still shows at 2.25 s, after the animation's end.
    sprite->runAction(animate(sheetFrames((folder_.path() / "sheet.png").string(), {20, 10}, 2, 3), 0.5F));
    step(45);
    EXPECT_EQ(sprite->textureRect(), Rect(20, 0, 20, 10));
    step(90);
    EXPECT_EQ(sprite->textureRect(), Rect(0, 10, 20, 10));
}

}  // namespace
}  // namespace engine
