/*
 * Reads JSON replies as the game does: members of the wrong type, values kept after their
 * document, odd numbers and texts that must be refused.
 */
#include "support/ModelTest.h"

using namespace testing;

TEST(Json, AWrongTypeGivesTheFallbackAndALogLineButAnAbsentMemberIsSilent) {
    GameDriver game({.boot = false});
    const Json reply = json(R"({"gold": "12", "name": 7, "list": {}, "big": 99999999999, "none": null})");
    // Empties the log, so that the checks below see only lines written by the reads that follow.
    game.takeLog();

    EXPECT_EQ(reply.getInt("none", 3), 3);
    // A null member counts as absent, which is why it gives the fallback without a log line.
    EXPECT_FALSE(reply.has("none"));
    EXPECT_EQ(reply["absent"]["deeper"].getString("name", "x"), "x");
    EXPECT_THAT(game.takeLog().lines, IsEmpty());

    EXPECT_EQ(reply.getInt("gold", 5), 5);
    EXPECT_EQ(reply.getString("name", "x"), "x");
    EXPECT_THAT(reply["list"].asIntList(), IsEmpty());
    // 99999999999 does not fit an int, so the fallback 0 is returned and not a wrapped number.
    EXPECT_EQ(reply.getInt("big"), 0);
    EXPECT_THAT(game.takeLog().lines,
                ElementsAre(HasSubstr("gold"), HasSubstr("name"), HasSubstr("list"), HasSubstr("big")));
}

TEST(Json, AValueOutlivesItsDocumentsRoot) {
    // The document is a temporary that is gone after this line, so the value taken from it has to
    // keep the data alive.
    const Json rows = json(R"({"rows": [{"name": "a\u00e9", "price": 2}, {"price": 2.5}]})")["rows"];
    std::vector<double> prices;
    for (const Json& row : rows) prices.push_back(row.getDouble("price"));
    EXPECT_THAT(prices, ElementsAre(2, 2.5));
    EXPECT_EQ(rows.at(0).getString("name"), "aé");
    EXPECT_FALSE(rows.at(2));
}

TEST(Json, ReadsOddNumbersAndPricesAlike) {
    const std::vector<std::pair<std::string, double>> numbers{{"0e38", 0}, {"1e-400", 0}, {"29.99", 29.99}};
    for (const auto& [text, value] : numbers) EXPECT_EQ(json(text).asDouble(-1), value) << text;
}

TEST(Json, RefusesWhatIsNotJson) {
    // The last text nests 200,000 arrays. The parser has to give up at some depth, or its
    // recursion could exhaust the stack.
    for (const std::string& text : {std::string(), std::string(R"({"a": )"), std::string(200'000, '[')}) {
        EXPECT_FALSE(Json::parse(text).has_value());
    }
}
