#pragma once

#include "battle/result/LoseRecommendPopup.h"
#include "core/scene/BattleRecords.h"
#include "widgets/popup/Spinner.h"
#include "widgets/reward/RewardBox.h"

class ChestGauge;
class ResultPanel;
struct StageGains;
struct VersusGains;

/// Follows every battle but the intro's: reports it to the server and shows what it has paid. The back key does
/// nothing.
class GameResultScene : public engine::Layer,
                        public IHttpRequestListener,
                        public RewardBox::OnRewardBoxOpenCompleteListener,
                        public LoseRecommendPopupDelegate {
public:
    static constexpr int kCloseTag = 2;

    explicit GameResultScene(BattleOutcome outcome);
    ~GameResultScene() override;
    static engine::Ref<GameResultScene> create(const BattleOutcome& outcome);

    /// To the arcade or the waiting room, or after a friend challenge to whatever it interrupted.
    void goToBackPage();
    /// Lifts a part's box to the top of the screen.
    static void itemBoxAnimation(engine::Node& box);

    void onEnter() override;
    void onExit() override;
    void httpRequestListener(const ApiReply& reply) override;
    void onRewardBoxOpenComplete() override;
    void onClickLoseRecommendPopupBackButton(int) override { showClose(); }

private:
    void basicUiSetting();
    bool isStageBattle() const { return outcome_.mode == GameMode::Single; }
    void requestGameResultSingle();
    void requestGameResultMultiple();
    /// False when the reply cannot be used.
    bool takeResult(const ApiReply& reply);
    void setResultDataSingle(const StageGains& gains);
    void setResultDataMulti(const VersusGains& gains);
    void showWonPart(const engine::Ref<AvatarParts>& part);
    void openChest(RewardBox& chest);
    void finish();
    void showClose();

    BattleOutcome outcome_;
    /// As it was when the battle ended: a challenge that comes later sets the listener's flag anew.
    bool isFriendFight_;
    bool reported_ = false;
    engine::Ref<ResultPanel> slideLayer_;
    engine::Ref<engine::Menu> menu_;
    engine::Ref<engine::Node> closeItem_;
    engine::Ref<ChestGauge> gauge_;
    Spinner spinner_;
    engine::Weak<engine::Node> itemGetPopup_;
};
