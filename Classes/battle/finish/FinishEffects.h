#pragma once

#include <optional>
#include <queue>
#include <string>
#include <string_view>

#include "battle/finish/FinishEffect.h"

/// A finish script: the cues that accompany one cinematic, in the order in which they fire.
class FinishEffects {
public:
    FinishEffects() = default;
    FinishEffects(std::string name, int endFrame) : name_(std::move(name)), endFrame_(endFrame) {}
    /// Nothing when the text is not XML. Cues of an unknown kind are left out.
    static std::optional<FinishEffects> parse(std::string_view xml);

    void addFinishEffect(FinishEffect effect) { effects_.push(std::move(effect)); }
    void popFinishEffect() { effects_.pop(); }
    const std::queue<FinishEffect>& getFinishEffectList() const { return effects_; }

    const std::string& getName() const { return name_; }
    /// In whole seconds, rounded down.
    int getEndTime() const { return endFrame_ / kFinishFramesPerSecond; }
    /// Whether the local fighter performs.
    bool isWin() const { return win_; }
    void setIsWin(bool win) { win_ = win; }

private:
    std::string name_;
    int endFrame_ = 0;
    bool win_ = false;
    std::queue<FinishEffect> effects_;
};
