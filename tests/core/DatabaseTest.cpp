/*
 * Checks the stored catalogue and the balance tables on a fixture that starts with both filled.
 * The Database tests write through the database object, restart the game or spoil the save file,
 * and then read back what createDatabase and initItemData make of it. The BalanceTables tests stay
 * in memory and ask for the values at missing rows and at the edges of the leagues. Both suite
 * names are aliases of one fixture.
 */
#include "core/player/StoreKeys.h"
#include "engine/io/Files.h"
#include "engine/io/KeyValueStore.h"
#include "support/ModelTest.h"

using namespace engine;
using namespace testing;

using Database = ModelTest;
using BalanceTables = ModelTest;

TEST_F(Database, EveryTableSurvivesARestart) {
    tables().setLeagueList(json(R"([{"league_seq": 1, "min_point": 0, "item_seqs": [9999, 10004, 10005, 20000]},
                                    {"league_seq": 2, "min_point": 200, "item_seqs": [10007]},
                                    {"league_seq": 3, "min_point": 400}])"));
    tables().setAILevelInfo(
        json(R"([{"level": 4, "special": 9, "attack": 1.5, "attack_random": 2.5, "item": 3.5, "item_random": 4.5}])"));
    tables().setDataSkinInfoList(json(R"([{"skin_seq": 10801, "item_seq": 10008}])"));
    // The name holds a quote, a bracket and a comment mark, which would cut a statement short if
    // it were pasted into SQL. The later lookup by the same name shows that it is stored as plain
    // text.
    const auto odd =
        makeRef<AvatarParts>(PartValues{.itemSeq = 50009, .name = "o'); --", .invenSeq = 50009, .damage = 12.5F});
    // The null entry in the list passed to saveAvatar must not make the save fail or keep the part
    // behind it from being written.
    ASSERT_TRUE(
        database().saveLeagueList(tables().getLeagueList()) && database().saveAILevelList(tables().getAILevelList()) &&
        database().saveSkinInfoList(tables().getSkinInfoList()) &&
        database().saveItemNextLevelInfoList(tables().getUserNextLevelInfo()) &&
        database().saveItemLevelUpInfoList(tables().getItemLevelUpInfoList()) && database().saveAvatar({nullptr, odd}));
    // These are copies taken before the restart, so the comparison below is against the old values
    // and not against the reloaded tables.
    const auto nextLevels = tables().getUserNextLevelInfo();
    const auto gains = tables().getItemLevelUpInfoList();

    game.restart();
    // The order matters: createDatabase opens the file first, then initItemData loads the parts
    // from it.
    database().createDatabase();
    database().initItemData();

    // Of league 1's four item_seqs, 9999 and 20000 lie just outside the 10000 to 19999 range and
    // are dropped, while 10004 and 10005 stay. A league sent without item_seqs reads back with an
    // empty list.
    EXPECT_THAT(database().getLeagueList(),
                ElementsAre(League(1, 0, {10004, 10005}), League(2, 200, {10007}), League(3, 400, {})));
    EXPECT_THAT(database().getAILevelList(), ElementsAre(Pair(4, AiLevel{9, 1.5F, 2.5F, 3.5F, 4.5F})));
    EXPECT_EQ(database().getItemNextLevelInfoList(), nextLevels);
    EXPECT_EQ(database().getItemLevelUpInfoList(), gains);
    EXPECT_THAT(database().findPart(10004)->getPartsSkillInfo(),
                ElementsAre(SkillInfo{SkillType::SmokeUp, 5, ItemRank::A}));
    EXPECT_THAT(database().findPart(40004)->getFinishCommand()->buttons, ElementsAre(0, 1, 2, 3));
    const AvatarParts* set = database().findPart("o'); --", AvatarPartType::Set);
    ASSERT_NE(set, nullptr);
    // The damage was given as 12.5, and the fraction is cut off, not rounded up.
    EXPECT_EQ(set->getDamage(), 12);
    EXPECT_EQ(set->getFinishCommand(), nullptr);
    EXPECT_THAT(set->getPartsSkillInfo(), IsEmpty());

    // The reset empties the parts but leaves the skin table alone.
    database().resetDB();
    EXPECT_THAT(database().getAvatarPartList(), IsEmpty());
    EXPECT_THAT(database().getSkinInfoList(), ElementsAre(Pair(10801, SystemData::SkinInfo{10008, 10801})));
}

