/*
 * Checks that the picture paths listed for nine screens exist as files in English, Korean and
 * Chinese. For each language it sets up a game without booting it, fills the player's inventory
 * from the catalogue and only then asks ResourcesManager for its lists, because the equipment list
 * depends on what the player owns.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/player/UserInfo.h"
#include "core/resources/ResourcesManager.h"
#include "engine/io/Files.h"
#include "json/RapidJson.h"
#include "support/GameDriver.h"

namespace {

using Lists = ResourcesManager;

/// With every part of the catalogue in the inventory, the equipment list names every part's two pictures.
void giveEveryPart() {
    rapidjson::Document catalogue;
    catalogue.Parse(engine::Files::get().read("data/catalogue.json").value_or("").c_str());
    // rapidjson asserts when a member is looked up on anything but an object, so a failed parse
    // has to stop here.
    ASSERT_TRUE(catalogue.IsObject());
    UserInfo& player = UserInfo::getInstance();
    // UserInfo is a shared instance, so the inventory is emptied before the parts go in.
    player.clearInven();
    for (const auto& set : catalogue["sets"].GetArray()) {
        for (const auto& part : set["parts"].GetArray()) {
            PartValues values;
            values.itemSeq = part["item_seq"].GetInt();
            values.type = AvatarParts::getItemTypeToItemSeq(values.itemSeq);
            values.name = part["name"].GetString();
            player.addInvenItem(engine::makeRef<AvatarParts>(std::move(values)));
        }
    }
    // The floor keeps a shrunken catalogue from passing with hardly any pictures checked.
    ASSERT_GE(player.getInven().size(), 64U);
}

/// Every picture that a screen frees when it closes, in the language folder of each device language.
TEST(ScreenPictures, EveryPathOfEveryScreensListExistsInEveryLanguage) {
    for (const auto* language : {"en", "ko", "zh"}) {
        SCOPED_TRACE(language);
        const GameDriver game({.boot = false, .game = {.language = language}});
        // A fatal failure in a helper returns from that helper alone; this wrapper ends the test
        // too.
        ASSERT_NO_FATAL_FAILURE(giveEveryPart());

        const std::pair<const char*, Lists::Paths> lists[] = {
            {"battle", Lists::getGameResources()},
            {"login", Lists::getLoginResources()},
            {"lobby", Lists::getMainResources()},
            {"shop", Lists::getShopSceneResources()},
            {"equipment", Lists::getZombieSetResources()},
            {"arcade", Lists::getArcadeModeResources()},
            {"waiting room", Lists::getBattleWaitResources()},
            {"result", Lists::getGameResultResources()},
            {"sign-up", Lists::getNickSetResources()},
        };
        for (const auto& [screen, paths] : lists) {
            // Gathering the gaps first lets one failure name all the missing files of a screen.
            std::vector<std::string> missing;
            for (const std::string& path : paths) {
                if (!engine::Files::get().exists(path)) missing.push_back(path);
            }
            EXPECT_THAT(missing, testing::IsEmpty()) << screen;
        }
    }
}

}  // namespace
