#pragma once

#include <ctime>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Node;
}

namespace StringUtils {

/// The runs of characters that are not among `delimiters`; no token is empty.
std::vector<std::string> tokenize(std::string_view text, std::string_view delimiters);
/// The same, appended to `list`.
void tokenize(std::string_view text, std::vector<std::string>& list, std::string_view delimiters);
/// Despite its name it joins: the text without its delimiters.
std::string StringSplit(std::string_view text, std::string_view delimiters);
std::string FindAndReplace(std::string_view text, std::string_view find, std::string_view replace);

/// The number with which the text begins ("12.9" gives 12); 0 when there is none or it is out of range.
int toInt(std::string_view text);
float toFloat(std::string_view text);
/// Each token as a number.
std::vector<int> toIntList(std::string_view text, std::string_view delimiters);

/// "2016-03-05 09:41:00" gives "2016.3.5 9:00".
std::string parsePrintTime(std::string_view text);
/// "2016-03-05 09:41:00" gives "2016.3.5".
std::string parsePrintShortTime(std::string_view text);
std::tm ConvertDiffTime(std::string_view text);

enum class DigitStyle { Normal, Buy, Big };
enum class DigitColor { White, Yellow, Red };
/// Among the digits: the mark of a full set of hearts, and the stroke in "7/5".
inline constexpr char kFullMark = 'm';
inline constexpr char kSeparator = 's';

/// The path of a character's picture, or of the language's own; empty when the style has none for it.
std::string digitPicture(char character, DigitStyle style);
/// Replaces the node's children by digit pictures of `text`, and gives the node their width.
void SetImageNumber(engine::Node& node, std::string_view text, DigitStyle style, DigitColor color);

}  // namespace StringUtils
