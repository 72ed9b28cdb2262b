#pragma once

#include "engine/scene/Node.h"

namespace engine {
class SkeletonNode;
}

class Character;
class UserInfo;

/// One side of the loading screen: a fighter standing over its figures.
class StatusPanel : public engine::Node {
public:
    /// In versus it also shows the league.
    StatusPanel(const UserInfo& player, Character& fighter, bool isLeft, bool versus);

    float strength() const;
    /// The stronger fighter gloats and grows, here and in the battle; the weaker one cowers.
    void showOff(bool isStronger);
    /// A row of the fighter's skills along the panel's foot.
    void setSkillIcon();

private:
    void addFigures();
    void addLeague(int leaguePoints);

    engine::Ref<Character> fighter_;
    engine::Ref<engine::SkeletonNode> sample_;
    bool isLeft_;
};
