#pragma once

#include <string>

#include "core/net/IRevMsg.h"
#include "core/net/ServerRequest.h"
#include "core/scene/SceneId.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "lobby/main/DailyGreeting.h"
#include "lobby/main/LobbyExchange.h"
#include "lobby/main/LobbyMenu.h"
#include "lobby/main/LobbyTutorials.h"
#include "online/contest/ContestResultPopup.h"
#include "online/profile/PlayerProfilePopup.h"
#include "shop/limited/LimitedCharacterPackagePopup.h"
#include "shop/popup/ShopTab.h"
#include "widgets/layout/TouchStatus.h"
#include "widgets/popup/CustomPopup.h"
#include "widgets/reward/RewardBox.h"
#include "widgets/topbar/TopbarLayer.h"

namespace engine {
class SkeletonNode;
}

/// The tags of the windows that open over the lobby.
enum LobbyLayer : int {
    LAYER_MISSION = 1111,
    LAYER_MAIL = 2222,
    LAYER_SETTING = 3333,
    LAYER_FRIEND = 4444,
    LAYER_ATTENDANCE = 5555,
    /// On the lobby or on its top bar.
    LAYER_SHOP = 6666,
    LAYER_PLAYER_PROFILE = 7777,
    LAYER_CONTEST_RESULT = 8888,
};

/// The lobby, from which every other screen is reached. It decides what opens and who may be touched; the buttons, the
/// server exchange, the tutorials and the popups of a new day each have a class of their own.
class MainScene : public engine::Layer,
                  public IRevMsg,
                  public IHttpRequestListener,
                  public ITopbarOwner,
                  public CustomPopupDelegate,
                  public PlayerProfilePopupDelegate,
                  public LimitedCharacterPackagePopupDelegate,
                  public ContestResultPopupDelegate,
                  public RewardBox::OnRewardBoxOpenCompleteListener {
public:
    /// The indexes of the popups whose buttons the lobby hears.
    enum PopupIndex : int { kQuitPopup = -1, kBlockingPopup = 4, kNoticePopup = 5, kContestPopup = 6 };
    /// The scene manager's move tag that has the lobby open the missions.
    static constexpr int kMoveToMissions = 1001;

    MainScene();
    ~MainScene() override;
    static engine::Ref<MainScene> create();
    static engine::Ref<engine::Scene> scene();

    TopbarLayer& topbar() const { return *topbar_; }
    LobbyMenu& menu() const { return *menu_; }
    void topbarDataLoad() override { topbar_->dataLoad(); }
    /// Redraws the top bar and the mark of a waiting mission reward.
    void showHoldings();
    void updateAvatar();
    static bool isVipReward();

    /// Switches the menu and the top bar, but never on while a window is open.
    void mainTouchEnable(bool on);
    /// The same without looking for windows.
    void setControlsEnabled(bool on);

    /// Tab 0 is the first with a reward waiting; 1 to 3 are the daily, ongoing and event missions.
    void openMissionLayer(int tab);
    void openShop(ShopTab tab);
    void popupGuildPackage(PackageOffer offer);
    void openLimitedPackage();
    void openContestNoticePopup();
    void switchTo(SceneId screen);
    /// What every entry does unless a tutorial is due, and what the chest tutorial ends with.
    void runEntryChecks();

    // What the exchange reports.
    DailyGreeting& greeting() { return greeting_; }
    void showProfile(const ApiReply& reply);
    void profileRequestFailed();
    void showContestResult(const engine::Ref<Contest>& contest);

    void onEnter() override;
    void onBackKey() override;
    void httpRequestListener(const ApiReply& reply) override { exchange_.read(reply); }
    void receiveMsg(const std::string& text) override;
    void onRewardBoxOpenComplete() override;
    void onClickPlayerProfilePopupBackButton(int index) override;
    void onClickContestResultPopupBackButton(int index) override;
    void onClickLimitedCharacterPackagePopupBackButton(int) override;
    void onClickConfirmButton(CustomPopup* popup, int index) override;
    void onClickPositiveButton(CustomPopup* popup, int index) override;

private:
    void basicUiSetting();
    void menuCallbackFinish(LobbyButton button);
    void menuItemAction(LobbyButton button);
    void getFreeReward();
    void doMsgReceived(TouchStatus status);
    void takeReplies();
    static void showQuit();
    static void ghostSound();

    /// Missions, mail, settings, friends or attendance.
    bool isWindowOpen() const;
    engine::Node* shop() const;
    bool isCovered() const;

    engine::Ref<TopbarLayer> topbar_;
    engine::Ref<LobbyMenu> menu_;
    engine::Ref<engine::SkeletonNode> fighter_;
    LobbyExchange exchange_{*this};
    LobbyTutorials tutorials_{*this};
    DailyGreeting greeting_{*this, exchange_};
    /// From the request for the player's profile until its popup closes.
    bool popupOpen_ = false;
};
