#pragma once

#include "engine/ui/Label.h"

class Avatar;
class FittingRoom;

/// The panel beside the fighter: attack and health, the worn parts' skills, and the buttons of the two finish moves.
class AvatarStatusPanel : public engine::Node {
public:
    AvatarStatusPanel();

    /// The worn totals, and what the parts being tried on would change.
    void setAvatarStatus(const FittingRoom& room);
    void setFinishCommend(const Avatar& avatar);

private:
    void setSkillInfoSprite(const Avatar& avatar);

    engine::Ref<engine::Label> attack_;
    engine::Ref<engine::Label> health_;
    engine::Ref<engine::Label> attackChange_;
    engine::Ref<engine::Label> healthChange_;
    engine::Ref<engine::Node> skillBox_;
    /// Its origin is on the panel's left edge, level with the top of the finish box.
    engine::Ref<engine::Node> finishRows_;
};
