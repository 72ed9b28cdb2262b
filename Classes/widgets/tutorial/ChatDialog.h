#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Layer.h"
#include "widgets/controls/OnClick.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

/// A scripted tutorial conversation at the foot of the screen, and the guides with which tutorials steer a finger.
class ChatDialog : public engine::Layer {
public:
    class OnChatEventListener : public virtual engine::Tracked {
    public:
        /// Called as each line appears, and with `isLast` when next is pressed on the last one.
        virtual void OnChatEvent(const std::string& scriptName, int lineIndex, bool isLast) = 0;
    };

    struct ChatInfo {
        std::string scriptName;
        int lineIndex = 0;
        std::string displayName;
        /// "USER", or the text key of the speaker's name.
        std::string character;
        std::string text;
        int motion = 0;
        std::string imagePath;
    };

    enum class HandMotion { Down = 1, Right = 3, AllWays = 10 };

    /// Starts the script at once, so the listener hears of its first line before the caller has the dialog.
    ChatDialog(std::string_view scriptName, OnChatEventListener* listener);

    /// Keeps the lines already held: call endScript first to play a new script from its start.
    void startScript(std::string_view scriptName, OnChatEventListener* listener);
    void endScript();
    void changeNextText();
    void hide() { setVisible(false); }
    void setDimVisible(bool visible) { dim_->setVisible(visible); }
    /// Where the listener puts its own pictures; its origin is at (360, 830), and every line empties it.
    engine::Node& getImage() const { return *imageLayer_; }
    void setOnChatEventListener(OnChatEventListener* listener) { listener_ = listener; }

    /// Empty for a speaker without a portrait.
    static std::string_view getCharacterFileName(std::string_view character);
    static void runImagePopUpAction(engine::Node& sprite, float scaleX, float scaleY);

    /// Adds a frame to `target` that takes every touch except those in the hole, and returns its layer.
    /// The hole's (x, y) is its top left corner; in board mode, the centre of its bottom left cell.
    static engine::Layer& setTouchGuide(engine::Rect hole, engine::Node& target, const OnClick& onFrameTouched,
                                        bool boardMode, int z, bool dark);
    static void createTouchGuidePoint(engine::Node& node, engine::Vec2 point);
    static void createTouchGuideHand(engine::Node& node, engine::Vec2 point, HandMotion motion);
    /// The tag of a frame's four pieces.
    static constexpr int kTouchGuideTag = 999999;

private:
    void loadSpript(std::string_view scriptName);
    void setChatText(const ChatInfo& line);
    void showPicture(const std::string& path);
    /// Takes a copy of the name, since the listener may end the script that holds it.
    void tellListener(std::string scriptName, int lineIndex, bool isLast) const;

    std::vector<ChatInfo> lines_;
    /// How many lines the last load added.
    int lineCount_ = 0;
    int index_ = 0;
    engine::Weak<OnChatEventListener> listener_;
    engine::Ref<engine::Node> dim_;
    engine::Ref<engine::Label> text_;
    engine::Ref<engine::Sprite> portrait_;
    engine::Ref<engine::Sprite> picture_;
    engine::Ref<engine::Node> imageLayer_;
};
