/*
 * Pins down how texts are read, chosen by language, formatted and taken apart, mostly as tables of
 * input and expected output. Many cases are odd on purpose: the game's data relies on lenient
 * rules, where bad input gives a defined result instead of an error. Tests that need the language,
 * the log or pictures create a driver without booting the game; the others call plain functions.
 * The last two groups cover numbers drawn from digit pictures and the table of country flags.
 */
#include <gmock/gmock.h>

#include "core/app/AppManager.h"
#include "core/resources/ResourcesManager.h"
#include "core/text/CountryFlag.h"
#include "core/text/LocalizedString.h"
#include "core/text/LocalizedTable.h"
#include "core/text/StringUtils.h"
#include "engine/io/Files.h"
#include "engine/render/Sprite.h"
#include "support/GameDriver.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

TEST(LocalizedTable, ReadsLinesByItsOwnRules) {
    // A line is split at its first equals sign, so the second one in TEXT_LINES belongs to the
    // value, and a backslash with an n becomes a line break. The lines with an address, a comment,
    // no sign or no key leave no entry.
    const auto texts = LocalizedTable::parse(
        "\"TEXT_A\" = \"Hello\";\n"
        "\"TEXT_A\" = \"the first definition stays\";\n"
        "TEXT_B=World\n"
        "\t\"TEXT_LINES\" = \"one\\ntwo = 2\";  \n"
        "\"TEXT_URL\" = \"http://nowhere\";\n"
        "/* \"TEXT_OLD\" = \"old\"; */\n"
        "no sign\n"
        "=no key\n"
        "\"TEXT_CR\" = \"kept\";\r\n");

    // Quotes are not checked but assumed: without them TEXT_B loses the last letter of its key. A
    // carriage return hides the end of the line, so the closing quote and semicolon stay in the
    // value.
    EXPECT_THAT(texts, ElementsAre(Pair("TEXT_", "World"), Pair("TEXT_A", "Hello"), Pair("TEXT_CR", "kept\";\r"),
                                   Pair("TEXT_LINES", "one\ntwo = 2")));
}

TEST(LocalizedString, FollowsTheDevicesLanguageInTextsAndPictures) {
    // Texts and pictures fall back separately: Japanese has texts of its own but English pictures.
    // The last column knows only the Chinese folder and the English one, so Korean gets English
    // there.
    const struct {
        const char *language, *close, *picture, *leaguePicture;
    } cases[] = {
        {"en", "Close", "f/en/a.png", "f/en/a.png"}, {"ko", "닫기", "f/ko/a.png", "f/en/a.png"},
        {"zh", "關閉", "f/cn/a.png", "f/cn/a.png"},  {"ja", "閉じる", "f/en/a.png", "f/en/a.png"},
        {"fr", "Close", "f/en/a.png", "f/en/a.png"},
    };
    for (const auto& expected : cases) {
        // A new driver for each row, since the language is given when the game is created.
        const GameDriver game({.boot = false, .game = {.language = expected.language}});
        EXPECT_EQ(LocalizedString("TEXT_DESKTOP_CLOSE", "fallback"), expected.close);
        EXPECT_EQ(ResourcesManager::setSprite("a.png", "f"), expected.picture);
        EXPECT_EQ(ResourcesManager::setSpriteCN("a.png", "f"), expected.leaguePicture);
    }
}

TEST(LocalizedString, FallsBackAndReportsAMissingKey) {
    const GameDriver game({.boot = false});
    EXPECT_FALSE(hasLocalizedString("TEXT_OPTIONAL"));
    // The fallback is used as the format here, so the argument is still filled in.
    EXPECT_EQ(LocalizedFormat("TEXT_ABSENT", "%d wins", 3), "3 wins");
    EXPECT_EQ(LocalizedString("TEXT_ABSENT"), "");
    // The key is listed once although it was asked for twice, and the mere question about
    // TEXT_OPTIONAL is not reported.
    EXPECT_THAT(game.log().missing, ElementsAre("TEXT_ABSENT"));
}

TEST(FormatText, PrintsLikePrintf) {
    EXPECT_EQ(formatText("[%s] %d/%ld", std::string("Kim"), 3, 40L), "[Kim] 3/40");
    EXPECT_EQ(formatText("%02d:%02d %+d%%", 5, 59, 7), "05:59 +7%");
    // 2.25 lies exactly between 2.2 and 2.3 and goes to the even digit. An int is accepted where
    // the format wants a floating point number.
    EXPECT_EQ(formatText("%f %.1f %.0f", 6.5, 2.25F, 3), "6.500000 2.2 3");
    EXPECT_EQ(formatText("%2$s beats %1$s", "Kim", "Lee"), "Lee beats Kim");
    EXPECT_EQ(formatText("%4s|%-4s|", "a", "b"), "   a|b   |");
}

