/*
 * Keeps one story entry's state, number and star count, and nests entries of the same type, so a
 * chapter owns its sub-stages in the order in which the stage list numbers them.
 */
#pragma once

#include <vector>

#include "engine/base/Ref.h"

enum class StageFlag { Locked = 1, New = 2, Cleared = 3 };

/// A chapter of the story mode, or one of its sub-stages.
class ArcadeStageContent : public engine::Object {
public:
    using List = std::vector<engine::Ref<ArcadeStageContent>>;

    // The float star count loses its fraction: 2.9 is kept as 2.
    ArcadeStageContent(StageFlag flag, int number, float stars)
        : flag_(flag), number_(number), stars_(static_cast<int>(stars)) {}

    StageFlag getStageFlag() const { return flag_; }
    void setStageFlag(StageFlag flag) { flag_ = flag; }
    int getStageNumber() const { return number_; }
    void setStageNumber(int number) { number_ = number; }
    int getStarCount() const { return stars_; }
    void setStarCount(int stars) { stars_ = stars; }
    const List& getsubStageInfo() const { return subStages_; }
    /// Appends it.
    void setSubStageInfo(engine::Ref<ArcadeStageContent> entry) { subStages_.push_back(std::move(entry)); }

private:
    StageFlag flag_;
    int number_;
    int stars_;
    List subStages_;
};
