#pragma once

#include "core/scene/BattleRecords.h"
#include "engine/scene/Scene.h"
#include "online/league/LeagueListPopup.h"
#include "online/league/LeagueRankingPopup.h"
#include "widgets/popup/CustomPopup.h"
#include "widgets/tutorial/ChatDialog.h"

class Matchmaker;
class TopbarLayer;

namespace engine {
class Menu;
}

/// The versus screen: the player's league and chest progress, the two league views, and the search for an opponent.
class BattleWaitingRoomScene : public engine::Layer,
                               public CustomPopupDelegate,
                               public ChatDialog::OnChatEventListener,
                               public LeagueListPopup::OnLeagueListCloseListener,
                               public LeagueRankingPopupDelegate {
public:
    BattleWaitingRoomScene();
    ~BattleWaitingRoomScene() override;
    static engine::Ref<engine::Scene> scene() {
        return engine::Scene::holding(engine::makeRef<BattleWaitingRoomScene>());
    }

    void onBackKey() override;
    void goToBackPage();

private:
    void basicUiSetting();
    void addLeaguePanel();
    void startTutorial();
    void offerPackage();
    /// Whether the menu and the top bar take touches; off while a search, popup or tutorial is under way.
    void setIdle(bool idle);
    void refreshTouches();
    void setOwnButtonsVisible(bool visible);

    void similarBattle();
    void endSearch();
    void startGame(GameMode mode, const std::string& fightSeq);

    void openLeaguePopup();
    void requestGetRanking();
    void openLeagueRankingPopup();

    void onClickConfirmButton(CustomPopup* popup, int index) override;
    void onClickPositiveButton(CustomPopup* popup, int index) override;
    void onClickNegativeButton(CustomPopup* popup, int index) override;
    void onClickBackButton(CustomPopup* popup, int index) override { onClickNegativeButton(popup, index); }
    void OnChatEvent(const std::string& scriptName, int lineIndex, bool isLast) override;
    void onLeagueListClose() override { setIdle(true); }
    void onClickLeagueRankingPopupBackButton(int /*index*/) override { setIdle(true); }

    engine::Ref<TopbarLayer> topbarLayer_;
    engine::Ref<engine::Menu> menu_;
    engine::Ref<Matchmaker> matchmaker_;
    engine::Weak<CustomPopup> searchPopup_;
    engine::Weak<ChatDialog> chatDialog_;
    bool isBusy_ = false;
    /// By the shop. Apart from isBusy_, since a declined challenge uncovers every screen, whatever it is doing.
    bool isCovered_ = false;
    bool isLeaving_ = false;
};
