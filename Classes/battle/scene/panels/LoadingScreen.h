#pragma once

#include "core/scene/BattleRecords.h"
#include "engine/scene/Layer.h"

class Character;
class StatusPanel;
class UserInfo;

/// Introduces the two fighters, with a tip, while the battle waits to begin.
class LoadingScreen : public engine::Layer {
public:
    LoadingScreen(GameMode mode, Character& mine, Character& enemy);

    static float tipFontSize(std::size_t bytes);

private:
    void addTip();
    void addPlayerHeading(engine::Node& top, const UserInfo& player, bool isLeft) const;
    void LodingAnimation();
    void sizeUp();
    void flash();

    bool versus_;
    engine::Ref<StatusPanel> myPanel_;
    engine::Ref<StatusPanel> enemyPanel_;
};
