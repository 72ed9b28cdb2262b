/*
 * Plays a scripted conversation, one line for each tap. startScript loads the whole script and
 * shows its first line, changeNextText steps through the rest, and the listener hears of each line
 * as it is shown. The tap after the last line only reports the end and leaves that line standing;
 * endScript is what clears and hides the dialog. Call endScript before starting another script,
 * because loading appends to lines_ and does not reset index_.
 */
#include "widgets/tutorial/ChatDialog.h"

#include <pugixml.hpp>

#include "core/player/UserInfo.h"
#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "widgets/layout/Layout.h"

using namespace engine;

namespace {

// In a script this name stands for the player, who gets the nickname and the hero portrait.
constexpr std::string_view kPlayer = "USER";
constexpr std::string_view kHeroPortrait = "ui_chat_dialog/chat_dialog_cha_hero.png";
constexpr std::string_view kPunkPortrait = "ui_chat_dialog/chat_dialog_cha_punk.png";
constexpr std::string_view kNextSound = "sound/tutorial/tutorial_next_button.mp3";
constexpr std::string_view kMissingText = "Text Load Fail";
constexpr Vec2 kPictureAt{360, 830};
constexpr Vec2 kNextAt{578, 106};
/// A long line shrinks rather than run under the next button.
constexpr Size kTextBox{465, 104};
constexpr int kDimTag = 40;
constexpr int kNextTag = 101;

}  // namespace

ChatDialog::ChatDialog(std::string_view scriptName, OnChatEventListener* listener) {
    dim_ = &addNineSlice(*this, "waitingRoom/matching_loading_dim.png", {2, 2, 1, 1}, kScreenSize,
                         {.at = kScreenCenter, .tag = kDimTag});
    addNineSlice(*this, "ui_chat_dialog/chat_dialog_text_box.png", {100, 100, 10, 10}, {},
                 {.at = {360, 50}, .anchor = anchor::kBottom, .z = 2, .scale = 2});
    text_ = &addLabel(*this, "",
                      {.at = {161, 230},
                       .anchor = anchor::kTopLeft,
                       .z = 4,
                       .size = 32,
                       .color = kBlack,
                       .box = kTextBox,
                       .align = HAlign::Left,
                       .verticalAlign = VAlign::Top});
    portrait_ = &addSprite(*this, kHeroPortrait, {.at = {83, 195}, .anchor = anchor::kBottom, .z = 5});
    addSprite(*this, "ui_chat_dialog/chat_dialog_btn_next.png", {.at = kNextAt, .z = 4});
    addSprite(*this, "ui_chat_dialog/chat_dialog_next_arrow.png",
              {.at = kNextAt, .z = 5, .scale = 0.8F, .opacity = 120});
    // All but invisible, and as large as the lower part of the screen.
    addButton(*this, "ui_common/common_ui_big_btn_confirm_n.png", [this] { changeNextText(); },
              {.at = {360, 50}, .anchor = anchor::kBottom, .z = 6, .tag = kNextTag, .scale = 5, .opacity = 1});
    picture_ = &addSprite(*this, kInvisiblePicture, {.at = kPictureAt, .z = 5});
    imageLayer_ = &addGroup(*this, {.at = kPictureAt, .z = 6});

    // Has to come last: the first line is written into the label, portrait, picture and image
    // layer made above.
    startScript(scriptName, listener);
}

void ChatDialog::startScript(std::string_view scriptName, OnChatEventListener* listener) {
    setVisible(true);
    listener_ = listener;
    loadSpript(scriptName);
    // A script that cannot be read, or has no chat in it, shows no line, and the listener hears
    // nothing.
    if (!lines_.empty()) setChatText(lines_.front());
}

// Brings back the empty list and zero index that startScript counts on. The dialog itself stays
// alive and can play another script.
void ChatDialog::endScript() {
    lines_.clear();
    lineCount_ = 0;
    index_ = 0;
    listener_.reset();
    hide();
}

