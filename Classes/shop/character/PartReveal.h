#pragma once

#include <functional>

#include "engine/scene/Layer.h"

class AvatarParts;

/// A skull rattles until it is tapped; then its top flies off and a part's box comes out of it.
class PartReveal : public engine::Layer {
public:
    struct Events {
        std::function<void()> opened;
        /// The box has landed.
        std::function<void()> shown;
        // The box's two buttons.
        std::function<void()> confirm;
        std::function<void()> equip;
    };

    PartReveal(engine::Ref<AvatarParts> part, bool rare, Events events);

    bool onTouchBegan(const engine::Touch& touch) override;

private:
    void touchScreen();
    void resumeSkullAnimation();
    void skullOpenAnimation();
    void itemBoxAnimation(engine::Node& box);

    engine::Ref<AvatarParts> part_;
    bool rare_;
    Events events_;
    engine::Ref<engine::Node> skull_;
    engine::Ref<engine::Node> skullTop_;
    /// There while it waits for the tap.
    engine::Ref<engine::Node> prompt_;
};
