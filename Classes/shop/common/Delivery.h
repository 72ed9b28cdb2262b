#pragma once

#include <functional>

#include "widgets/reward/RewardBox.h"

/// Hands a purchase's goods to the player over a shop screen: a part in its popup, a chest, or both at once.
class Delivery : public RewardBox::OnRewardBoxOpenCompleteListener {
public:
    /// The tag of an open chest among the screen's children.
    static constexpr int kChestTag = 2;

    enum class Entrance { Plain, Festive };

    /// The popup or chest no longer counts as open when its callback runs.
    struct Callbacks {
        std::function<void()> partClosed{};
        std::function<void(const RewardBox& chest)> chestClosed{};
    };

    Delivery(engine::Node& screen, Callbacks callbacks) : screen_(screen), callbacks_(std::move(callbacks)) {}

    /// Adds the copies that {"item_seq", "add_count"} names and shows them. False for an absent or unknown part.
    bool givePart(const Json& item, Entrance entrance);
    /// What a button of the part's popup asks for: to close it, or to put the part on.
    void menuCallbackItemPopup(int buttonTag);
    void closeItemPopup();
    /// Puts the part of the popup on the fighter and tells the server, whose reply goes to the screen; closes the popup
    /// instead when the part is worn already.
    void equipItem();
    /// Opens a reply's "box"; null when there is none.
    const RewardBox* openChest(const Json& box);

    bool isOpen() const { return itemPopup_ || chest_; }
    /// A chest gives each reward as it shows it, so the screen must not close under it.
    bool isChestOpen() const { return static_cast<bool>(chest_); }

    void onRewardBoxOpenComplete() override;

private:
    engine::Node& screen_;
    Callbacks callbacks_;
    engine::Weak<engine::Node> itemPopup_;
    engine::Ref<AvatarParts> givenPart_;
    engine::Weak<RewardBox> chest_;
};
