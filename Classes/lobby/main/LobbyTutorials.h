#pragma once

#include "engine/base/Geometry.h"
#include "lobby/main/LobbyMenu.h"
#include "widgets/tutorial/ChatDialog.h"

class MainScene;

/// The lobby's three lessons: the free chest, the shop and the opening of the league. Each has a chat, and a guide that
/// leaves only one button within reach.
class LobbyTutorials : public ChatDialog::OnChatEventListener {
public:
    explicit LobbyTutorials(MainScene& lobby) : lobby_(lobby) {}

    /// Whether a lesson has taken the lobby over.
    bool startIfDue();
    /// Takes the guide away if it points at this button.
    void buttonPressed(LobbyButton button);
    void chestOpened();

    void OnChatEvent(const std::string& scriptName, int lineIndex, bool isLast) override;

private:
    void startChat(std::string_view scriptName);
    /// The hole's (x, y) is its top left corner.
    void guideTo(LobbyButton button, engine::Rect hole, engine::Vec2 point);
    void removeGuide();
    void tutorialEnd();

    MainScene& lobby_;
    engine::Weak<ChatDialog> chat_;
    engine::Weak<engine::Node> guide_;
    LobbyButton guidedButton_ = LobbyButton::FreeChest;
};
