/*
 * Maps an awaited event to the trigger that fulfils it, the pause that follows and the script that
 * comes next, by position in a constant table.
 */
#include "battle/tutorial/TutorialEvent.h"

#include <array>

const TutorialEventRule& ruleOf(TutorialEvent event) {
    using enum TutorialTrigger;
    // The rows follow the order of TutorialEvent, so a new event needs its row at the same place.
    static constexpr auto kRules = std::to_array<TutorialEventRule>({
        {Match, 1.2F, "game_2"},           // ThreeMatched
        {Match, 1.2F, "game_3"},           // FourMatched
        {Match, 1.2F, "game_4"},           // FiveMatched
        {Match, 2.5F, "battle_7_2"},       // SkullMade
        {Explosion, 5.5F, "battle_7_3"},   // SkullUsed
        {Match, 1.2F, "battle_2_3"},       // FreezeMade
        {ItemUsed, 2.0F, "battle_2_4"},    // FreezeUsed
        {ItemLanded, 2.5F, "battle_2_2"},  // FreezeLanded
        {ItemLanded, 2.0F, "battle_3_1"},  // ElectricLanded
        {ItemLanded, 2.5F, "battle_4_2"},  // SmokeLanded
        {ItemLanded, 2.0F, "battle_6_2"},  // ReflectionLanded
        {ItemUsed, 1.2F, "battle_5_3"},    // HealUsed
        {Match, 1.2F, "battle_5_2"},       // HealMade
    });
    // None has no row: ThreeMatched, 1, reads row 0, while None would wrap round to a huge index
    // and make at() throw.
    return kRules.at(static_cast<std::size_t>(event) - 1);
}
