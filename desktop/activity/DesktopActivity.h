#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "activity/PlatformAccount.h"
#include "core/java/JavaCommandCode.h"
#include "java/Activity.h"
#include "push/PushReceiver.h"

namespace desktop {

/// Stands in for the Android activity. It answers a command at a later frame, never inside the call.
class DesktopActivity : public java::Activity {
public:
    using CommandHandler = std::function<void(const std::string& text)>;
    using CommandObserver = std::function<void(JavaCommandCode code, const std::string& text)>;

    DesktopActivity(PlatformAccount account, std::string language, server::PushReceiver pushes);

    std::optional<java::Value> call(const java::Call& call) override;

    /// Once a frame: delivers the answers that are due and collects pushes.
    void update();
    /// In the background, answers wait and a friend's challenge only raises the notice flag.
    void setInBackground(bool inBackground) { inBackground_ = inBackground; }

    /// Queues a native callback for the next frame.
    void answer(std::string callback, java::Arguments arguments = {});
    /// Replaces what a command does, so that a test can script the Java side. An empty handler ignores the command.
    void script(JavaCommandCode code, CommandHandler handler) { handlers_[code] = std::move(handler); }
    void setObserver(CommandObserver observer) { observer_ = std::move(observer); }

    const PlatformAccount& account() const { return account_; }

private:
    void answerWith(JavaCommandCode code, const std::string& callback, const java::Arguments& arguments = {});
    /// Queues `callback` when it is called.
    std::function<void()> answering(std::string callback, java::Arguments arguments = {});
    void handleLogins();
    void handleDialogs();
    void handlePayments();
    void command(JavaCommandCode code, const std::string& text);
    void collectPushes();

    PlatformAccount account_;
    std::string language_;
    server::PushReceiver pushes_;
    std::map<JavaCommandCode, CommandHandler> handlers_;
    CommandObserver observer_;
    std::vector<std::pair<std::string, java::Arguments>> answers_;
    /// Unset until the game has asked for the push id, since nothing can be sent to it before.
    std::optional<double> nextPollAt_;
    bool inBackground_ = false;
    bool friendFightNotice_ = false;
};

}  // namespace desktop
