#pragma once

#include "battle/finish/FinishScriptPlayer.h"
#include "battle/tutorial/Tutorial.h"

class IntroStage;

/// A new player's first battle: the hero rises, learns to match, and is beaten by the boss.
class IntroTutorial : public Tutorial {
public:
    /// Leaves the player bare-handed until the equipment tutorial. To be called before the fighters are made.
    static void setTutorialAvatar();

    /// Starts the opening. The scene's fighters must exist.
    explicit IntroTutorial(GameScene& scene);

    /// To be called in every frame of a cinematic.
    void updateCinematic();
    /// Leaves the opening for the guided fight.
    void skipTutorialIntroAnimation();
    /// The boss has won, and enters its finish command for the player to watch. False when it has none to show.
    /// `move` lowers the background layer.
    bool demonstrateFinish(engine::Action move);
    void onFinishPlayed();

private:
    /// The intro never goes back, and passes each of these once.
    enum class Step { Opening, Dialog, GuidedFight, End };
    /// False when the intro is there, or further, already.
    bool advanceTo(Step step);

    void planOpening();
    void planGuidedFight();

    void setTutorialAnimaion();
    void playTutorialAnimaion();
    void playCinematic(std::string_view script, std::string_view bossAnimation);
    void endIntroAnimation();
    void closeIris();
    void gameStartTutorial();
    void skipGuidedFight();
    void setTutorialEndAnimation();

    Step introTutorialStep_ = Step::Opening;
    engine::Ref<IntroStage> stage_;
    FinishScriptPlayer player_;
};
