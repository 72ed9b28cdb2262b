#pragma once

#include "battle/ItemInfo.h"
#include "battle/tutorial/Tutorial.h"

/// The lessons before the first three arcade stages: items, the mirror, and the crystal skull.
class StageTutorial : public Tutorial {
public:
    /// Starts, in place of the countdown, the lesson of the scene's battle tutorial number.
    explicit StageTutorial(GameScene& scene);

    void onGameStart() override { setSkipTutorialSetting(); }
    void onGameEnd() override;

private:
    void gameStartBattleTutorial(std::string_view firstScript);
    void planFreezeLesson();
    void planElectricAndSmokeLessons();
    void planHealLesson();
    void planMirrorLesson();
    void planSkullLesson();

    void showItemOn(std::string_view script, int line, std::string_view item);
    void suffer(ItemKind kind, int level, TutorialEvent landed);
    void askForFiveMatch(TutorialEvent made, float guideDelay);
    void askToUseItem(TutorialEvent used);
    void useTutorialItem(ItemKind kind);
    void fightFreshOpponent(int layout);

    void menuCallbackTutorialSkip();
    void setSkipTutorialSetting();
};
