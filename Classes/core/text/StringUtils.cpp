/*
 * Small text helpers that tolerate bad input, and the drawing of numbers from pictures. The number
 * readers share leadingNumber, which gives 0 where nothing can be read, and the date functions
 * build on them through ConvertDiffTime. SetImageNumber asks digitPicture for a path per character
 * and lines the sprites up from left to right.
 */
#include "core/text/StringUtils.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

#include "core/resources/ResourcesManager.h"
#include "engine/io/Files.h"
#include "engine/render/Sprite.h"

using namespace engine;

namespace StringUtils {
namespace {

constexpr int kFirstYearOfTm = 1900;

template <class Number>
Number leadingNumber(std::string_view text) {
    // from_chars accepts neither leading blanks nor a plus sign, so they are skipped first.
    text.remove_prefix(std::min(text.find_first_not_of(" \t+"), text.size()));
    Number number = 0;
    // On a failure or an overflow from_chars leaves the number untouched, so it stays 0.
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

int field(std::string_view text, std::size_t start, std::size_t length) {
    // substr throws when it starts past the end, so a field missing from a short text reads as 0.
    return start < text.size() ? toInt(text.substr(start, length)) : 0;
}

std::string_view folderOf(DigitStyle style) {
    switch (style) {
        case DigitStyle::Buy: return "buy_num";
        case DigitStyle::Big: return "big_num";
        case DigitStyle::Normal: break;
    }
    return "normal_num";
}

Color tintOf(DigitColor color) {
    switch (color) {
        case DigitColor::Yellow: return {255, 255, 0};
        case DigitColor::Red: return {255, 0, 0};
        case DigitColor::White: break;
    }
    return kWhite;
}

}  // namespace

std::vector<std::string> tokenize(std::string_view text, std::string_view delimiters) {
    std::vector<std::string> tokens;
    tokenize(text, tokens, delimiters);
    return tokens;
}

void tokenize(std::string_view text, std::vector<std::string>& list, std::string_view delimiters) {
    std::size_t start = text.find_first_not_of(delimiters);
    while (start != std::string_view::npos) {
        const std::size_t end = text.find_first_of(delimiters, start);
        list.emplace_back(text.substr(start, end - start));
        // After the last token `end` is npos, and a search from there gives npos too, which ends
        // the loop.
        start = text.find_first_not_of(delimiters, end);
    }
}

std::string StringSplit(std::string_view text, std::string_view delimiters) {
    std::string joined(text);
    std::erase_if(joined, [delimiters](char c) { return delimiters.find(c) != std::string_view::npos; });
    return joined;
}

std::string FindAndReplace(std::string_view text, std::string_view find, std::string_view replace) {
    std::string result(text);
    // An empty pattern matches at any position, so the loop below would not end.
    if (find.empty()) return result;
    // The search resumes behind the inserted text, so replacing "a" by "aa" does not find its own
    // result again.
    for (auto at = result.find(find); at != std::string::npos; at = result.find(find, at + replace.size())) {
        result.replace(at, find.size(), replace);
    }
    return result;
}

int toInt(std::string_view text) {
    return leadingNumber<int>(text);
}

std::vector<int> toIntList(std::string_view text, std::string_view delimiters) {
    std::vector<int> numbers;
    for (const std::string& token : tokenize(text, delimiters)) numbers.push_back(toInt(token));
    return numbers;
}

float toFloat(std::string_view text) {
    const auto number = leadingNumber<float>(text);
    // from_chars also reads "inf" and "nan", which must not reach the callers.
    return std::isfinite(number) ? number : 0;
}

std::string parsePrintTime(std::string_view text) {
    return fmt::format("{} {}:00", parsePrintShortTime(text), ConvertDiffTime(text).tm_hour);
}

std::string parsePrintShortTime(std::string_view text) {
    const std::tm time = ConvertDiffTime(text);
    return fmt::format("{}.{}.{}", time.tm_year + kFirstYearOfTm, time.tm_mon + 1, time.tm_mday);
}

std::tm ConvertDiffTime(std::string_view text) {
    std::tm time{};
    // Fields are read at fixed places of "2016-03-05 09:41:00", whatever the separators are. The
    // year and month are shifted to the tm convention: 2016 becomes 116 and March becomes 2.
    time.tm_year = field(text, 0, 4) - kFirstYearOfTm;
    time.tm_mon = field(text, 5, 2) - 1;
    time.tm_mday = field(text, 8, 2);
    time.tm_hour = field(text, 11, 2);
    time.tm_min = field(text, 14, 2);
    time.tm_sec = field(text, 17, 2);
    return time;
}

std::string digitPicture(char character, DigitStyle style) {
    const std::string folder = fmt::format("ui_moneyshop_scene/{}", folderOf(style));
    const std::string file = fmt::format("num_{}.png", character);
    // A mark with words in it, like that of a full set of hearts, is drawn for each language.
    for (const std::string& path : {fmt::format("{}/{}", folder, file), ResourcesManager::setSprite(file, folder)}) {
        // The shared picture wins over the language's own when both exist.
        if (Files::get().exists(path)) return path;
    }
    return {};
}

void SetImageNumber(Node& node, std::string_view text, DigitStyle style, DigitColor color) {
    node.removeAllChildren();
    float x = 0;
    for (const char c : text) {
        const std::string path = digitPicture(c, style);
        const auto digit = path.empty() ? nullptr : Sprite::create(path);
        // A character without a picture takes up no room.
        if (!digit) continue;
        digit->setColor(tintOf(color));
        digit->setPosition({x, 0});
        node.addChild(digit);
        // Ordinary digits overlap by 2: with pictures 20 wide the second starts at 18.
        const float gap = c == kFullMark ? 10 : (c == kSeparator && style == DigitStyle::Normal ? 5 : -2);
        x = std::trunc(x + digit->width() + gap);
    }
    // The width includes the gap after the last picture, so two such digits give 36.
    node.setContentSize({x, 0});
}

}  // namespace StringUtils
