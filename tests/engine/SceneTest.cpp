/*
 * Checks when changes to scenes, nodes and observers take effect within a frame, and how nodes are
 * ordered and measured. Tests queue work, step the virtual clock by frames of 1/60 s and compare
 * the notes gathered in events_, whose order shows the order of the calls. Taking the events also
 * empties them, so each expectation covers just the steps since the last one. Weak references show
 * whether a node has been destroyed without keeping it alive.
 */
#include <gmock/gmock.h>

#include "engine/Stage.h"
#include "engine/actions/Actions.h"
#include "engine/base/NotificationCenter.h"
#include "engine/base/Singleton.h"
#include "engine/scene/Layer.h"

namespace engine {
namespace {

using SceneTest = Stage;

/// Notes its own life in a text.
class NotedScene : public Scene {
public:
    NotedScene(std::string& notes, std::string name) : notes_(notes), name_(std::move(name)) { note("built"); }
    ~NotedScene() override { note("destroyed"); }
    void onEnter() override {
        note("enter");
        Scene::onEnter();
    }
    void onExit() override {
        note("exit");
        Scene::onExit();
    }

private:
    void note(const char* event) { notes_ += (notes_.empty() ? "" : " ") + name_ + "." + event; }
    // Refers to the Stage's events_, which is declared before the engine and so outlives scenes
    // that are destroyed along with it.
    std::string& notes_;
    std::string name_;
};

TEST_F(SceneTest, PopThenPushIsOneDeferredSwitch) {
    Director& director = Director::get();
    director.pushScene(makeRef<NotedScene>(events_, "under"));
    step();
    const Ref<Scene> first = makeRef<NotedScene>(events_, "a");
    director.pushScene(first);
    step();
    // A scene is built at once, but it is entered only in the next step, after the one it covers
    // has left.
    EXPECT_EQ(takeEvents(), "under.built under.enter a.built under.exit a.enter");

    director.popScene();
    director.pushScene(makeRef<NotedScene>(events_, "b"));
    EXPECT_EQ(director.runningScene(), first.get());
    step();
    // The scene below is never entered in between. There is no "a.destroyed", because `first`
    // still holds that scene.
    EXPECT_EQ(takeEvents(), "b.built a.exit b.enter");

    director.popScene();
    step();
    // Nothing else holds this scene, so it is destroyed before the one below is entered.
    EXPECT_EQ(takeEvents(), "b.exit b.destroyed under.enter");
}

TEST_F(SceneTest, CoveredSceneWaitsButStillObservesAndPoppedSceneIsCancelled) {
    scene_->runAfter(0.1F, note("action"));
    scene_->schedule("tick", 0.1F, note("timer"));
    NotificationCenter::get().addObserver(scene_.get(), "news", std::function<void()>(note("observer")));
    const auto cover = Scene::create();
    cover->runAfter(1, note("cover"));
    Director::get().pushScene(cover);
    // Thirty frames are 0.5 s: far more than the covered scene's waits of 0.1 s, but less than the
    // cover's own 1 s.
    step(30);
    NotificationCenter::get().post("news");
    EXPECT_EQ(takeEvents(), "observer");

    Director::get().popScene();
    // Six frames make up the 0.1 s that both waits need, now that their scene runs again.
    step(6);
    EXPECT_EQ(takeEvents(), "action timer");
    // The count is zero although `cover` still owns the scene, so popping cancels actions without
    // relying on destruction.
    EXPECT_EQ(cover->runningActionCount(), 0);

    Director::get().popScene();
    step();
    EXPECT_TRUE(Director::get().hasEnded());
}

TEST_F(SceneTest, FirstFrameAfterResumeHasNoTime) {
    scene_->runAfter(1, note("late"));
    Director::get().pause();
    Clock::get().advance(60);
    Director::get().resume();
    // The first of these 60 frames counts as zero, which leaves 59/60 s and keeps the 1 s action
    // waiting for one more frame. Had the 60 s pause counted, it would have run already.
    step(60);
    EXPECT_EQ(takeEvents(), "");
    step();
    EXPECT_EQ(takeEvents(), "late");
}

TEST_F(SceneTest, RemovedNodeLeavesAtOnceAndLivesToTheEndOfTheFrame) {
    const Weak<Node> popup = scene_->addChild(Node::create(), 0, 7);
    // Removal cancels the rest of the sequence, so its second action never runs.
    popup->runAction(act::sequence({act::removeSelf(), act::call(note("after removal"))}));
    // Runs after the actions of the same frame, when the node has left its parent but is not yet
    // destroyed.
    scene_->schedule("check", 0, [&] {
        EXPECT_EQ(scene_->childByTag(7), nullptr);
        EXPECT_TRUE(popup);
    });
    // Wrapped while the node lives and called after its death, when it must do nothing.
    auto late = guarded(popup.get(), note("guarded"));
    step();
    late();
    EXPECT_FALSE(popup);
    EXPECT_EQ(takeEvents(), "");
}

TEST_F(SceneTest, CancelledCallbackLetsGoOfItsOwnNode) {
    Weak<Node> watched;
    {
        const auto node = Node::create();
        // The node holds the action, the action holds the callback and the callback holds the
        // node. Only cancelling the action breaks this ring; letting go of the outside references
        // would not.
        node->runAfter(100, [node] {});
        watched = scene_->addChild(node);
    }
    step();
    watched->removeFromParent();
    step(2);
    EXPECT_FALSE(watched);
}

TEST_F(SceneTest, CallbackCancelledOffStageInMidFrameLetsGoOfItsOwnNode) {
    const auto waiting = Node::create();
    const Weak<Node> watched = waiting->addChild(Node::create());
    watched->runAfter(100, [node = Ref(watched.get())] {});
    // The parent was never on stage, so its child must be released without ever having left a
    // running scene. `waiting` itself stays alive, which leaves the child's own callback as the
    // only thing that could keep it.
    scene_->runAfter(0, [&] { waiting->removeAllChildren(); });
    step(2);
    EXPECT_FALSE(watched);
}

TEST_F(SceneTest, ChildrenAreOrderedByZThenByAdding) {
    // INT_MAX next to -3 would overflow if the order were found by subtracting one z from the
    // other.
    for (const auto& [z, tag] : {std::pair{5, 1}, {-3, 2}, {5, 3}, {INT_MAX, 4}, {0, 5}}) {
        scene_->addChild(Node::create(), z, tag);
    }
    // Setting the z it already has still counts as adding anew: tag 1 moves behind tag 3, which
    // has the same z of 5.
    scene_->childByTag(1)->setZOrder(5);
    std::vector<int> tags;
    for (const auto& child : scene_->children()) tags.push_back(child->tag());
    EXPECT_THAT(tags, testing::ElementsAre(2, 5, 3, 1, 4));
}

TEST_F(SceneTest, BoxesFollowAnchorScaleAndMirror) {
    Layer* layer = scene_->addChild(Layer::create());
    layer->setScale(0.5F);
    // A layer of 720 by 1280 shrinks about its centre: (720 - 360) / 2 = 180 and (1280 - 640) / 2
    // = 320.
    EXPECT_EQ(layer->boundingBox(), Rect(180, 320, 360, 640));

    Node* node = layer->addChild(Node::create());
    node->setContentSize({100, 40});
    node->setAnchor(anchor::kTopLeft);
    node->setPosition({200, 100});
    node->setVisible(false);
    // The y axis points up, so a top edge at 100 and a height of 40 put the bottom at 60. Being
    // invisible does not change the box.
    EXPECT_EQ(node->boundingBox(), Rect(200, 60, 100, 40));
    // The parent's scale and origin are applied: 180 + 200 * 0.5 = 280 and 320 + 60 * 0.5 = 350.
    EXPECT_EQ(node->worldBox(), Rect(280, 350, 50, 20));
    node->setRotationY(180);
    // The half turn mirrors the node about its anchor, so the box now ends at x 200 instead of
    // starting there.
    EXPECT_EQ(node->boundingBox(), Rect(100, 60, 100, 40));
    node->setRotationY(0);
    node->setRotation(90);
    // The top right corner lies 100 to the right of the anchor. Turned clockwise it lies 100
    // below, at y 100 - 100 = 0; the other way would give 200.
    EXPECT_NEAR(node->toParent().apply(Vec2{100, 40}).y, 0, 1e-3) << "a positive rotation is clockwise";
}

TEST_F(SceneTest, ObserversMayChangeWhileANotificationIsDelivered) {
    NotificationCenter& center = NotificationCenter::get();
    auto first = Node::create();
    auto removed = Node::create();
    auto destroyed = Node::create();
    auto added = Node::create();
    // Changes the list in every way during delivery. Observers removed or destroyed here are
    // skipped in the same post, while the added one first hears the next. By then this observer
    // has removed itself, so "two" is never noted.
    center.addObserver(first.get(), "n", [&](const std::string& text) {
        note(text)();
        center.removeAllObservers(removed.get());
        destroyed.reset();
        center.addObserver(added.get(), "n", std::function<void()>(note("added")));
        center.removeObserver(first.get(), "n");
    });
    center.addObserver(removed.get(), "n", std::function<void()>(note("removed")));
    center.addObserver(destroyed.get(), "n", std::function<void()>(note("destroyed")));
    center.post("n", "one");
    center.post("n", "two");
    EXPECT_EQ(takeEvents(), "one added");
}

TEST(EngineTest, SingletonsStartAfreshWithEachEngine) {
    struct Counter : Singleton<Counter> {
        int uses = 0;
    };
    const TemporaryFolder folder;
    for (int run = 0; run < 2; ++run) {
        const Engine engine({.writableFolder = folder.path()});
        // An instance that outlived its engine would count 2 in the second run.
        EXPECT_EQ(++Counter::getInstance().uses, 1);
    }
}

}  // namespace
}  // namespace engine