TEST(FormatText, SurvivesAFormatThatDoesNotFitItsArguments) {
    // The argument's own type decides how it is printed, not the letter in the format.
    EXPECT_EQ(formatText("%s %d", 12, "text"), "12 text");
    EXPECT_EQ(formatText("%d and %s and %9$d", 1), "1 and %s and %9$d");
    // What is not supported stays as text and uses up no argument, so the 5 is left for the plain
    // %d. The huge width is refused in the same way.
    EXPECT_EQ(formatText("%n %x %999999999d %d% damage, 100%", 5), "%n %x %999999999d 5% damage, 100%");
    // Text that was filled in is not searched for placeholders again.
    EXPECT_EQ(formatText("%s %d", "%d", 1), "%d 1");
}

TEST(StringUtils, SplitsJoinsAndReplaces) {
    EXPECT_THAT(StringUtils::tokenize("::a::b:", ":"), ElementsAre("a", "b"));
    EXPECT_THAT(StringUtils::tokenize("connect", ":"), ElementsAre("connect"));
    // Each character of the second argument separates on its own; it is not one long separator.
    EXPECT_THAT(StringUtils::tokenize("a,b:c", ":,"), ElementsAre("a", "b", "c"));
    EXPECT_THAT(StringUtils::tokenize("", ":"), IsEmpty());
    EXPECT_EQ(StringUtils::StringSplit("1:2:3", ":"), "123");
    // The search goes on behind the inserted text. Otherwise "a" replaced by "aa" would never end.
    EXPECT_EQ(StringUtils::FindAndReplace("a-a", "a", "aa"), "aa-aa");
    EXPECT_EQ(StringUtils::FindAndReplace("a-a", "", "x"), "a-a");
    // The accented letter is two bytes in UTF-8, and each byte is escaped by itself.
    EXPECT_EQ(AppManager::getUrlEncode("a b&cé9"), "a%20b%26c%C3%A99");
}

TEST(StringUtils, ReadsNumbersAndDatesFromAnyText) {
    EXPECT_EQ(StringUtils::toInt("-12.9"), -12);
    // A number too large for an int gives 0, not the largest int.
    EXPECT_EQ(StringUtils::toInt("99999999999"), 0);
    EXPECT_EQ(StringUtils::toFloat("1.5`"), 1.5F);
    EXPECT_EQ(StringUtils::toFloat("nan"), 0);
    // The hour is printed with 00 in place of the 41 minutes, and leading zeros are dropped. Parts
    // that are absent count as 0, as the last line shows.
    EXPECT_EQ(StringUtils::parsePrintTime("2016-03-05 09:41:00"), "2016.3.5 9:00");
    EXPECT_EQ(StringUtils::parsePrintShortTime("2016-12-25"), "2016.12.25");
    EXPECT_EQ(StringUtils::parsePrintTime("20"), "20.0.0 0:00");
}

TEST(StringUtils, DrawsANumberFromDigitPictures) {
    const GameDriver game({.boot = false});
    const auto node = engine::Node::create();
    StringUtils::SetImageNumber(*node, "999", StringUtils::DigitStyle::Big, StringUtils::DigitColor::White);
    // The second call replaces the three digits of the first. There is no picture for the question
    // mark, so two children remain.
    StringUtils::SetImageNumber(*node, "1?2", StringUtils::DigitStyle::Normal, StringUtils::DigitColor::Red);

    ASSERT_EQ(node->children().size(), 2U);
    const engine::Node& first = *node->children()[0];
    const engine::Node& second = *node->children()[1];
    EXPECT_EQ(second.describe().image, "ui_moneyshop_scene/normal_num/num_2.png");
    EXPECT_EQ(second.color(), (engine::Color{255, 0, 0}));
    // Each digit advances by its width less 2, so neighbours overlap a little. With two digits the
    // node is 4 narrower than the sum of their widths.
    EXPECT_EQ(second.position().x, first.width() - 2);
    EXPECT_EQ(node->width(), first.width() + second.width() - 4);
}

TEST(CountryFlag, MapsCodesToRowsAndEveryRowHasItsPicture) {
    // Codes must match exactly, in capitals. Lower case, numbers, the empty text and unknown codes
    // all get row 45.
    const std::pair<const char*, int> cases[] = {{"KR", 202}, {"US", 230}, {"GB", 228}, {"ZW", 242}, {"AF", 2},
                                                 {"AE", 0},   {"XK", 45},  {"kr", 45},  {"229", 45}, {"", 45}};
    for (const auto& [code, type] : cases) EXPECT_EQ(CountryFlag::getCountryCodeToCountryType(code), type) << code;
    EXPECT_EQ(CountryFlag::getCountryFlag(44), "flag/China.png");
    // AE is row 0, and this function gives no picture for it, although the row itself exists.
    EXPECT_EQ(CountryFlag::flagOfCode("AE"), "");
    EXPECT_EQ(CountryFlag::getCountryFlag(kCountryCount), "");

    const GameDriver game({.boot = false});
    for (const std::string& flag : CountryFlags) EXPECT_TRUE(engine::Files::get().exists(flag)) << flag;
}
