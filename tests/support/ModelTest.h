/*
 * Gives tests of the game's models a small, known set of data to work on. The game member is built
 * before the constructor's body runs, so the engine is already up when the body fills the level
 * tables, creates the database, saves the parts and lastly loads the item data. The database has
 * to exist before parts are saved to it.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string_view>

#include "core/database/DatabaseManager.h"
#include "core/json/Json.h"
#include "core/player/UserInfo.h"
#include "support/GameDriver.h"

inline Json json(std::string_view text) {
    return Json::parse(text).value();
}

/// A game that has not booted, with a small catalogue: the ninja set (number 4, whose weapon is the katana), the bear
/// set (number 5, with no weapon of its own), and an axe.
class ModelTest : public testing::Test {
protected:
    ModelTest() {
        tables().setUserNextLevelInfo(json(R"([{"item_level": 1, "need_cnt": 2, "grade_0": 50, "grade_2": 400},
                                               {"item_level": 2, "need_cnt": 4, "grade_0": 90}])"));
        tables().setItemLevelUpInfo(json(R"([{"item_grade": 2, "item_type": 1, "item_power": 3, "item_hp": 1},
                                             {"item_grade": 2, "item_type": 3, "item_power": 2, "item_hp": 2}])"));
        // The last four digits of item_seq are the number of the set, and the first digit tells
        // its parts apart: 10004, 20004, 30004 and 40004 belong together, while 40001 stands
        // alone. Several rows leave fields out.
        const Json rows = json(R"([
            {"item_seq": 10004, "item_name": "ninja", "item_grade": 2, "item_type": 1, "item_power": 5, "item_hp": 10,
             "item_command": 3211, "item_element": 3, "item_element_val": 5},
            {"item_seq": 20004, "item_name": "ninja", "item_command": 1111},
            {"item_seq": 30004, "item_name": "ninja", "item_command": 2222},
            {"item_seq": 40004, "item_name": "katana", "item_command": 123, "item_power": 7},
            {"item_seq": 10005, "item_name": "bear", "item_power": 8, "item_hp": 8},
            {"item_seq": 20005, "item_name": "bear"},
            {"item_seq": 30005, "item_name": "bear"},
            {"item_seq": 40001, "item_name": "ax"}])");
        PartList parts;
        for (const Json& row : rows) parts.push_back(AvatarParts::createAvatarParts(row));
        player().getUserIDInfo().version = "1.0.0";
        database().createDatabase();
        database().saveAvatar(parts);
        database().initItemData();
    }

    static UserInfo& player() { return UserInfo::getInstance(); }
    static SystemData& tables() { return SystemData::getInstance(); }
    static DatabaseManager& database() { return DatabaseManager::getInstance(); }

    // Being a member, it is made anew for each test.
    GameDriver game{{.boot = false}};
};
