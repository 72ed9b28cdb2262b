/*
 * Forwards each game service request to a static method of the activity; apart from isSignedIn(),
 * nothing reports back to the caller.
 */
#include "core/java/NativeUtils.h"

#include "core/java/JavaBridge.h"

namespace NativeUtils {
namespace {

// A void call gives no sign of failure.
void tell(std::string_view method, java::Arguments arguments = {}) {
    JavaBridge::jniCommonVoidCall(method, JavaBridge::kActivityClass, std::move(arguments));
}

}  // namespace

// False also stands for a call that gave no result.
bool isSignedIn() {
    return JavaBridge::jniCommonBoolCall("isSignedIn", JavaBridge::kActivityClass);
}

void signIn() {
    tell("gameServicesSignIn");
}

void signOut() {
    tell("gameServicesSignOut");
}

void getAccountName() {
    tell("gameServicesAccountName");
}

// The argument types make the Java signature, so the score must stay 64 bits wide to match a Java
// long.
void submitScore(const std::string& leaderboardId, std::int64_t score) {
    tell("submitScore", {leaderboardId, score});
}

void showLeaderboards() {
    tell("showLeaderboards");
}

void showLeaderboard(const std::string& leaderboardId) {
    tell("showLeaderboard", {leaderboardId});
}

void unlockAchievement(const std::string& achievementId) {
    tell("unlockAchievement", {achievementId});
}

// Here `steps` is an int, so the Java method must take an int, unlike the score above.
void incrementAchievement(const std::string& achievementId, int steps) {
    tell("incrementAchievement", {achievementId, steps});
}

void showAchievements() {
    tell("showAchievements");
}

void showAd() {
    tell("showAd");
}

void hideAd() {
    tell("hideAd");
}

}  // namespace NativeUtils
