#pragma once

#include "engine/ui/NineSlice.h"
#include "widgets/controls/OnClick.h"

class AvatarParts;
enum class RewardInfoKind;

/// Shows a part that the player has just obtained, compares it with the one worn, and counts its copies up. The opener
/// adds it, usually with motion::springIn, and removes it when its button is pressed.
class ItemGetPopup : public engine::NineSlice {
public:
    static constexpr int kConfirmTag = 101;

    /// `parts` already counts the `addCount` new copies; `owned` says whether the player had it before.
    ItemGetPopup(const engine::Ref<AvatarParts>& parts, bool owned, int addCount, OnClick onConfirm,
                 bool titleChain = false, bool dim = false);
    /// The same frame for a sum of gold, crosses or hearts.
    ItemGetPopup(RewardInfoKind kind, int amount, OnClick onConfirm, bool titleChain = false, bool dim = false);

private:
    void addConfirmButton(OnClick onConfirm);
    void addCountGauge(int addCount);
    void scheduleItemGetProgress();

    engine::Ref<AvatarParts> parts_;
    float progressValue_ = 0;
    float progressTarget_ = 0;
};
