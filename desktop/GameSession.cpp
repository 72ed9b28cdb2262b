/*
 * Joins the activity, the engine and the game's singletons into one run and decides who gets each
 * input. Construction builds the activity before the engine, then connects Host with the
 * activity's address. After launch, each step updates the activity first and the engine second.
 * Input goes to the top dialog of the overlay while there is one, and otherwise to the game.
 */
#include "GameSession.h"

#include "activity/Overlay.h"
#include "core/app/GameApp.h"
#include "core/app/Host.h"
#include "core/text/LocalizedString.h"
#include "engine/input/Keyboard.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/ui/MessageBox.h"

using namespace engine;

namespace desktop {
namespace {

void showMessageBox(const std::string& title, const std::string& message) {
    // The button has no action, so pressing it only closes the dialog.
    overlay::show({.title = title, .message = message, .buttons = {{LocalizedString("TEXT_DESKTOP_CLOSE", "Close")}}});
}

}  // namespace

// A replay changes four things here: pushes are received in Blocking mode, sound is off, the
// engine's clock starts at startTime, and its seed goes to Host. Without one, the seed offset is 0
// and no virtual time is set.
GameSession::GameSession(const GameOptions& options, const ServerAddresses& addresses, std::optional<Replay> replay)
    : activity_(PlatformAccount::loadOrCreate(options.saveFolder()), options.language,
                {addresses.serverUrl,
                 replay ? server::PushReceiver::Mode::Blocking : server::PushReceiver::Mode::Background}),
      engine_({.assetFolder = options.assetFolder,
               .writableFolder = options.saveFolder(),
               .sound = !replay,
               .virtualTime = replay ? std::optional(replay->startTime) : std::nullopt}) {
    Host::getInstance().connect({.serverUrl = addresses.serverUrl,
                                 .photonAppId = server::kDefaultAppId,
                                 .photonAppVersion = server::kDefaultAppVersion,
                                 .nameServer = addresses.relay,
                                 .languageCode = options.language,
                                 .seedOffset = replay ? replay->seed : 0},
                                &activity_);
    MessageBox::get().setPresenter(showMessageBox);
}

void GameSession::launch(Size frameSize) {
    // The size must be set before launchFinished, so that the boot already finds it.
    Host::getInstance().setFrameSize(frameSize);
    GameApp::getInstance().launchFinished();
}

void GameSession::step() {
    // The activity comes first, so answers it delivers reach the game before this frame's engine
    // step. It also runs in the background, which keeps pushes being collected.
    activity_.update();
    if (!inBackground_) engine_.step();
}

void GameSession::setInBackground(bool inBackground) {
    // Repeated reports of the same state stop here, so the game sees each change once.
    if (inBackground == inBackground_) return;
    inBackground_ = inBackground;
    activity_.setInBackground(inBackground);
    if (inBackground) {
        // A finger still down would never get its release from the game's point of view, so its
        // touch is cancelled before the game goes to the background.
        TouchDispatcher::get().touchCancelled();
        GameApp::getInstance().enteredBackground();
    } else {
        GameApp::getInstance().willEnterForeground();
    }
}

void GameSession::touchBegan(Vec2 point) {
    if (Dialog* dialog = overlay::topDialog()) return dialog->touchBegan(point);
    TouchDispatcher::get().touchBegan(point);
}

void GameSession::touchMoved(Vec2 point) {
    // Dialogs follow only press and release, so a move is dropped while one is open.
    if (overlay::topDialog() == nullptr) TouchDispatcher::get().touchMoved(point);
}

void GameSession::touchEnded(Vec2 point) {
    Dialog* dialog = overlay::topDialog();
    if (dialog == nullptr) return TouchDispatcher::get().touchEnded(point);
    // The dialog may have opened under a finger that the game was following.
    TouchDispatcher::get().touchCancelled();
    // If the press began before the dialog opened, the dialog holds no button and this release
    // presses nothing.
    dialog->touchEnded(point);
}

void GameSession::pressBack() {
    if (Dialog* dialog = overlay::topDialog()) return dialog->pressBack();
    Keyboard::get().pressBack();
}

}  // namespace desktop
