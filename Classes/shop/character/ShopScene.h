#pragma once

#include "engine/scene/Scene.h"
#include "shop/character/PartReveal.h"
#include "shop/character/ProductShelves.h"
#include "shop/common/Delivery.h"
#include "widgets/layout/TouchStatus.h"
#include "widgets/popup/CustomPopup.h"
#include "widgets/popup/Spinner.h"
#include "widgets/tutorial/ChatDialog.h"

class TopbarLayer;

/// The character shop: three parts that change every few hours, and three chests. A tap buys at once.
class ShopScene : public engine::Layer,
                  public IHttpRequestListener,
                  public CustomPopupDelegate,
                  public ChatDialog::OnChatEventListener {
public:
    /// How a part is to be revealed, and what follows.
    struct RevealSetup {
        engine::Ref<AvatarParts> part;
        bool rare = false;
        std::vector<int> completedMissions{};
        bool tutorial = false;
        /// The set that the part completes, as ShopSetCompleteTable numbers them; 0 for none.
        int completedSet = 0;
    };

    ShopScene();
    ~ShopScene() override;
    static engine::Ref<ShopScene> create();
    static engine::Ref<engine::Scene> scene();

    /// Waits for a running purchase and its chest, whose goods would otherwise go unseen.
    void goToBackPage();
    /// Brings a part out of a skull. A purchase does not use it: it only marks its slot.
    void skullReadyAnimation(const RevealSetup& setup);
    void startTutorial(std::string_view script);

    void onBackKey() override;
    void httpRequestListener(const ApiReply& reply) override;
    void onClickConfirmButton(CustomPopup* popup, int index) override;
    void OnChatEvent(const std::string& scriptName, int lineIndex, bool isLast) override;

private:
    void basicUiSetting();
    bool isBusy() const;
    void buy(const ShopItem& item);
    void readShopInfo(const ApiReply& reply);
    void readPurchase(const ApiReply& reply);
    void onRewardBoxOpenComplete();
    void showHoldings();
    void doMsgReceived(TouchStatus status);
    void menuCallbackFinish(std::function<void()> action);
    void closeItemPopup();
    void setComplete(int number);

    engine::Ref<TopbarLayer> topbar_;
    engine::Ref<ProductShelves> shelves_;
    engine::Ref<engine::Menu> menu_;
    Spinner spinner_;
    Delivery delivery_;
    bool isOpenPopup_ = false;

    engine::Weak<PartReveal> reveal_;
    int completedSet_ = 0;
    engine::Weak<ChatDialog> chat_;
};
