/*
 * Lays out the search field, its button and the line for an empty result, and reports a press of
 * the button with the text typed. The button passes searchText_, which follows every change, and
 * not the box's own text, since the box is emptied for a moment when editing ends.
 */
#include "online/friends/FriendSearchBar.h"

#include "engine/ui/EditBox.h"
#include "engine/ui/NineSlice.h"
#include "widgets/layout/Layout.h"

using namespace engine;

namespace {

constexpr int kBoxTag = 201;
constexpr int kButtonMenuTag = 202;
constexpr int kNotFoundTag = 203;
constexpr std::string_view kRestoreTimer = "nickNameInputComplete";

}  // namespace

FriendSearchBar::FriendSearchBar(Search search) {
    const auto field = NineSlice::create("ui_signup/input_box.png", {3, 3, 4, 4});
    box_ = &addNode(*this, makeRef<EditBox>(Size{538, 82}, field, kGameFont, 38),
                    {.at = {90, 1040}, .anchor = anchor::kTopLeft, .tag = kBoxTag});
    box_->setTextColor(kWhite);
    box_->setPlaceholder(LocalizedString("TEXT_FRIEND_SEARCH_HINT", "Search Usernames"), {166, 166, 166});
    box_->setEvents({.began =
                         [this] {
                             // Editing resumes before the timer has fired: the text is put back
                             // now, so the player does not go on from an empty box.
                             if (isScheduled(kRestoreTimer)) nickNameInputComplete();
                         },
                     .changed = [this](const std::string& text) { searchText_ = text; },
                     .returned = [this] { editBoxReturn(); }});

    // The button lies on the box, and must be asked first.
    Menu& menu = addMenu(*this, {.z = 1, .tag = kButtonMenuTag, .priority = box_->touchPriority() - 1});
    addButton(menu, pressable("ui_signup/btn_select"), [this, search = std::move(search)] { search(searchText_); },
              {.at = {515, 1035},
               .anchor = anchor::kTopLeft,
               .caption = LocalizedString("TEXT_FRIEND_SEARCH", "Search"),
               .captionSize = 22});
    notFound_ = &addLabel(*this, LocalizedString("TEXT_FRIEND_SEARCH_NOT_FOUND", "No search result"),
                          {.at = {360, 820}, .tag = kNotFoundTag, .size = 36, .box = {600, 300}, .visible = false});
}

// The text is saved before the box is cleared, since the restore 0.1 seconds later reads the saved
// copy.
void FriendSearchBar::editBoxReturn() {
    searchText_ = box_->text();
    box_->setText({});
    scheduleOnce(kRestoreTimer, 0.1F, [this] { nickNameInputComplete(); });
}

void FriendSearchBar::nickNameInputComplete() {
    // Stops a pending timer after an early restore; fired later, it would set the text again
    // during editing.
    unschedule(kRestoreTimer);
    box_->setText(searchText_);
}
