#pragma once

#include <array>

#include "engine/scene/Node.h"
#include "shop/limited/LimitedSet.h"

/// One package's character on the limited sale's stage: beside the other in the overview, or alone in the middle
/// among its four parts.
class LimitedShowcase {
public:
    /// How long every change of page takes.
    static constexpr float kPageSeconds = 0.6F;

    LimitedShowcase(engine::Node& stage, LimitedSet set, float restX);

    void showOverview();
    void showDetail();
    /// Makes way for the other's detail.
    void fadeOut();

    /// Lights the parts that the player has, and shows the skin once they are all there.
    void updateGetParts();
    /// Call it before updateGetParts, which would leave nothing to fade in.
    void celebrate(AvatarPartType type);

private:
    struct PartMark {
        engine::Ref<engine::Node> icon;
        engine::Ref<engine::Node> glow;
    };

    void arrange(engine::Vec2 place, int characterOpacity, int detailOpacity);

    LimitedSet set_;
    engine::Vec2 rest_;
    engine::Ref<engine::Node> character_;
    engine::Ref<engine::Node> incomplete_;
    engine::Ref<engine::Node> complete_;
    engine::Ref<engine::Node> parts_;
    /// In the order of kWornPartTypes.
    std::array<PartMark, 4> marks_;
};