void ChatDialog::loadSpript(std::string_view scriptName) {
    const std::string path = fmt::format("data/script/{}.xml", scriptName);
    // A file that cannot be read becomes empty text, which pugixml refuses as having no root
    // element, so both failures end in the same log line.
    const std::string xml = Files::get().read(path).value_or("");
    pugi::xml_document document;
    if (!document.load_buffer(xml.data(), xml.size())) {
        engine::log("fileOpen Fail - {}", path);
        return;
    }

    lineCount_ = 0;
    // Without a script element the loop does not run, since a null pugixml node has no children.
    for (const pugi::xml_node chat : document.child("script").children("chat")) {
        const std::string character = chat.child_value("character");
        // pugixml reads an absent child as empty text or 0, so a chat may leave out its motion or
        // image_path. Names and texts are looked up here, once for the whole script.
        lines_.push_back({
            .scriptName = std::string(scriptName),
            .lineIndex = lineCount_++,
            .displayName = character == kPlayer ? UserInfo::getInstance().getUserIDInfo().nick_name
                                                : LocalizedString(character, kMissingText),
            .character = character,
            .text = LocalizedString(chat.child_value("text"), kMissingText),
            .motion = chat.child("motion").text().as_int(),
            .imagePath = chat.child_value("image_path"),
        });
    }
}

void ChatDialog::changeNextText() {
    sound::play(kNextSound);
    // With 3 lines, two taps take index_ from 0 to 2, and the third reports index 2 as the last.
    // Further taps report the end again until the script is ended. With no lines, only the sound
    // plays.
    if (index_ < lineCount_ - 1) {
        ++index_;
        engine::log("text : {}", index_);
        setChatText(lines_[static_cast<std::size_t>(index_)]);
    } else if (!lines_.empty()) {
        tellListener(lines_.front().scriptName, index_, true);
    }
}

void ChatDialog::setChatText(const ChatInfo& line) {
    text_->setText(line.text);
    const std::string_view portrait = getCharacterFileName(line.character);
    portrait_->setTexture(portrait.empty() ? kInvisiblePicture : portrait);
    showPicture(line.imagePath);
    // Emptied before the listener is told, so that whatever is added there in answer to this line
    // stays.
    imageLayer_->removeAllChildren();
    // The last step, because the listener may end the script, which destroys the line this
    // reference points to.
    tellListener(line.scriptName, line.lineIndex, false);
}

void ChatDialog::showPicture(const std::string& path) {
    picture_->setVisible(!path.empty());
    if (path.empty()) return;
    setPicture(*picture_, path);
    // The next tap can come within the 0.4 seconds that the previous pop-up takes, and two
    // scalings would then run together.
    picture_->stopAllActions();
    runImagePopUpAction(*picture_, 1, 1);
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the listener may drop the original.
void ChatDialog::tellListener(std::string scriptName, int lineIndex, bool isLast) const {
    if (listener_) listener_->OnChatEvent(scriptName, lineIndex, isLast);
}

// Takes the script's own key, not the translated name, so the match does not depend on the
// language. An empty result makes setChatText use the invisible picture.
std::string_view ChatDialog::getCharacterFileName(std::string_view character) {
    if (character == kPlayer) return kHeroPortrait;
    if (character == "TEXT_CHARACTER_NAME_PUNK" || character == "TEXT_CHARACTER_NAME_QUESTION_MARK") {
        return kPunkPortrait;
    }
    return {};
}

void ChatDialog::runImagePopUpAction(Node& sprite, float scaleX, float scaleY) {
    // Both start values are set at once, so the sprite is not seen at full size during the short
    // delay before it grows.
    sprite.setOpacity(0);
    sprite.setScale(0.01F);
    sprite.runAction(act::fadeTo(0.2F, 255));
    // backOut carries the scale a little past its target before it settles there. The fade is over
    // in half that time.
    sprite.runAction(act::sequence({act::delay(0.01F), act::eased(ease::backOut, act::scaleTo(0.4F, scaleX, scaleY))}));
}
