#pragma once

#include <string>
#include <string_view>

#include "account/signup/SelectCountryView.h"
#include "core/net/ServerRequest.h"
#include "core/resources/ResourcesManager.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "widgets/layout/TouchStatus.h"

namespace engine {
class EditBox;
class Label;
class Menu;
}  // namespace engine

/// The sign-up screen: an account without a game profile chooses its nickname, and goes back to the login.
class NickNameSettingScene : public engine::Layer,
                             public IHttpRequestListener,
                             public IRsourceListener,
                             public SelectCountryViewDelegate {
public:
    /// A button with this tag opens the country picker; the layout has none.
    static constexpr int kCountryTag = 1;
    static constexpr int kConfirmTag = 2;

    NickNameSettingScene();
    static engine::Ref<NickNameSettingScene> create() { return engine::makeRef<NickNameSettingScene>(); }
    static engine::Ref<engine::Scene> scene();

    void menuCallbackFinish(int buttonTag);
    void clearTouch() { acceptsPress_ = true; }
    void closeTouch() { acceptsPress_ = false; }
    void settingCountry() { countries_ = SelectCountryView::settingCountry(); }
    /// What the picker has handed back. The sign-up does not send it.
    const std::string& countryCode() const { return countryCode_; }

    /// Preloads the battle's pictures. The sign-up itself leaves that to the login screen.
    void loadingResource();

    void endLoadingListener(int loadedCount) override;
    void resourceProgress(int /*loadedCount*/) override {}
    void onClickCountryButton(SelectCountryView* view, CountryContent* content) override;
    void httpRequestListener(const ApiReply& reply) override;
    /// Abandons the sign-up: forgets the account and quits.
    void onBackKey() override;

private:
    void initBg();
    void initUI();
    void addNameBox();
    void editingBegan();
    void editingReturned();
    void nickNameInputComplete();
    void showPlaceholder(bool shown);
    void doMsgReceived(TouchStatus status);
    void openCountryPicker();
    void signUp();
    void refuse(std::string_view message);

    std::string nickname_;
    std::string countryCode_;
    SelectCountryView::Rows countries_;
    /// Off from a press of Confirm until the name is refused, and while the picker is open.
    bool acceptsPress_ = true;
    engine::Ref<engine::Menu> menu_;
    engine::Ref<engine::EditBox> editBox_;
    /// Shows the name while the box is not being edited.
    engine::Ref<engine::Label> nameLabel_;
};
