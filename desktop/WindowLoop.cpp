/*
 * Drives a session from SDL until the Director has ended. Each frame drains the event queue, steps
 * the session, matches text input to the keyboard focus, and then draws and presents unless the
 * session is in the background. Mouse events become touches in design points, with fingerDown_
 * tying moves and releases to an accepted press.
 */
#include "WindowLoop.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

#include "GameSession.h"
#include "engine/input/Keyboard.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace desktop {
namespace {

/// The system's input method is on only while a box has the focus, or it would swallow Escape.
void followKeyboardFocus() {
    const bool wanted = Keyboard::get().focus() != nullptr;
    // SDL is called only when the state has to change, not on every frame.
    if (wanted == (SDL_IsTextInputActive() == SDL_TRUE)) return;
    wanted ? SDL_StartTextInput() : SDL_StopTextInput();
}

}  // namespace

void WindowLoop::run() {
    using Time = std::chrono::steady_clock;
    Time::time_point due = Time::now();
    while (!Director::get().hasEnded()) {
        frame();
        // A late frame is not made up for by hurrying the next ones.
        const std::chrono::duration<double> interval(Director::get().frameInterval());
        // With an interval of 20 ms, a frame that takes 5 ms is followed by a sleep of about 15
        // ms. One that takes 50 ms moves the due time to now, and the next is due 20 ms later.
        due = std::max(due + std::chrono::duration_cast<Time::duration>(interval), Time::now());
        std::this_thread::sleep_until(due);
    }
}

void WindowLoop::frame() {
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) handle(event);
    session_.step();
    // This follows the step, so a focus change made during the step takes effect in the same
    // frame.
    followKeyboardFocus();
    if (session_.isInBackground()) return;
    Renderer::get().drawFrame();
    window_.present();
}

void WindowLoop::handle(const SDL_Event& event) {
    switch (event.type) {
        // The rest of the frame still runs; the loop in run() checks for the end afterwards.
        case SDL_QUIT: Director::get().end(); break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) {
                session_.setInBackground(true);
            } else if (event.window.event == SDL_WINDOWEVENT_RESTORED ||
                       event.window.event == SDL_WINDOWEVENT_MAXIMIZED) {
                // A minimised window can come back maximised, so both events count as a return.
                // The session ignores them if it was not in the background.
                session_.setInBackground(false);
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
            // A press outside the design area starts no touch. Once a press is accepted, moves and
            // the release are passed on even from outside it.
            if (const Vec2 point = window_.toDesign(event.button.x, event.button.y);
                event.button.button == SDL_BUTTON_LEFT && Rect({}, kScreenSize).contains(point)) {
                fingerDown_ = true;
                session_.touchBegan(point);
            }
            break;
        case SDL_MOUSEMOTION:
            if (fingerDown_) session_.touchMoved(window_.toDesign(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEBUTTONUP:
            // The button is tested first, so releasing another button leaves fingerDown_ set. A
            // left release without an accepted press is dropped.
            if (event.button.button == SDL_BUTTON_LEFT && std::exchange(fingerDown_, false)) {
                session_.touchEnded(window_.toDesign(event.button.x, event.button.y));
            }
            break;
        case SDL_TEXTINPUT: Keyboard::get().typeText(event.text.text); break;
        case SDL_KEYDOWN: handleKey(event.key); break;
        default: break;
    }
}

void WindowLoop::handleKey(const SDL_KeyboardEvent& key) {
    const SDL_Keycode code = key.keysym.sym;
    if (code == SDLK_BACKSPACE) Keyboard::get().pressBackspace();
    // Backspace is handled above this check, so holding it keeps deleting. Escape and Return count
    // once per press.
    if (key.repeat != 0) return;
    if (code == SDLK_ESCAPE) session_.pressBack();
    if (code == SDLK_RETURN || code == SDLK_KP_ENTER) Keyboard::get().pressReturn();
}

}  // namespace desktop
