/*
 * Draws the input of a finish command: the time gauge, the boxes, the buttons and the outcome of
 * each press. The constructor builds the fixed parts and passes presses on to the callback without
 * judging them. FinishInput judges them and comes back with a Press, whose rows and column say
 * where the letter and the marks go. Nothing here takes a letter away again, so each new attempt
 * gets a new board.
 */
#include "battle/finish/FinishInputBoard.h"

#include <fmt/format.h>

#include "widgets/layout/Gauges.h"
#include "widgets/layout/Layout.h"

using namespace engine;

namespace {

constexpr int kPressTag = 10;
constexpr int kLetterZ = 45;
constexpr int kMarkZ = 46;

// Buttons count from 1 and the array from 0: value 2 gives index 1, the letter b and the middle
// place at x = 0.
int indexOf(FinishButton button) {
    return static_cast<int>(button) - 1;
}

char letterOf(FinishButton button) {
    return static_cast<char>('a' + indexOf(button));
}

// Columns count from 1: column 1 lies at x = -190 and column 4 at -190 + 126 * 3 = 188.
Vec2 boxAt(FinishRow row, int column) {
    return {-190 + 126 * static_cast<float>(column - 1), row == FinishRow::Part ? 215.F : 120.F};
}

}  // namespace

FinishInputBoard::FinishInputBoard(bool twoRows, bool withCaption, const std::function<void(FinishButton)>& onPress) {
    // After a miss FinishInput fades the board as a whole, and that fade has to reach its
    // children.
    setCascade(true);
    constexpr Vec2 kGaugeAt{-276, -220};
    addSprite(*this, "finish_input/finish_input_time_bg.png", {.at = {-300, -220}, .anchor = anchor::kLeft, .z = 1});
    addSprite(*this, "finish_input/finish_input_time_bar_bg.png", {.at = kGaugeAt, .anchor = anchor::kLeft, .z = 1});
    gauge_ =
        &addBar(*this, "finish_input/finish_input_time_gage.png", {.at = kGaugeAt, .anchor = anchor::kLeft, .z = 2});

    addSprite(*this, twoRows ? "finish_input/finish_input_board_set.png" : "finish_input/finish_input_board.png",
              {.at = {0, 320}, .anchor = anchor::kTop, .z = 1, .scale = 2});
    if (withCaption) addLocalizedSprite(*this, "finish_input_board_text.png", "finish_input", {.at = {0, 315}, .z = 1});
    constexpr std::string_view kBox = "finish_input/finish_input_board_command_box.png";
    for (int column = 1; column <= FinishAttempt::kLength; ++column) {
        addSprite(*this, kBox, {.at = boxAt(FinishRow::Part, column), .z = 2});
        if (twoRows) addSprite(*this, kBox, {.at = boxAt(FinishRow::Set, column), .z = 2});
    }

    Menu& menu = addMenu(*this, {.at = {0, -60}, .z = 3});
    for (const FinishButton button : {FinishButton::A, FinishButton::B, FinishButton::C}) {
        const int index = indexOf(button);
        // The items belong to the menu; these pointers serve only to enable and redraw them. Each
        // button keeps its own copy of the callback, so the caller's may go once the board is
        // built.
        buttons_.at(index) =
            &addButton(menu, pressable(fmt::format("finish_input/button_{}", letterOf(button))),
                       [onPress, button] { onPress(button); },
                       {.at = {230 * static_cast<float>(index - 1), 0}, .tag = static_cast<int>(button)});
    }
    menu.setOpacity(0);
    // The fade does not hold back input: FinishInput sets whether the buttons work as soon as the
    // board is built.
    menu.runAction(act::fadeIn(2));
}

void FinishInputBoard::setFinishInputButtonEnable(bool enabled) {
    for (MenuItem* button : buttons_) button->setEnabled(enabled);
}

void FinishInputBoard::drawFinishInputButton(FinishButton button, bool selected) {
    MenuItem& item = *buttons_.at(indexOf(button));
    selected ? item.selected() : item.unselected();
}

std::string FinishInputBoard::getFinishInputString(FinishButton button) {
    return fmt::format("finish_input/input_{}.png", letterOf(button));
}

void FinishInputBoard::drawInputFinishCommand(FinishButton button, const FinishAttempt::Press& press) {
    for (const FinishRow row : press.letterRows) {
        addSprite(*this, getFinishInputString(button),
                  {.at = boxAt(row, press.column), .z = kLetterZ, .tag = kPressTag});
    }
}

void FinishInputBoard::drawFinishInputResult(const FinishAttempt::Press& press) {
    for (const FinishAttempt::Mark mark : press.marks) drawFinishInputResultIcon(mark, press.column);
}

void FinishInputBoard::drawFinishInputResultIcon(FinishAttempt::Mark mark, int column) {
    // Played for each right mark, so a press that is right in both rows sounds twice.
    if (mark.right) sound::play("sound/game/finish/game_finish_input_success.mp3");
    // The mark appears large and settles to 1.3 * 0.8 = 1.04 of its size.
    addSprite(*this, mark.right ? "finish_input/input_o.png" : "finish_input/input_x.png",
              {.at = boxAt(mark.row, column), .z = kMarkZ, .tag = kPressTag, .scale = 1.3F})
        .runAction(act::spawn({act::scaleBy(0.2F, 0.8F), act::fadeIn(0.2F)}));
}

void FinishInputBoard::setTimeUsed(float share) {
    gauge_->setPercentage(100 * share);
}
