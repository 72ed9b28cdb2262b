/*
 * Checks where text is broken into lines and when its font shrinks. Widths are measured from
 * sample texts in the same font rather than written as numbers, so the cases do not depend on the
 * font's exact measures.
 */
#include "engine/text/TextLayout.h"

#include "engine/Stage.h"

namespace engine {
namespace {

using TextLayoutTest = Stage;

TextLayout laidOut(std::string_view text, Size box = {}) {
    TextLayout layout;
    layout.set(text, {.font = "fonts/Dead Font Walking.ttf", .fontSize = 40, .box = box});
    return layout;
}

/// How many characters each line has.
std::vector<int> lineLengths(const TextLayout& layout) {
    // Sorted from the highest baseline down, which gives the lines from top to bottom. Letters
    // count as one line only if their baselines are exactly equal.
    std::map<float, int, std::greater<>> byBaseline;
    for (const auto& letter : layout.letters()) ++byBaseline[letter.pen.y];
    std::vector<int> lengths;
    for (const auto& line : byBaseline) lengths.push_back(line.second);
    return lengths;
}

TEST_F(TextLayoutTest, LinesBreakWhereTheScriptAllows) {
    // Blanks and line feeds count in the line they end, hence 3 and 2 in the first two cases. The
    // ideographic full stop may not begin a line, so it takes the character before it along. In
    // the last case the cut-off sequence and the stray byte each become one letter.
    const struct {
        const char* text;
        const char* asWideAs;
        std::vector<int> lengths;
    } cases[] = {
        {"aa aaa", "aa aa", {3, 3}},           {"a\nb", "aaaa", {2, 1}},         {"aaaaa", "aaa", {3, 2}},
        {"좀비 좀비", "좀비 좀", {3, 2}},      {"一二三四五", "一二三", {3, 2}}, {"一二三。四", "一二三", {2, 3}},
        {"a\xE4\xB8z\x80", "一二三四五", {4}},
    };
    for (const auto& each : cases) {
        // One unit of slack keeps rounding from breaking a line that just fits.
        const float width = laidOut(each.asWideAs).textSize().width + 1;
        EXPECT_EQ(lineLengths(laidOut(each.text, {width, 0})), each.lengths) << each.text;
    }
}

TEST_F(TextLayoutTest, TextShrinksOnlyToStayInsideItsBox) {
    const float width = laidOut("two words").textSize().width;
    EXPECT_EQ(laidOut("two words", {width + 1, 40}).fontSize(), 40);
    EXPECT_EQ(laidOut("two words", {width * 0.8F, 100}).fontSize(), 40);
    // A height of 100 left room for a second line at full size; 40 has room for one, so the text
    // must shrink instead.
    const TextLayout squeezed = laidOut("two words", {width * 0.8F, 40});
    EXPECT_EQ(lineLengths(squeezed).size(), 1U);
    EXPECT_LE(squeezed.textSize().width, width * 0.8F);
}

}  // namespace
}  // namespace engine
