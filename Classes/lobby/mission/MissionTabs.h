#pragma once

#include <array>
#include <functional>

#include "lobby/mission/MissionContent.h"

namespace engine {
class Label;
class Menu;
class MenuItem;
class Node;
}  // namespace engine

/// The daily, ongoing and event tabs of the mission window, each with a mark for a reward that waits.
class MissionTabs {
public:
    /// From left to right.
    static constexpr std::array kTypes{MissionType::Daily, MissionType::Ongoing, MissionType::Event};

    MissionTabs(engine::Menu& menu, const std::function<void(MissionType)>& onPress);

    void select(MissionType type);
    /// From the player's missions.
    void updateMarks();
    /// The daily tab when none is marked.
    MissionType firstMarked() const;

private:
    struct Tab {
        engine::Ref<engine::MenuItem> button;
        engine::Ref<engine::Label> caption;
        engine::Ref<engine::Node> mark;
    };

    std::array<Tab, kTypes.size()> tabs_;
};
