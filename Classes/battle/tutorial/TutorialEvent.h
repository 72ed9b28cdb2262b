#pragma once

#include <string_view>

/// What a tutorial is waiting for.
enum class TutorialEvent {
    None,
    ThreeMatched,
    FourMatched,
    FiveMatched,
    SkullMade,
    SkullUsed,
    FreezeMade,
    FreezeUsed,
    FreezeLanded,
    ElectricLanded,
    SmokeLanded,
    ReflectionLanded,
    HealUsed,
    HealMade,
};

/// What can happen in a battle that a tutorial cares about.
enum class TutorialTrigger { Match, ItemUsed, ItemLanded, Explosion };

struct TutorialEventRule {
    TutorialTrigger trigger;
    /// Time for the player to watch what they have done, before the next script.
    float delay;
    /// Without its "script_tutorial_".
    std::string_view nextScript;
};

/// Not for None.
const TutorialEventRule& ruleOf(TutorialEvent event);
