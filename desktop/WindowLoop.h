#pragma once

union SDL_Event;
struct SDL_KeyboardEvent;

namespace engine {
class Window;
}

namespace desktop {

class GameSession;

/// Runs a session in a window: the mouse is the finger, Escape the back key, and minimising the background.
class WindowLoop {
public:
    WindowLoop(GameSession& session, engine::Window& window) : session_(session), window_(window) {}

    /// Until the game ends or the window is closed.
    void run();
    /// Takes the waiting events, steps and draws.
    void frame();

private:
    void handle(const SDL_Event& event);
    void handleKey(const SDL_KeyboardEvent& key);

    GameSession& session_;
    engine::Window& window_;
    bool fingerDown_ = false;
};

}  // namespace desktop
