#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Layer.h"

class AvatarParts;
class CustomPopup;
class ShopItem;
enum class PackageOffer;

enum class CustomPopupKind {
    NoButtons = 0,
    /// Negative on the left, positive on the right.
    TwoButtons = 1,
    Confirm = 2,
};

/// Hears a popup's buttons. A popup with a delegate never closes itself: the delegate dismisses it, which is all that
/// the operations do unless they are overridden.
///
/// The popups that answer to a delegate go with it, for their buttons would no longer do what they say.
class CustomPopupDelegate : public virtual engine::Tracked {
public:
    CustomPopupDelegate() = default;
    /// A copy answers for no popup.
    CustomPopupDelegate(const CustomPopupDelegate& other) : Tracked(other) {}
    CustomPopupDelegate& operator=(const CustomPopupDelegate& /*other*/) { return *this; }
    ~CustomPopupDelegate() override;

    virtual void onClickConfirmButton(CustomPopup* popup, int index);
    virtual void onClickPositiveButton(CustomPopup* popup, int index);
    virtual void onClickNegativeButton(CustomPopup* popup, int index);
    virtual void onClickBackButton(CustomPopup* popup, int index);

    /// Dismisses every popup that answers to this delegate. For an owner that goes before its life ends.
    void dismissPopups();

private:
    friend class CustomPopup;

    std::vector<engine::Weak<CustomPopup>> popups_;
};

/// The game's modal popup. It is set up, then shown in one of its forms over the running scene:
///
///     auto popup = CustomPopup::create(CustomPopupKind::TwoButtons);
///     popup->setIndex(kBuyHearts);
///     popup->setTitle(title);
///     popup->setMesasge(question);
///     popup->setDelegate(this);
///     popup->show();
class CustomPopup : public engine::Layer {
public:
    static constexpr int kPackageDetailTag = 1;
    static constexpr int kPackageOfferTag = 10101;
    /// Posted by an offer's buy button. The text is the product's number; the product itself is the popup's product().
    static constexpr std::string_view kBuyCash = "BuyCash";

    /// `top` is the distance from the screen's top edge to the frame's. Zeros give 600, 600 and 250.
    explicit CustomPopup(CustomPopupKind kind = CustomPopupKind::NoButtons, int width = 0, int height = 0, int top = 0);
    static engine::Ref<CustomPopup> create(CustomPopupKind kind = CustomPopupKind::NoButtons, int width = 0,
                                           int height = 0, int top = 0);

    /// A message box in its usual frame.
    struct Box {
        CustomPopupKind kind = CustomPopupKind::Confirm;
        int index = 0;
        std::string_view title{};
        std::string_view message{};
        /// An empty caption keeps "Yes" and "No".
        std::string_view positive{};
        std::string_view negative{};
    };

    static engine::Ref<CustomPopup> showBox(const Box& box, CustomPopupDelegate* delegate);
    /// A box with one confirm button, not yet shown.
    static engine::Ref<CustomPopup> customMessageBox(std::string_view title, std::string_view message);
    /// Shows a message box titled "Notification".
    static engine::Ref<CustomPopup> showNotice(std::string_view message, CustomPopupDelegate* delegate = nullptr,
                                               int index = 0);
    /// Shows a box with "No" and "Yes", by default titled "Notification".
    static engine::Ref<CustomPopup> showQuestion(std::string_view message, CustomPopupDelegate* delegate, int index,
                                                 std::string_view title = {});
    /// Shows the notice that the network is unstable.
    static engine::Ref<CustomPopup> showNetworkError(CustomPopupDelegate* delegate = nullptr, int index = 0);
    /// Shows a text at the top of the screen for four seconds, and leaves the screen usable.
    static void toast(std::string_view text);
    /// Moves the toasts that are showing into the room above `y`, and shrinks those that are too tall for it.
    static void keepToastsAbove(float y);

    /// The caller's number, handed back with every click.
    void setIndex(int index) { index_ = index; }
    int getIndex() const { return index_; }
    /// The popup goes when its delegate does.
    void setDelegate(CustomPopupDelegate* delegate);
    void setTitle(std::string_view title) { title_ = title; }
    void setMesasge(std::string_view message) { message_ = message; }
    /// An empty caption keeps "Yes" and "No".
    void setPositiveButton(std::string_view caption) { positiveCaption_ = caption; }
    void setNegativeButton(std::string_view caption) { negativeCaption_ = caption; }
    /// A note for the delegate; the popup itself never reads it.
    void setIsComplete(bool complete) { complete_ = complete; }
    bool getIsComplete() const { return complete_; }
    /// Leaves the screen undarkened, and lets a package offer slide in without its pause. Set it before showing.
    void setNoBackdrop(bool noBackdrop) { noBackdrop_ = noBackdrop; }
    /// What a package detail or offer is about; may be null.
    const engine::Ref<ShopItem>& product() const { return product_; }

    // The forms. Only the message box and the loading spinner keep touches from the screen beneath.

    void show();
    void progressShow();
    void searchProgressShow();
    /// The close button reports a negative click.
    void friendFightProgressShow(bool withCloseButton);
    /// Buy reports a positive click and close a negative one.
    void packageDetailPopupShow(const engine::Ref<ShopItem>& item);
    /// Unlike the other forms, an offer is not added to the scene: the caller adds it to its own layer.
    void popupGuildPackage(PackageOffer kind);
    void enabledGuildPackageTouch(bool enabled);
    /// These two report a back click.
    void upgradePopupShow(const AvatarParts& part, int attackGain, int healthGain);
    void avatarPopupShow(std::string_view text, std::string_view setName, std::string_view weaponName);

    void dismiss();
    void progressDismiss() { dismiss(); }
    void removeItems();

    // What the buttons do.
    void onClickConfirm();
    void onClickPositive();
    void onClickNegative();
    void onClickBack();
    void friendFightCancel();

protected:
    CustomPopupDelegate* delegate() const { return delegate_.get(); }
    void swallowTouches();
    /// Adds the backdrop, and puts the popup over everything in the host scene.
    void present();

private:
    using Report = void (CustomPopupDelegate::*)(CustomPopup*, int);

    void report(Report click);
    void addBackdropUnlessOff();
    void addBoxButtons(engine::Node& frame);
    /// Shows the offer's close button, once the player has had time to read.
    static void showBackBtnAni(engine::Node& closeButton);

    CustomPopupKind kind_;
    engine::Size frameSize_;
    float top_;
    int index_ = 0;
    engine::Weak<CustomPopupDelegate> delegate_;
    std::string title_;
    std::string message_;
    std::string positiveCaption_;
    std::string negativeCaption_;
    engine::Ref<ShopItem> product_;
    engine::Weak<engine::Layer> offerMenu_;
    bool sellsProduct_ = false;
    bool noBackdrop_ = false;
    bool complete_ = false;
};
