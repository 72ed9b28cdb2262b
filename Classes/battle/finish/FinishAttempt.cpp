/*
 * Follows one try at a finish command, press by press. Each press is added to the buttons so far,
 * the commands that still begin with them are kept as candidates, and their number decides which
 * rows are marked right or wrong. The open rows carry over between presses: once only one command
 * fits, the other row is closed.
 */
#include "battle/finish/FinishAttempt.h"

#include <algorithm>

#include "battle/finish/FinishNames.h"

FinishAttempt::FinishAttempt(std::vector<FinishCommand> commands, bool twoRows)
    : commands_(std::move(commands)), twoRows_(twoRows) {
    if (twoRows) openRows_.push_back(FinishRow::Set);
    openRows_.push_back(FinishRow::Part);
}

FinishAttempt::Press FinishAttempt::press(FinishButton button) {
    pressed_.push_back(static_cast<int>(button));
    // Copies the open rows before judging can close one, so this letter still appears in a row
    // that it rules out.
    Press press{
        .column = static_cast<int>(pressed_.size()), .letterRows = openRows_, .candidates = isCheckFinishCommand()};
    if (press.candidates.empty()) {
        for (const FinishRow row : openRows_) press.marks.push_back({row, false});
    } else if (twoRows_) {
        judgeTwoRows(press);
    } else {
        press.marks = {{FinishRow::Part, true}};
        press.discovered = {FinishRow::Part};
    }
    return press;
}

std::vector<FinishCommand> FinishAttempt::isCheckFinishCommand() const {
    std::vector<FinishCommand> candidates = commands_;
    std::erase_if(candidates, [this](const FinishCommand& command) {
        // The length check must come first: it keeps std::equal from reading past the end of a
        // shorter command.
        return command.buttons.size() < pressed_.size() ||
               !std::equal(pressed_.begin(), pressed_.end(), command.buttons.begin());
    });
    return candidates;
}

void FinishAttempt::judgeTwoRows(Press& press) {
    if (press.candidates.size() == 2) {
        for (const FinishRow row : openRows_) press.marks.push_back({row, true});
        press.discovered = {FinishRow::Part, FinishRow::Set};
    } else if (press.candidates.size() == 1) {
        const bool isSet = press.candidates.front().name.starts_with(finishName::kSet);
        const FinishRow row = isSet ? FinishRow::Set : FinishRow::Part;
        press.marks = {{row, true}};
        // Marks the other row wrong only on the press that closes it, so this must run before
        // openRows_ is narrowed.
        if (openRows_.size() == 2) press.marks.push_back({isSet ? FinishRow::Part : FinishRow::Set, false});
        press.discovered = openRows_ = {row};
    }
}
