#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "support/GameDriver.h"

class GameScene;

/// A text of the string tables, in whatever language the game speaks.
Find localized(std::string_view key);

/// Someone who plays by what the screen shows, in any language, and looks at it twice a second. What cannot be done
/// throws std::runtime_error.
class Visitor {
public:
    /// In a hurry, lessons are skipped and battles are won by a knock-out at once.
    enum class Pace { Leisurely, Hurried };
    static constexpr const char* kName = "Newcomer";

    explicit Visitor(GameDriver& game, Pace pace = Pace::Hurried) : game_(game), pace_(pace) {}

    GameDriver& game() { return game_; }
    /// For when more than the driver has to be stepped.
    void setTimekeeper(std::function<void(double seconds)> passTime) { passTime_ = std::move(passTime); }
    /// Takes a snapshot before each tap, numbered under this name.
    void film(std::string name) { film_ = std::move(name); }

    void wait(double seconds);
    void waitUntil(std::string_view what, const std::function<bool()>& done, double seconds = 10);
    void waitFor(const Find& thing);
    /// Once the button has come to rest.
    void press(const Find& button);
    void press(engine::Vec2 point);

    /// Does the one thing that the screen asks for: signs up, reads a dialog, follows a guide, fights, takes a reward
    /// or closes an offer. `choice` picks among the buttons that lead on, from the topmost down.
    void goAlong(std::size_t choice = 0);
    /// Taps or drags where a lesson points, and returns whether one does.
    bool followGuide();
    void goAlongUntil(std::string_view what, const std::function<bool()>& done);
    void goAlongTo(SceneId scene);
    /// Reads the talk and turns down the offer with which a screen may greet its visitor.
    void declineOffers();
    /// From wherever the game is to a lobby whose buttons work, by any way out. A game that has quit is started again.
    void returnToLobby();

private:
    void fight(GameScene& battle, const std::vector<ScreenNode>& screen);
    bool lobbyAnswers();
    void tap(engine::Vec2 point);
    [[noreturn]] void fail(std::string_view what);

    GameDriver& game_;
    Pace pace_;
    std::function<void(double)> passTime_;
    std::string film_;
    int pictures_ = 0;
};
