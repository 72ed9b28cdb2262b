#pragma once

#include <cstdint>
#include <string>

/// The activity's game services: sign-in, leaderboards, achievements and the banner advert.
namespace NativeUtils {

bool isSignedIn();
void signIn();
void signOut();
void getAccountName();

void submitScore(const std::string& leaderboardId, std::int64_t score);
void showLeaderboards();
void showLeaderboard(const std::string& leaderboardId);

void unlockAchievement(const std::string& achievementId);
void incrementAchievement(const std::string& achievementId, int steps);
void showAchievements();

void showAd();
void hideAd();

}  // namespace NativeUtils
