/*
 * Plays the game from outside: it reads the screen as a list of nodes, decides what to touch and
 * lets time pass before the next look. The loops that go along call goAlong and wait in turn until
 * their condition holds, and goAlong chooses between signing up, a guide, a battle and a button
 * that leads on. Time passes through wait, so a timekeeper sees each of those steps. A condition
 * that isn't met in its time ends in fail, which leaves a snapshot and throws.
 */
#include "support/Visitor.h"

#include <fmt/format.h>

#include <set>
#include <stdexcept>

#include "battle/board/Board.h"
#include "battle/fighter/Character.h"
#include "core/text/LocalizedString.h"
#include "engine/input/Keyboard.h"
#include "support/Battles.h"
#include "support/BoardBot.h"

using namespace engine;

namespace {

constexpr double kBeatSeconds = 0.5;
/// Enough for the intro, or for a battle that runs out of time.
constexpr int kMostBeats = 400;
constexpr int kBeatsBetweenBackKeys = 7;
// The number of backspaces that empty the name field; a longer name would leave its first letters
// in front of the new one.
constexpr int kLongestName = 20;

/// Whether in sight or not: a guide's ring and hand fade in and out.
const ScreenNode* findImage(const std::vector<ScreenNode>& screen, std::string_view image) {
    // Matches a part of the image's name and returns the first hit. The pointer leads into the
    // caller's list and ends with it.
    const auto found = std::ranges::find_if(
        screen, [image](const ScreenNode& node) { return node.image.find(image) != std::string::npos; });
    return found != screen.end() ? &*found : nullptr;
}

/// The buttons that lead on without buying or starting anything, the topmost first.
std::vector<Vec2> waysOn(const std::vector<ScreenNode>& screen) {
    const std::set<std::string> texts{LocalizedString("TEXT_COMMON_CONFIRM"), LocalizedString("TEXT_COMMON_NO"),
                                      LocalizedString("TEXT_DESKTOP_CANCEL"), LocalizedString("TEXT_DESKTOP_CLOSE")};
    const auto leadsOn = [&](const ScreenNode& node) {
        const auto shows = [&](std::string_view image) { return node.image.find(image) != std::string::npos; };
        return texts.contains(node.text) || shows("chat_dialog_btn_next") || shows("btn_login") ||
               shows("common_ui_close") || shows("common_ui_back");
    };
    std::vector<Vec2> ways;
    // Walks the tree backwards, because nodes further on in it are drawn over the earlier ones.
    for (auto node = screen.rbegin(); node != screen.rend(); ++node) {
        if (!node->inSight || !leadsOn(*node)) continue;
        // A caption and the picture beneath it can both match. A node whose box holds the centre
        // of a way already taken counts as the same button.
        const bool isKnown = std::ranges::any_of(ways, [&](Vec2 way) { return node->box.contains(way); });
        if (!isKnown) ways.push_back(node->box.center());
    }
    return ways;
}

}  // namespace

Find localized(std::string_view key) {
    return {.text = LocalizedString(key)};
}

// A timekeeper replaces the stepping, so it has to step the game itself, or no condition here
// would come true.
void Visitor::wait(double seconds) {
    passTime_ ? passTime_(seconds) : game_.stepSeconds(seconds);
}

// Looks before it waits and once more when the time is up: 10 seconds give 20 waits and 21 looks.
void Visitor::waitUntil(std::string_view what, const std::function<bool()>& done, double seconds) {
    for (; !done(); seconds -= kBeatSeconds) {
        if (seconds <= 0) fail(what);
        wait(kBeatSeconds);
    }
}

void Visitor::waitFor(const Find& thing) {
    waitUntil(describe(thing), [&] { return game_.sees(thing); });
}

void Visitor::press(const Find& button) {
    waitFor(button);
    wait(2 * kBeatSeconds);
    // Looked up again after the pause, since the button may have moved or gone since it was first
    // seen.
    const auto found = game_.find(button);
    if (!found) fail(describe(button));
    tap(found->box.center());
    wait(kBeatSeconds);
}

void Visitor::press(Vec2 point) {
    wait(2 * kBeatSeconds);
    tap(point);
    wait(kBeatSeconds);
}

// Gives up after 400 beats, which is 200 seconds of waiting, or when the game has quit. The
// condition is tested first, so a quit that fulfils it is no failure.
void Visitor::goAlongUntil(std::string_view what, const std::function<bool()>& done) {
    for (int beat = 0; !done(); ++beat) {
        if (beat == kMostBeats || game_.hasEnded()) fail(what);
        goAlong();
        wait(kBeatSeconds);
    }
}

void Visitor::goAlongTo(SceneId scene) {
    goAlongUntil(fmt::format("scene {}", static_cast<int>(scene)), [&] { return game_.scene() == scene; });
}

void Visitor::declineOffers() {
    const auto isGreeted = [this] { return game_.sees({.type = "ShopPopup"}) || game_.sees({.type = "ChatDialog"}); };
    // Two quiet seconds end the loop. One greeting can follow another, so it waits and looks again
    // after each.
    for (wait(2); isGreeted(); wait(2)) goAlongUntil("the end of the greeting", std::not_fn(isGreeted));
}

