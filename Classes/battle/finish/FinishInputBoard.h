#pragma once

#include <array>
#include <functional>
#include <string>

#include "battle/finish/FinishAttempt.h"
#include "engine/scene/Node.h"

namespace engine {
class MenuItem;
class ProgressBar;
}  // namespace engine

/// The three finish buttons, the boxes that show what was pressed, and the time gauge.
class FinishInputBoard : public engine::Node {
public:
    FinishInputBoard(bool twoRows, bool withCaption, const std::function<void(FinishButton)>& onPress);

    void setFinishInputButtonEnable(bool enabled);
    /// Shows a button held or let go without a finger.
    void drawFinishInputButton(FinishButton button, bool selected);
    void drawInputFinishCommand(FinishButton button, const FinishAttempt::Press& press);
    void drawFinishInputResult(const FinishAttempt::Press& press);
    void setTimeUsed(float share);

private:
    static std::string getFinishInputString(FinishButton button);
    void drawFinishInputResultIcon(FinishAttempt::Mark mark, int column);

    std::array<engine::MenuItem*, 3> buttons_{};
    engine::ProgressBar* gauge_ = nullptr;
};
