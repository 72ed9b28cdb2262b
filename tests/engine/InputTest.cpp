/*
 * Sends touches and back keys through the dispatchers and checks who hears them and in what order.
 * Probes and menu items log their names when called, so one string shows both the order of asking
 * and where a touch was stopped. Several tests change handlers while a touch is being handled or
 * held, which the dispatcher has to bear.
 */
#include "engine/Stage.h"
#include "engine/input/Keyboard.h"
#include "engine/ui/Menu.h"

namespace engine {
namespace {

class Probe : public Layer {
public:
    bool onTouchBegan(const Touch&) override {
        if (began) began();
        return true;
    }
    void onTouchEnded(const Touch&) override {
        if (ended) ended();
    }
    // Needs began to be set, since calling an empty function throws; addProbe sees to that.
    void onBackKey() override { began(); }

    std::function<void()> began;
    std::function<void()> ended;
};

class InputTest : public Stage {
protected:
    Probe& addProbe(const std::string& name, TouchOptions options = {}) {
        Probe& probe = *scene_->addChild(makeRef<Probe>());
        probe.began = note(name);
        probe.enableTouch(options);
        return probe;
    }

    /// A button that covers (100, 100).
    MenuItem& addItem(Menu& menu, const std::string& name, int z = 0) {
        MenuItem& item = *menu.addChild(makeRef<MenuItem>(nullptr, nullptr, note(name)), z);
        // With the menu at the origin, the item's position is also its place on the screen.
        menu.setPosition({});
        item.setContentSize({50, 50});
        item.setPosition(kOnButton);
        return item;
    }

    static constexpr Vec2 kOnButton{100, 100};
};

TEST_F(InputTest, HandlersAreAskedInOrder) {
    struct Case {
        std::vector<TouchOptions> handlers;
        const char* asked;
    };
    // Names are the order of adding. Lower priorities are asked first, and among equals the one
    // added last. Swallowing ends the round, so handler 0 of the third case hears nothing. The
    // Unswallowed mode comes after the others in spite of its -9999, and not at all once the touch
    // is swallowed.
    for (const Case& each : std::vector<Case>{
             {{{.priority = 1}, {.priority = INT_MIN}, {.priority = 0}}, "1 2 0"},
             {{{}, {}, {}}, "2 1 0"},
             {{{}, {.swallows = true}, {}}, "2 1"},
             {{{.priority = -9999, .mode = TouchMode::Unswallowed}, {.priority = 5}}, "1 0"},
             {{{.priority = -9999, .mode = TouchMode::Unswallowed}, {.priority = 5, .swallows = true}}, "1"},
         }) {
        scene_->removeAllChildren();
        for (std::size_t i = 0; i < each.handlers.size(); ++i) addProbe(std::to_string(i), each.handlers[i]);
        tap({});
        EXPECT_EQ(takeEvents(), each.asked);
    }
}

TEST_F(InputTest, HandlersMayChangeDuringDispatch) {
    Probe& doomed = addProbe("doomed");
    Probe& first = addProbe("first");
    first.ended = note("ended");
    // During the first tap this removes the probe due next, switches itself off twice and adds
    // another. None of them logs anything for that touch: the removed one is gone, the disabled
    // one gets no end, and the new one waits for the next tap.
    first.began = [&] {
        doomed.removeFromParent();
        first.setTouchEnabled(false);
        first.setTouchEnabled(false);
        addProbe("added", {.priority = 9}).setTouchEnabled(true);
    };
    tap({});
    EXPECT_EQ(takeEvents(), "");
    tap({});
    EXPECT_EQ(takeEvents(), "added");
}

TEST_F(InputTest, LayersRegisterAgainOnEveryEnter) {
    addProbe("under").setBackKeyEnabled(true);
    addProbe("other").setBackKeyEnabled(true);
    // Drops the registrations by hand, so what is heard after the pop can only come from the
    // layers registering again as their scene returns.
    TouchDispatcher::get().removeAllHandlers();
    Director::get().pushScene(Scene::create());
    step();
    Keyboard::get().pressBack();
    EXPECT_EQ(takeEvents(), "");
    Director::get().popScene();
    step();
    tap({});
    // Both layers hear the back key, here in the order they were added, the reverse of the
    // touches.
    Keyboard::get().pressBack();
    EXPECT_EQ(takeEvents(), "other under under other");
}

TEST_F(InputTest, MenuSwallowsOnlyWhatHitsAnEnabledItem) {
    using Change = std::function<void(Menu&, MenuItem&)>;
    for (const auto& [change, expected] : std::vector<std::pair<Change, const char*>>{
             {[](Menu&, MenuItem&) {}, "item"},
             {[](Menu&menu, MenuItem&) { menu.setOpacity(0); }, "item"},
             {[&](Menu&menu, MenuItem&) { addItem(menu, "lower", -1); }, "lower"},
             {[](Menu&, MenuItem&item) { item.setEnabled(false); }, "behind"},
             {[](Menu&, MenuItem&item) { item.setPositionX(400); }, "behind"},
             {[](Menu&menu, MenuItem&) { menu.setEnabled(false); }, "behind"},
             {[](Menu&menu, MenuItem&) { menu.parent()->setVisible(false); }, "behind"},
             {[](Menu&menu, MenuItem&) {
                  menu.setTouchPriority(1);
                  menu.setTouchEnabled(false);
                  menu.setTouchEnabled(true);
              },
              "behind item"},
         }) {
        scene_->removeAllChildren();
        Menu& menu = *scene_->addChild(Node::create())->addChild(Menu::create());
        // Added after the menu, so at equal priority it would be asked first. That only the item
        // answers in the first case shows that a menu's own default comes earlier. The last case
        // sets the menu to 1, and switching touch off and on must keep that.
        addProbe("behind");
        change(menu, addItem(menu, "item"));
        tap(kOnButton);
        EXPECT_EQ(takeEvents(), expected);
    }
}

TEST_F(InputTest, ItemIsReleasedBeforeItActivatesAndNotActivatedWhenLeft) {
    Menu& menu = *scene_->addChild(Menu::create());
    // The menu is removed from inside its own item's callback, so the second tap finds nothing and
    // the log holds a single word.
    addItem(menu, "").setCallback([&](MenuItem& item) {
        note(item.isSelected() ? "held" : "released")();
        menu.removeFromParent();
    });
    drag(kOnButton, {300, 300});
    EXPECT_EQ(takeEvents(), "");
    tap(kOnButton);
    tap(kOnButton);
    EXPECT_EQ(takeEvents(), "released");
}

TEST_F(InputTest, ItemThatIsPutOutOfReachUnderTheFingerIsReleasedAndNotActivated) {
    for (const auto& change : std::vector<std::function<void(Menu&)>>{
             [](Menu& menu) { menu.setTouchEnabled(false); },
             [](Menu& menu) { menu.setTouchPriority(1); },
             [](Menu& menu) { menu.setVisible(false); },
             [](Menu& menu) { menu.removeFromParent(); },
             [](Menu&) { TouchDispatcher::get().removeAllHandlers(); },
         }) {
        scene_->removeAllChildren();
        Menu& menu = *scene_->addChild(Menu::create());
        const MenuItem& item = addItem(menu, "activated");
        // Press and release are sent apart, so that each change happens while the item is held
        // down.
        TouchDispatcher::get().touchBegan(kOnButton);
        ASSERT_TRUE(item.isSelected());
        change(menu);
        TouchDispatcher::get().touchEnded(kOnButton);
        EXPECT_FALSE(item.isSelected());
        EXPECT_EQ(takeEvents(), "");
    }
}

}  // namespace
}  // namespace engine