void Visitor::returnToLobby() {
    for (int beat = 1; beat <= kMostBeats; ++beat) {
        if (game_.hasEnded()) game_.restart();
        wait(kBeatSeconds);
        if (game_.hasEnded()) continue;
        if (lobbyAnswers()) return;
        // Before the lobby the back key quits.
        const bool isLoggingIn = std::set{SCENE_INTRO, SCENE_LOGIN, SCENE_NICKNAME_SETTING}.contains(game_.scene());
        // Beats 7, 14 and so on press the back key. Of the others, beat 3 passes choice 1 and beat
        // 6 choice 2, while beats 1, 2, 4 and 5 take the topmost way.
        if (beat % kBeatsBetweenBackKeys == 0 && !isLoggingIn) {
            game_.back();
        } else {
            // The topmost way may be a picture under a dim, so the others get their turn.
            goAlong(beat % 3 == 0 ? beat / 3 : 0);
        }
    }
    fail("a lobby that works");
}

// Being in the lobby's scene isn't enough, as something may lie over it. The mailbox has to open
// at a tap and close at the back key, with no button that leads on in sight before or after.
bool Visitor::lobbyAnswers() {
    const Find mailbox{.type = "MailViewLayer"};
    if (game_.scene() != SCENE_MAIN) return false;
    const std::vector<ScreenNode> screen = game_.tree();
    const auto mail = bestMatch(screen, {.image = "btn_mail"});
    if (!mail || !waysOn(screen).empty()) return false;
    game_.tap(mail->box.center());
    wait(kBeatSeconds);
    if (!game_.sees(mailbox)) return false;
    game_.back();
    wait(kBeatSeconds);
    return !game_.sees(mailbox) && waysOn(game_.tree()).empty();
}

void Visitor::goAlong(std::size_t choice) {
    const std::vector<ScreenNode> screen = game_.tree();
    const std::vector<Vec2> ways = waysOn(screen);
    if (game_.scene() == SCENE_NICKNAME_SETTING) {
        if (const auto box = bestMatch(screen, {.type = "EditBox"})) game_.tap(box->box.center());
        for (int letter = 0; letter < kLongestName; ++letter) Keyboard::get().pressBackspace();
        // A later choice gives another name, such as Newcomer2, in case the plain one is refused.
        // The confirming button is tapped further down, from the list made before typing.
        game_.type(choice == 0 ? kName : fmt::format("{}{}", kName, choice));
    }
    const bool isTalking = findImage(screen, "chat_dialog_btn_next") != nullptr;
    // A dialog is read before its guide is followed. A later choice skips the guide while there
    // are ways on, so a guide that leads nowhere can't hold the visitor up.
    if (!isTalking && (choice == 0 || ways.empty()) && followGuide()) return;
    if (GameScene* battle = runningBattle(); battle != nullptr && ways.empty()) return fight(*battle, screen);
    // The remainder keeps a high choice within the list: choice 5 of 3 ways takes index 2.
    if (!ways.empty()) tap(ways[choice % ways.size()]);
}

bool Visitor::followGuide() {
    const std::vector<ScreenNode> screen = game_.tree();
    const ScreenNode* ring = findImage(screen, "game_tutorial_point");
    if (ring == nullptr) return false;
    const Vec2 at = ring->box.center();
    const ScreenNode* arrow = findImage(screen, "game_tutorial_arrow");
    // A ring alone asks for a tap; a hand beside it asks for a drag by one cell, down if the arrow
    // is turned and to the right otherwise.
    if (findImage(screen, "game_tutorial_hand") == nullptr) {
        tap(at);
    } else {
        const bool down = arrow != nullptr && arrow->node->rotation() != 0;
        game_.drag(at, at + (down ? Vec2{0, -kCellSize} : Vec2{kCellSize, 0}));
    }
    return true;
}

void Visitor::fight(GameScene& battle, const std::vector<ScreenNode>& screen) {
    const bool hurried = pace_ == Pace::Hurried;
    const auto skip = bestMatch(screen, {.image = "button_finish_skip"});
    // Comes before the check of the state, so the skip button is also used when the battle isn't
    // being played.
    if (hurried && skip) return tap(skip->box.center());
    if (battle.getState() != GameState::Playing) return;
    // Only the referee can decide a battle between two players.
    if (hurried && battle.getGameMode() != GameMode::Network) return battle.fighter(false).setHealthPoint(0);
    BoardBot(battle.board()).play();
}

void Visitor::tap(Vec2 point) {
    // Taken before the tap, so the picture shows what the visitor reacted to. Taps sent straight
    // to the game aren't filmed.
    if (!film_.empty()) game_.snapshot(fmt::format("{}_{:03}", film_, pictures_++));
    game_.tap(point);
}

void Visitor::fail(std::string_view what) {
    game_.snapshot("visitor_stuck");
    throw std::runtime_error(fmt::format("never came to {}\nscene: {}\ntexts: {}", what,
                                         static_cast<int>(game_.scene()), fmt::join(game_.texts(), " | ")));
}
