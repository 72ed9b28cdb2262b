#pragma once

#include "core/equipment/AvatarParts.h"
#include "core/net/ServerRequest.h"
#include "core/scene/SceneId.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Menu.h"
#include "widgets/layout/TouchStatus.h"
#include "widgets/popup/CustomPopup.h"
#include "widgets/popup/Spinner.h"

class AvatarStatusPanel;
class EquipmentTutorial;
class FittingModel;
class Inven;
class PartComment;
class TopbarLayer;

/// The equipment screen: the player wears parts, tries on those not yet owned, and spends copies and gold on levels.
class ZombieSettingScene : public engine::Layer, public IHttpRequestListener, public CustomPopupDelegate {
public:
    /// A tab's tag is its part type.
    enum Tag { kBackTag = 100, kShopTag = 101 };

    ZombieSettingScene();
    ~ZombieSettingScene() override;
    static engine::Ref<ZombieSettingScene> create() { return engine::makeRef<ZombieSettingScene>(); }
    static engine::Ref<engine::Scene> scene() { return engine::Scene::holding(create()); }

    void menuCallBack(const engine::Node& sender);
    void onBackKey() override;
    void goToBackPage();
    /// Squashes a sprite and lets it spring back; one that is tagged as a way out then leads to the lobby.
    void jellyBtn(engine::Node& sprite);

private:
    void basicUiSetting();
    void addMenuButtons();
    void startTutorial();
    void countVisit();
    void doMsgReceived(TouchStatus status);
    void setTouchEnable(bool enabled);
    void leaveFor(SceneId screen);
    void DoneAction(const engine::Node& sprite);
    void showTab(AvatarPartType type);
    void showStatus();

    void itemSetting(const engine::Ref<AvatarParts>& part);
    void itemSettingEquip(AvatarParts& part);
    void equipAllParts(const AvatarParts& set);
    void equipSingleParts(const AvatarParts& part);
    void onWearReply(const ApiReply& reply);

    void confirmItemUpgrade();
    void requestItemUpgrade(int invenSeq);
    void onUpgradeReply(const ApiReply& reply);
    void showItemUpgradePopup(const AvatarParts& part);
    void closeItemUpgradePopup();

    void httpRequestListener(const ApiReply& reply) override;
    void onClickPositiveButton(CustomPopup* popup, int index) override;
    void onClickNegativeButton(CustomPopup* popup, int index) override;
    void onClickBackButton(CustomPopup* /*popup*/, int /*index*/) override { closeItemUpgradePopup(); }

    engine::Ref<TopbarLayer> topbar_;
    engine::Ref<FittingModel> model_;
    engine::Ref<AvatarStatusPanel> status_;
    engine::Ref<engine::Menu> menu_;
    engine::Ref<Inven> inven_;
    engine::Ref<PartComment> comment_;
    /// Null unless the tutorial runs.
    engine::Ref<EquipmentTutorial> tutorial_;
    engine::Ref<AvatarParts> lastChosen_;
    /// Of the part about which the player was asked; the comment may move on while the question is open.
    int upgradeInvenSeq_ = 0;
    /// Open exactly while an upgrade request is outstanding.
    Spinner spinner_;
    engine::Weak<CustomPopup> resultPopup_;
    bool isLeaving_ = false;
};