TEST_F(Database, TheInventoryHoldsOnceEachPartThatTheClientsVersionAdmits) {
    const auto part = [](int itemSeq, const char* version) {
        return makeRef<AvatarParts>(PartValues{.itemSeq = itemSeq, .invenSeq = itemSeq, .andVersion = version});
    };
    database().resetDB();
    database().saveAvatar({part(10001, "1.9.9"), part(10002, "1.10.0"), part(10003, "1.10.1"), part(10004, "2.0.0")});
    // Versions compare number by number, not as text. 1.9.9 is below 1.10 because 9 is less than
    // 10, and 1.10.0 counts as equal to 1.10, so both are admitted. 1.10.1 and 2.0.0 are newer and
    // stay out, which leaves two parts.
    player().getUserIDInfo().version = "1.10";
    database().initItemData();
    // The second call is deliberate: loading again must not add the same parts to the inventory
    // twice.
    database().initItemData();

    EXPECT_THAT(player().getInven(), SizeIs(2));
    EXPECT_NE(player().findPart(10002), nullptr);
    // The version limits only the inventory; the catalogue still lists all four parts.
    EXPECT_THAT(database().getAllItems(), SizeIs(4));
}

TEST_F(Database, ALostOrDamagedFileIsMadeAfreshAndItsTablesAreDownloadedAgain) {
    const auto file = Files::get().writableFolder() / "save.db3";
    const std::string sound = readFile(file).value();
    // Four states of the file in turn: gone, empty, filled with foreign text, and cut off at half
    // its length. The last still begins like a real database, so looking at its start is not
    // enough to notice the damage.
    const std::vector<std::optional<std::string>> mishaps{std::nullopt, "", "not a database at all",
                                                          sound.substr(0, sound.size() / 2)};
    for (const auto& contents : mishaps) {
        // A version other than 0 is stored first, so that the 0 found below can only come from
        // createDatabase noticing the mishap.
        KeyValueStore::get().setString(storeKey::kItemVersion, "7");
        game.restart();
        std::filesystem::remove(file);
        if (contents) writeFile(file, *contents);

        database().createDatabase();
        EXPECT_EQ(KeyValueStore::get().getString(storeKey::kItemVersion), "0");
        EXPECT_EQ(KeyValueStore::get().getInt("db_version"), 2);
        EXPECT_THAT(database().getAvatarPartList(), IsEmpty());
        // A successful save shows that the new file is writable and has its tables again.
        EXPECT_TRUE(database().saveSkinInfoList({{1, {2, 1}}}));
    }
}

TEST_F(Database, ASoundFileIsKeptWhenTheStoreIsLost) {
    // Only the version in the key-value store is lost here, while the file is intact.
    // createDatabase must not take that for damage, so the eight parts remain.
    KeyValueStore::get().setInt("db_version", 0);
    database().createDatabase();
    EXPECT_THAT(database().getAvatarPartList(), SizeIs(8));
}

TEST_F(BalanceTables, LookupsFallBackAsTheServerExpects) {
    EXPECT_EQ(tables().getUserNextLevelPrice(ItemRank{9}, 2), 90);
    EXPECT_EQ(tables().getUserNextLevelPrice(ItemRank::A, 2), 0);
    EXPECT_EQ(tables().getUserNextLevelMax(ItemRank::C), 2);
    EXPECT_EQ(tables().getUserNextLevelMax(ItemRank::S), 0);
    EXPECT_EQ(tables().getItemLevelUpInfoPower(ItemRank::A, ItemStatusType{7}), 2);
    EXPECT_EQ(tables().getItemLevelUpInfoPower(ItemRank::A, ItemStatusType::Health), 0);

    tables().setUserNextLevelInfo(json(R"([{"item_level": 5, "grade_0": 70}])"));
    // The new row for level 5 prices only grade_0, so rank C gets 0 and does not borrow the 70.
    EXPECT_EQ(tables().getUserNextLevelPrice(ItemRank::C, 5), 0);
    tables().setDataSkinInfoList(json(R"([{"skin_seq": 1, "item_seq": 10001}])"));
    tables().setDataSkinInfoList(json(R"([{"skin_seq": 1, "item_seq": 10002}])"));
    // The first entry for a skin wins: the second call neither clears the table nor replaces 10001
    // with 10002.
    EXPECT_EQ(tables().findItemSeqToSkinSeq(1), 10001);
}

TEST_F(BalanceTables, PointsReachTheLastLeagueWhoseEntryTheyMeet) {
    EXPECT_EQ(tables().parseLeagueSeqToLeaguePoint(500), 0);
    tables().setLeagueList({League(1, 100, {}), League(2, 200, {}), League(3, 400, {})});
    // The entries are 100, 200 and 400. 0 points meet none of them yet still give league 1; 199
    // stays in 1, exactly 200 reaches 2, and 9000 stops at the last league.
    for (const auto& [points, league] : std::map<int, int>{{0, 1}, {199, 1}, {200, 2}, {399, 2}, {9000, 3}}) {
        player().getUserGameInfo().league_point = points;
        player().updateLeagueGrade();
        EXPECT_EQ(player().getUserGameInfo().league, league) << points;
    }
    EXPECT_EQ(League::getTextToLeagueType(2), "Bronze 2");
    EXPECT_EQ(League::getTextToLeagueType(8), "Dia");
    EXPECT_EQ(League::getTextToLeagueType(11), "");
}
