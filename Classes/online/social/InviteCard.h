#pragma once

#include "engine/scene/Layer.h"

/// What the two Facebook screens share: a card with one button on it. A touch beside both leaves the screen.
class InviteCard : public engine::Layer {
public:
    bool onTouchBegan(const engine::Touch& touch) override;
    void goToBackPage();

protected:
    static constexpr engine::Vec2 kButtonAt{460, 1000};
    static constexpr int kButtonTag = 1;

    explicit InviteCard(bool swallowsTouches);

    void setButton(engine::Node& button) { button_ = &button; }
    /// The button was pressed, and has sprung back.
    virtual void invite() = 0;

private:
    engine::Node* background_;
    engine::Weak<engine::Node> button_;
};
