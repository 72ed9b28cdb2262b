#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "battle/tutorial/BoardGuide.h"
#include "battle/tutorial/TutorialEvent.h"
#include "widgets/tutorial/ChatDialog.h"

class GameScene;

/// A lesson inside a battle. It moves on in two ways: a line of its dialog is shown or confirmed, which runs that
/// line's cue, or the battle does what the lesson was waiting for, which starts the next script.
/// Scripts are named without their "script_tutorial_".
class Tutorial : public ChatDialog::OnChatEventListener {
public:
    /// While the next script is on its way the skip buttons do nothing.
    bool isBusy() const { return busy_; }

    void OnChatEvent(const std::string& scriptName, int lineIndex, bool isLast) override;
    /// Raises the awaited event if this is its trigger. An explosion raises any.
    void notify(TutorialTrigger trigger);
    /// The countdown to the real fight begins.
    virtual void onGameStart() {}
    /// The fight is decided, perhaps in the middle of a lesson: a strong player can win with the guided matches.
    virtual void onGameEnd() { breakOff(); }

protected:
    using Cue = std::function<void()>;

    explicit Tutorial(GameScene& scene);

    // The course.

    /// Runs as that line appears.
    void onLine(std::string_view script, int line, Cue cue);
    /// Runs when the last line has been confirmed and the dialog has closed.
    void onEnd(std::string_view script, Cue cue);
    void await(TutorialEvent event) { gameTutorialState_ = event; }
    /// Calls back unless the lesson is broken off first.
    void later(float seconds, Cue cue);
    /// Closes the dialog, takes the guide away and calls off all that was about to happen.
    void breakOff();
    void setBusy(bool busy) { busy_ = busy; }

    // The dialog.

    void startScript(std::string_view script);
    /// Only once a script has been started.
    ChatDialog& dialog() const { return *dialog_; }
    /// Pops "chat_dialog_<name>.png" in above the dialog, until the next line.
    void showPicture(std::string_view name, engine::Vec2 at = {}, int z = 1) const;

    // The battle.

    /// The blocks fall away, and those of a scripted layout drop in.
    void reshuffle(int layout);
    /// Empties the board, and a second later counts down to a fight that starts from that layout.
    void startFight(int layout);
    void restoreHealth(bool isLocal);

    GameScene& scene_;
    BoardGuide guide_;
    engine::Weak<engine::Node> gameTutorialSkipMenu_;

private:
    void eventGameTutorial(TutorialEvent event);

    /// By script file and line.
    std::map<std::pair<std::string, int>, Cue> cues_;
    engine::Weak<ChatDialog> dialog_;
    TutorialEvent gameTutorialState_ = TutorialEvent::None;
    bool busy_ = false;
};
