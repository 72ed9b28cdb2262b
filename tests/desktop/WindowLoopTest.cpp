/*
 * Pushes hand-made SDL events through SDL's own queue, runs one frame of the desktop loop and
 * checks what reaches a layer on the stage. The layer writes touches, back keys and the pause and
 * resume notifications into one list, so the tests check order as well as content. Each send is
 * both the input and the frame that handles it.
 */
#include "WindowLoop.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include "engine/base/NotificationCenter.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Layer.h"
#include "engine/ui/EditBox.h"
#include "support/GameDriver.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Witness : public Layer {
public:
    Witness() {
        enableTouch();
        setBackKeyEnabled(true);
        for (const char* name : {"OnPause", "OnResume"}) {
            NotificationCenter::get().addObserver(this, name, [this, name] { seen.emplace_back(name); });
        }
    }

    void onTouchMoved(const Touch&) override { seen.emplace_back("moved"); }
    void onTouchEnded(const Touch& touch) override {
        seen.push_back(fmt::format("ended at {},{}", touch.location.x, touch.location.y));
    }
    void onBackKey() override { seen.emplace_back("back"); }

    std::vector<std::string> seen;
};

class WindowLoopTest : public testing::Test {
protected:
    void send(std::initializer_list<SDL_Event> events) {
        for (SDL_Event event : events) SDL_PushEvent(&event);
        loop.frame();
    }
    static SDL_Event key(SDL_Keycode code, Uint8 repeat = 0) {
        return {.key = {.type = SDL_KEYDOWN, .repeat = repeat, .keysym = {.sym = code}}};
    }
    static SDL_Event click(Uint32 type, Uint8 button) {
        // SDL counts y from the top and the game from the bottom, so 280 arrives as 1280 - 280 =
        // 1000.
        return {.button = {.type = type, .button = button, .x = 100, .y = 280}};
    }
    static SDL_Event window(Uint8 event) { return {.window = {.type = SDL_WINDOWEVENT, .event = event}}; }

    // Members are built in this order; the loop and the witness both need the game first.
    GameDriver game{{.boot = false}};
    desktop::WindowLoop loop{game.session(), Renderer::get().openWindow({.offscreen = true})};
    Witness& witness = *game.stage().addChild(makeRef<Witness>());
};

}  // namespace

TEST_F(WindowLoopTest, OnlyTheLeftButtonIsTheFinger) {
    const SDL_Event motion{.motion = {.type = SDL_MOUSEMOTION, .x = 5, .y = 5}};
    // The first motion comes with no button held, so only the one between the left press and
    // release is heard.
    send({motion, click(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT), click(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT),
          click(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT), motion, click(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT)});
    EXPECT_THAT(witness.seen, ElementsAre("moved", "ended at 100,1000"));
}

TEST_F(WindowLoopTest, MinimisingIsTheBackgroundButLosingTheFocusIsNot) {
    // A restore with no minimise before it must not raise a resume.
    send({window(SDL_WINDOWEVENT_FOCUS_LOST), window(SDL_WINDOWEVENT_RESTORED)});
    EXPECT_THAT(witness.seen, IsEmpty());
    send({window(SDL_WINDOWEVENT_MINIMIZED)});
    send({window(SDL_WINDOWEVENT_RESTORED)});
    EXPECT_THAT(witness.seen, ElementsAre("OnPause", "OnResume"));

    send({SDL_Event{.type = SDL_QUIT}});
    EXPECT_TRUE(game.hasEnded());
}

TEST_F(WindowLoopTest, EscapeLeavesAnEditBoxBeforeItIsTheBackKey) {
    EditBox& box = *game.stage().addChild(makeRef<EditBox>(Size{300, 60}, nullptr, "", 30));
    box.beginEditing();
    send({});
    EXPECT_TRUE(SDL_IsTextInputActive());
    // The two backspaces, the second a key repeat, take off both exclamation marks. The first
    // Escape ends the editing, and its repeat, from the same held key, must not become a back key.
    send({SDL_Event{.text = {.type = SDL_TEXTINPUT, .text = "Zoë!!"}}, key(SDLK_BACKSPACE), key(SDLK_BACKSPACE, 1),
          key(SDLK_ESCAPE), key(SDLK_ESCAPE, 1)});
    EXPECT_EQ(box.text(), "Zoë");
    EXPECT_FALSE(SDL_IsTextInputActive());
    EXPECT_THAT(witness.seen, IsEmpty());

    send({key(SDLK_ESCAPE)});
    EXPECT_THAT(witness.seen, ElementsAre("back"));
}
