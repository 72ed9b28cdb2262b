#pragma once

#include <string>

#include "activity/Dialog.h"

/// What the activity shows above the game.
namespace desktop::overlay {

/// Opens above any dialog that is already there.
void show(const Dialog::Content& content);
/// Null when the game has the input.
Dialog* topDialog();
/// A brief message that takes no input. It replaces the last one.
void showToast(const std::string& text);

}  // namespace desktop::overlay
