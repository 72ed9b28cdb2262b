#pragma once

#include "engine/ui/MenuItem.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

/// The lobby's free chest: its countdown, and the trappings of the legendary chest while the player holds one.
/// The times are those of the player's record.
class FreeChestButton : public engine::MenuItem {
public:
    explicit FreeChestButton(Callback onPress);

    bool isReady() const { return ready_; }
    /// Counts down `seconds` from the moment at which the record's chest time was read.
    void startFreeTimer(int seconds);
    /// Makes the chest that is being waited for a legendary one, as the tutorial's parting gift.
    void grantSpecialChest();
    /// Back to the plain chest.
    void endSpecialChest();

    void update(float seconds) override;

private:
    void updateTime(int remaining);
    void changeFreeChestButton(bool ready);
    void initSpecialChest(bool ready);
    void addSpecialLights();
    void timerEndSpecialChest();

    engine::Ref<engine::Sprite> plate_;
    engine::Ref<engine::Sprite> icon_;
    engine::Ref<engine::Label> name_;
    engine::Ref<engine::Label> countdown_;
    // These exist only with a legendary chest.
    engine::Weak<engine::Node> lights_;
    engine::Weak<engine::Node> trappings_;
    engine::Weak<engine::Node> lock_;
    engine::Weak<engine::Label> bubbleText_;

    int waitSeconds_ = 0;
    int shownSeconds_ = 0;
    bool ready_ = false;
};
