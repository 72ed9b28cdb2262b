/*
 * Plays the Java side for the game: call() answers the queries directly and passes msgFunc
 * commands to a table of handlers. The constructor fills the table, and script() can replace an
 * entry later. Most handlers either queue a native callback or open a dialog whose buttons queue
 * one. update() then collects pushes and delivers the queue in order, so the game hears back
 * outside the call that asked. In the background the queue is kept until the return.
 */
#include "activity/DesktopActivity.h"

#include <utility>

#include "activity/Overlay.h"
#include "core/java/JavaBridge.h"
#include "core/java/NativeCallbacks.h"
#include "core/text/LocalizedString.h"
#include "core/text/StringUtils.h"
#include "engine/base/Clock.h"
#include "engine/io/Audio.h"
#include "engine/io/KeyValueStore.h"

using namespace std::string_literals;
using Code = JavaCommandCode;

namespace desktop {
namespace {

constexpr double kPushPollSeconds = 0.5;
// Counted from zero, so this is the fourth field.
constexpr std::size_t kAmountField = 3;

/// The pay text has empty fields, so it cannot go through the game's splitter.
std::string_view fieldOf(std::string_view text, std::size_t index) {
    // Each pass cuts off one field and its colon. In "a:b::1250", index 2 gives an empty field and
    // index 3 gives "1250"; an index past the last field gives an empty view.
    for (; index > 0; --index) {
        const std::size_t colon = text.find(':');
        if (colon == std::string_view::npos) return {};
        text.remove_prefix(colon + 1);
    }
    return text.substr(0, text.find(':'));
}

Dialog::Button cancelButton(std::function<void()> action = {}) {
    return {LocalizedString("TEXT_DESKTOP_CANCEL", "Cancel"), Dialog::Tone::Plain, std::move(action)};
}

Dialog::Button closeButton(std::function<void()> action = {}) {
    return {LocalizedString("TEXT_DESKTOP_CLOSE", "Close"), Dialog::Tone::Plain, std::move(action)};
}

}  // namespace

DesktopActivity::DesktopActivity(PlatformAccount account, std::string language, server::PushReceiver pushes)
    : account_(std::move(account)), language_(std::move(language)), pushes_(std::move(pushes)) {
    script(Code::PlaySound, [](const std::string& path) {
        if (!path.empty()) engine::Audio::get().playEffect(path);
    });

    // "0" twice: no platform woke the app, and no update is available. This build never updates itself.
    answerWith(Code::GetAppVersion, "setAppVersion", {std::string(QUIBBLECREST_VERSION), "0"s});
    answerWith(Code::CheckSelfUpdate, "checkSelfUpdateState", {"0"s});
    answerWith(Code::StartSelfUpdate, "selfUpdateNoUpdate");

    // Facebook is answered as not logged in and without friends, so the game still gets a reply to
    // each request.
    answerWith(Code::FacebookCheckLogin, "checkFacebook", {false});
    answerWith(Code::FacebookAppRequest, "facebookFriendInfo", {std::vector<std::string>()});
    answerWith(Code::FacebookInvite, "facebookFriendInfo", {std::vector<std::string>()});

    handleLogins();
    handleDialogs();
    handlePayments();
}

// Every login channel that succeeds hands out the same stored account. answerWith copies the id
// and key when the handler is registered, so later changes to account_ would not reach these
// answers.
void DesktopActivity::handleLogins() {
    const std::string& id = account_.userId;
    const std::string& key = account_.openKey;
    answerWith(Code::Login360, "loginSuccess360", {id, key});
    answerWith(Code::LoginWeChat, "loginSuccessWeChat", {id, key});
    answerWith(Code::LoginQQ, "loginSuccessQQ", {id, key, "127.0.0.1"s});
    answerWith(Code::LoginGuest, "loginSuccessGuest", {id});
    answerWith(Code::LoginTest, "loginSuccessTest", {id});
    answerWith(Code::LoginTestAsGuest, "loginSuccessTest", {id});
    answerWith(Code::FacebookSessionCheck, "loginFail");
    script(Code::LoginRemembered, [this](const std::string& text) {
        const bool wasWeChat = engine::KeyValueStore::get().getString("user_type") == "5";
        // The handler is looked up when the command arrives, so a login replaced through script()
        // is used here too. A stored type other than "5", or none, goes to QQ.
        handlers_[wasWeChat ? Code::LoginWeChat : Code::LoginQQ](text);
    });
    script(Code::Logout, [this](const std::string&) {
        pushes_.reset();
        // Without a poll time collectPushes does nothing, so polling stops until the game asks for
        // the push id again.
        nextPollAt_.reset();
    });
}

void DesktopActivity::handleDialogs() {
    script(Code::ShowToast, overlay::showToast);

    // Cancel has no action, so it only closes the dialog. It stands last because the back key
    // activates the last button.
    script(Code::ShowQuitDialog, [this](const std::string&) {
        overlay::show({
            .title = LocalizedString("TEXT_DESKTOP_QUIT_TITLE", "Leaving?"),
            .message = LocalizedString("TEXT_DESKTOP_QUIT_MESSAGE", "Your zombie will rest here until you return."),
            .buttons = {{LocalizedString("TEXT_DESKTOP_QUIT", "Quit"), Dialog::Tone::Stop, answering("NativeQuitGame")},
                        {LocalizedString("TEXT_DESKTOP_LOG_OUT", "Log out"), Dialog::Tone::Go, answering("logout")},
                        cancelButton()},
        });
    });

    // The game gets a result either way: 1 for collecting and 0 for closing. The back key takes
    // the last button and so sends 0.
    script(Code::ShowAd, [this](const std::string&) {
        overlay::show({
            .title = LocalizedString("TEXT_DESKTOP_ADVERT_TITLE", "Advert"),
            .message = LocalizedString("TEXT_DESKTOP_ADVERT_MESSAGE", "Grave Grape Soda.\nIt wakes the dead!"),
            .picture = "desktop/advert.png",
            .buttons = {{LocalizedString("TEXT_DESKTOP_ADVERT_COLLECT", "Collect reward"), Dialog::Tone::Go,
                         answering("adsResult", {1})},
                        closeButton(answering("adsResult", {0}))},
        });
    });

    script(Code::ShowWebPage, [](const std::string& text) {
        // The text is a title and an address joined by '#': "Rules#page" gives the title "Rules"
        // and the detail "page". Without a mark, npos + 1 wraps to 0, so the title is empty and
        // the whole text becomes the detail.
        const std::size_t mark = text.find('#');
        overlay::show({
            .title = mark == std::string::npos ? "" : text.substr(0, mark),
            .message = LocalizedString("TEXT_DESKTOP_WEB_MESSAGE", "Open this page in your browser:"),
            .detail = text.substr(mark + 1),
            .buttons = {closeButton()},
        });
    });
}

void DesktopActivity::handlePayments() {
    const std::string& id = account_.userId;
    const std::string& key = account_.openKey;
    answerWith(Code::Get360UserInfo, "get360UserInfo", {id, key, "desktop"s});
    answerWith(Code::GetTencentUserInfo, "getTencentUserInfo", {id, key, "desktop"s, key, "desktop"s, "1"s, ""s, ""s});

    // The channel completes the callback's name: "360" queues completeBuy360 or failBuy360.
    // Backing out counts as a failure, so the game is not left waiting. The handlers below copy
    // this lambda, since the local one is gone when they run.
    const auto pay = [this](const std::string& channel, std::string price = {}) {
        overlay::show({
            .title = LocalizedString("TEXT_DESKTOP_PAY_TITLE", "Test payment"),
            .message = LocalizedString("TEXT_DESKTOP_PAY_MESSAGE", "This is only a test.\nNo money moves."),
            .detail = std::move(price),
            .buttons = {{LocalizedString("TEXT_DESKTOP_PAY", "Pay"), Dialog::Tone::Go,
                         answering("completeBuy" + channel)},
                        cancelButton(answering("failBuy" + channel))},
        });
    };
    script(Code::Buy360, [pay](const std::string& text) {
        // The amount is in hundredths: "a:b::1250" shows 12.50.
        const double price = StringUtils::toInt(fieldOf(text, kAmountField)) / 100.0;
        pay("360", LocalizedFormat("TEXT_DESKTOP_PAY_PRICE", "Pretend price: %.2f", price));
    });
    script(Code::BuyTencent, [pay](const std::string&) { pay("Tencent"); });
    script(Code::BuyTest, [pay](const std::string&) { pay("Test"); });
}

// An empty optional means that the class or method is not handled here, while a default Value is
// the result of a handled method that has nothing to return.
std::optional<java::Value> DesktopActivity::call(const java::Call& call) {
    if (call.className != JavaBridge::kActivityClass) return std::nullopt;

    if (call.method == "msgFunc") {
        command(static_cast<Code>(std::get<std::int32_t>(call.arguments.at(0))),
                std::get<std::string>(call.arguments.at(1)));
        return java::Value();
    }
    if (call.method == "getLanguageCode") return language_;
    if (call.method == "getPushID") {
        // The first request sets the time to 0, which makes a poll due at once. Later requests
        // keep the schedule that is already running.
        nextPollAt_ = nextPollAt_.value_or(0);
        return pushes_.pushId();
    }
    if (call.method == "isFriendFightNotice") return friendFightNotice_;
    if (call.method == "clearFriendFightNotice") {
        friendFightNotice_ = false;
        return java::Value();
    }
    return std::nullopt;
}

void DesktopActivity::command(Code code, const std::string& text) {
    // The observer runs before the lookup, so it also sees commands that have no handler.
    if (observer_) observer_(code, text);
    // The commands without a handler are reports, such as analytics, which go nowhere from a desktop.
    const auto found = handlers_.find(code);
    if (found != handlers_.end() && found->second) found->second(text);
}

void DesktopActivity::update() {
    // Pushes are collected before the background check, so a challenge can still raise the notice
    // flag while the game is away. In the foreground, what they queue is delivered in this same
    // update.
    collectPushes();
    if (inBackground_) return;
    // The queue is swapped for an empty one first. A callback may make the game send new commands,
    // and their answers then go into the new queue for the next update instead of changing the
    // list being walked.
    for (const auto& [callback, arguments] : std::exchange(answers_, {})) {
        NativeCallbacks::getInstance().invoke(callback, arguments);
    }
}

void DesktopActivity::collectPushes() {
    const double now = engine::Clock::get().steadySeconds();
    if (!nextPollAt_ || now < *nextPollAt_) return;
    // Counted from now rather than from the missed time, so a long pause leads to one poll and not
    // a burst.
    nextPollAt_ = now + kPushPollSeconds;

    for (const server::Push& push : pushes_.poll()) {
        if (push.kind == server::Push::Kind::FriendFightReject) {
            // A rejection is queued even in the background and is delivered after the return.
            answer("receivePushFriendFightReject");
        } else if (inBackground_) {
            friendFightNotice_ = true;
        } else {
            // The middle field is unused, but the game skips empty ones.
            answer("receivePushFriendFight", {push.name, "0"s, std::to_string(push.fightApplySeq)});
        }
    }
}

void DesktopActivity::answer(std::string callback, java::Arguments arguments) {
    answers_.emplace_back(std::move(callback), std::move(arguments));
}

std::function<void()> DesktopActivity::answering(std::string callback, java::Arguments arguments) {
    // Nothing is queued until the returned function runs. It holds a pointer to this activity,
    // which must therefore still exist at that time.
    return [this, callback = std::move(callback), arguments = std::move(arguments)] { answer(callback, arguments); };
}

void DesktopActivity::answerWith(Code code, const std::string& callback, const java::Arguments& arguments) {
    // The command's text is ignored: the answer is fixed at registration.
    script(code, [this, callback, arguments](const std::string&) { answer(callback, arguments); });
}

}  // namespace desktop
