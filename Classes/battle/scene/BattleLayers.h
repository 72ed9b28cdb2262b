#pragma once

/// The drawing order of the battle scene's own children. The blocks lie at 10.
namespace battleZ {

inline constexpr int kBottom = 1;
inline constexpr int kFinishTop = 1;
inline constexpr int kBottomLine = 3;
inline constexpr int kMiddle = 5;
inline constexpr int kDim = 10;
inline constexpr int kLoweredBackground = 10;
inline constexpr int kBackground = 15;
inline constexpr int kHealthPanel = 16;
inline constexpr int kFinishBottom = 16;
inline constexpr int kBlood = 25;
inline constexpr int kComboText = 30;
inline constexpr int kBoardCover = 40;
inline constexpr int kBanner = 40;
inline constexpr int kCountdown = 50;
inline constexpr int kParticles = 50;
inline constexpr int kWarning = 100;
inline constexpr int kLoading = 200;

}  // namespace battleZ

/// The tags of the battle scene's own children.
namespace battleTag {

inline constexpr int kIce = 11;
inline constexpr int kComboText = 100;
inline constexpr int kParticles = 101;
inline constexpr int kElectricLock = 1000;
inline constexpr int kSmokeCloud = 1001;

}  // namespace battleTag

/// The tags of those of the battle scene's actions that may have to be called off.
namespace battleAction {

inline constexpr int kCountdown = 1;
inline constexpr int kMyGuardEnd = 2;
inline constexpr int kEnemyGuardEnd = 3;
inline constexpr int kElectricEnd = 4;
inline constexpr int kTutorial = 123456;

}  // namespace battleAction
