#pragma once

#include <functional>

#include "widgets/tutorial/ChatDialog.h"

/// Walks a new player to the weapon tab and to the first weapon. It lies over the equipment screen, which tells it
/// what the player has done.
class EquipmentTutorial : public engine::Node, public ChatDialog::OnChatEventListener {
public:
    enum class Stage { Talking, AwaitsWeaponTab, AwaitsWeapon };

    explicit EquipmentTutorial(std::function<void()> onFinished);

    Stage stage() const { return stage_; }
    /// What the present stage awaits has happened.
    void eventTutorial();

private:
    void OnChatEvent(const std::string& scriptName, int lineIndex, bool isLast) override;
    void guideTo(engine::Rect hole, engine::Vec2 point);

    std::function<void()> onFinished_;
    engine::Ref<ChatDialog> dialog_;
    engine::Ref<engine::Node> guide_;
    Stage stage_ = Stage::Talking;
};
