/*
 * Chooses the next login step from what the last login stored and from the platform that opened
 * the app. It reads only its argument and changes nothing, so the caller must gather the
 * circumstances first and act on the result.
 */
#include "account/login/LoginDecision.h"

namespace {

using Code = JavaCommandCode;

/// The app was opened by hand, so the last login is repeated.
LoginDecision repeatLastLogin(std::string_view type, bool hasGuestId) {
    if (type == userType::kGuest) return {Code::LoginGuest};
    if (type == userType::kQQ) return {hasGuestId ? Code::LoginQQ : Code::LoginRemembered};
    if (type == userType::kWeChat) return {hasGuestId ? Code::LoginWeChat : Code::LoginRemembered};
    if (type == userType::kTest) return {hasGuestId ? Code::LoginTestAsGuest : Code::LoginTest};
    if (type == userType::k360) return {Code::Login360};
    // An unlisted type with no guest id gets the button.
    return {.showButton = !hasGuestId};
}

}  // namespace

LoginDecision decideLogin(const LoginCircumstances& circumstances) {
    const std::string& type = circumstances.storedType;
    const std::string& woken = circumstances.wakePlatform;
    if (woken == userType::kNone || circumstances.afterLogout) return repeatLastLogin(type, circumstances.hasGuestId);

    // Being woken by the platform of the last login resumes that login. Otherwise the waking
    // platform wins: stored "5" but woken by "4" gives LoginQQ.
    if (!circumstances.hasGuestId && woken == type) {
        const bool remembers = type == userType::kQQ || type == userType::kWeChat || type == userType::k360;
        return remembers ? LoginDecision{Code::LoginRemembered} : LoginDecision{};
    }
    if (woken == userType::kQQ) return {Code::LoginQQ};
    if (woken == userType::kWeChat) return {Code::LoginWeChat};
    if (type == userType::k360) return {Code::Login360};
    return {};
}
