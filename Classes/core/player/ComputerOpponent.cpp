/*
 * Turns the shared enemy record into a computer player with fixed results and the common base
 * stats; avatar, AI level and league come from the caller.
 */
#include "core/player/ComputerOpponent.h"

#include "core/player/UserInfo.h"

void prepareComputerOpponent(engine::Ref<Avatar> avatar, const AiLevel& aiLevel, int league) {
    UserInfo::getEnemyInstance().initAi(
        {.user_id = "AI", .nick_name = "Zombie"}, std::move(avatar),
        {.ranking = 10000, .ratingpoint = 2100, .league = league, .win = 300, .lose = 200, .draw = 2, .victory_val = 3},
        UserInfo::loadStatusInfo(), aiLevel);
}
