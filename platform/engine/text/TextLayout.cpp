/*
 * Decodes UTF-8 into letters, breaks them into lines and gives each letter a pen position. set()
 * decodes once, then repeats breakLines() at smaller and smaller font sizes until the text fits or
 * the smallest size is reached, and finally calls place(). Advances are shares of the font size,
 * so a retry changes only fontSize_ and rebuilds lines_, whose entries are half-open ranges of
 * indices into letters_.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <bit>

#include "engine/text/Fonts.h"

namespace engine {
namespace {

// As shares of the font size.
constexpr float kLineHeight = 1.2F;
/// From a line's top; it centres capitals and digits in the line.
constexpr float kBaseline = 0.95F;
/// The blank above the first line and below the last, which may stick out of a box.
constexpr float kSlack = 0.3F;
constexpr float kSmallest = 0.5F;
constexpr float kShrinkStep = 0.05F;

constexpr char32_t kReplacement = U'\uFFFD';
constexpr std::u32string_view kNeverFirst =
    U"!),.:;?]}%…、。，．：；！？）」』】》〉・ー～々ぁぃぅぇぉっゃゅょァィゥェォッャュョ";
constexpr std::u32string_view kNeverLast = U"([{（「『【《〈";

/// Removes the first character from the text. A malformed one gives the replacement character.
char32_t takeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits of the first byte give the length in bytes: 0xE3 has three, and 0xE3
    // 0x81 0x82 becomes U+3042. One alone marks a continuation byte without a start.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacement;
    char32_t code = lead & (0x7FU >> length);
    for (int index = 1; index < length; ++index) {
        // The unexpected byte is left in the text, as it may start the next character.
        if (text.empty() || (static_cast<unsigned char>(text.front()) & 0xC0U) != 0x80) return kReplacement;
        code = code << 6U | (static_cast<unsigned char>(text.front()) & 0x3FU);
        text.remove_prefix(1);
    }
    return code;
}

/// Chinese and Japanese, which have no spaces. Korean has them, and breaks like English.
bool isIdeographic(char32_t code) {
    return (code >= 0x2E80 && code <= 0x9FFF) || (code >= 0xF900 && code <= 0xFAFF) ||
           (code >= 0xFF00 && code <= 0xFFEF);
}

bool mayBreakBetween(char32_t before, char32_t after) {
    // Tested first, so a run of spaces stays whole at the end of its line and the break comes
    // after it.
    if (after == U' ') return false;
    if (before == U' ') return true;
    return (isIdeographic(before) || isIdeographic(after)) && kNeverFirst.find(after) == std::u32string_view::npos &&
           kNeverLast.find(before) == std::u32string_view::npos;
}

/// The share of the spare room that goes before the text.
template <class Align>
float leadingShare(Align align) {
    // Relies on the order of the enumerators: 0, 1 and 2 become 0, 0.5 and 1.
    return static_cast<float>(align) / 2;
}

}  // namespace

void TextLayout::set(std::string_view text, const TextStyle& style) {
    letters_.clear();
    while (!text.empty()) {
        const char32_t code = takeCharacter(text);
        letters_.push_back({code, &Fonts::get().glyph(style.font, code)});
    }
    for (float share = 1;; share -= kShrinkStep) {
        fontSize_ = style.fontSize * share;
        const bool wordsWhole = breakLines(style.box.width);
        // Two lines at size 40 need (2.4 - 0.3) * 40 = 84.
        const float height = (static_cast<float>(lines_.size()) * kLineHeight - kSlack) * fontSize_;
        // A single line is accepted whatever its height, and a box without a height never shrinks
        // the text.
        const bool fits = style.box.height <= 0 || lines_.size() == 1 || (wordsWhole && height <= style.box.height);
        // The half step absorbs rounding, so the eleventh try, at about 0.5, is the last and
        // stands even if it does not fit.
        if (fits || share < kSmallest + kShrinkStep / 2) break;
    }
    place(style);
}

float TextLayout::advance(std::size_t index) const {
    return letters_[index].glyph->advance * fontSize_;
}

bool TextLayout::breakLines(float maxWidth) {
    lines_.clear();
    bool wordsWhole = true;
    std::size_t begin = 0;
    std::size_t lastBreak = 0;
    float width = 0;
    for (std::size_t index = 0; index < letters_.size();) {
        const char32_t code = letters_[index].code;
        // The index at which a new line could start. A value not beyond `begin` belongs to an
        // earlier line and does not count.
        if (index > begin && mayBreakBetween(letters_[index - 1].code, code)) lastBreak = index;
        width += advance(index);
        if (code == U'\n') {
            // The newline stays in the line it ends.
            addLine(begin, ++index);
        } else if (maxWidth > 0 && width > maxWidth && index > begin && code != U' ') {
            // Without a break in this line the word is split before the current letter; having
            // index > begin leaves at least one letter on the line, so the loop advances. With a
            // break it goes back there: at four equal letters a line, "ab cd" overflows at "d" and
            // resumes at "c".
            wordsWhole = wordsWhole && lastBreak > begin;
            if (lastBreak > begin) index = lastBreak;
            addLine(begin, index);
            // The blank at which a line wraps takes no room.
            for (std::size_t blank = index; blank > begin && letters_[blank - 1].code == U' '; --blank) {
                lines_.back().width -= advance(blank - 1);
            }
        } else {
            ++index;
            continue;
        }
        begin = index;
        width = 0;
    }
    // Added even when nothing is left, so empty text has one line, which place() needs to find a
    // maximum.
    addLine(begin, letters_.size());
    return wordsWhole;
}

void TextLayout::addLine(std::size_t begin, std::size_t end) {
    Line& line = lines_.emplace_back(Line{begin, end});
    for (std::size_t index = begin; index < end; ++index) line.width += advance(index);
}

void TextLayout::place(const TextStyle& style) {
    const float lineHeight = kLineHeight * fontSize_;
    textSize_ = {std::ranges::max(lines_, {}, &Line::width).width, lineHeight * static_cast<float>(lines_.size())};
    boxSize_ = {style.box.width > 0 ? style.box.width : textSize_.width,
                style.box.height > 0 ? style.box.height : textSize_.height};

    const float spare = boxSize_.height - textSize_.height;
    // Text taller than its box is centred, to stick out equally at both ends. One top-aligned line
    // at size 40 in a box 100 high has its baseline at 100 - 38 = 62.
    float baseline =
        boxSize_.height - spare * leadingShare(spare < 0 ? VAlign::Center : style.down) - kBaseline * fontSize_;
    for (const Line& line : lines_) {
        float x = (boxSize_.width - line.width) * leadingShare(style.across);
        for (std::size_t index = line.begin; index < line.end; ++index) {
            letters_[index].pen = {x, baseline};
            x += advance(index);
        }
        baseline -= lineHeight;
    }
}

}  // namespace engine
