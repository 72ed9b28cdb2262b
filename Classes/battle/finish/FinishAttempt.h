#pragma once

#include <vector>

#include "core/equipment/PartTypes.h"

/// The numbers are those of a finish command's buttons.
enum class FinishButton { A = 1, B = 2, C = 3 };

/// The upper row of the input board spells a part's command, the lower one the set's.
enum class FinishRow { Part, Set };

/// The rules of one try at a finish command: which commands the presses still fit, and what the board shows for each.
class FinishAttempt {
public:
    static constexpr int kLength = 4;

    struct Mark {
        FinishRow row;
        bool right;

        bool operator==(const Mark&) const = default;
    };

    struct Press {
        /// From 1.
        int column = 0;
        std::vector<FinishRow> letterRows;
        std::vector<Mark> marks;
        /// The rows whose buttons the player now knows up to `column`.
        std::vector<FinishRow> discovered;
        /// The commands that still fit, in the order given. None means that the press was wrong.
        std::vector<FinishCommand> candidates;

        bool completes() const { return column == kLength && !candidates.empty(); }
    };

    FinishAttempt() = default;
    FinishAttempt(std::vector<FinishCommand> commands, bool twoRows);

    Press press(FinishButton button);
    bool isFull() const { return pressed_.size() >= kLength; }

private:
    std::vector<FinishCommand> isCheckFinishCommand() const;
    void judgeTwoRows(Press& press);

    std::vector<FinishCommand> commands_;
    std::vector<int> pressed_;
    bool twoRows_ = false;
    std::vector<FinishRow> openRows_;
};
