/*
 * Converts the inputs of a client and the verdicts of the referee to short texts and back. Fields
 * are separated by colons; an input ends with a backquote and a verdict with "!". The readers pick
 * fields by position, so a writer and its reader must change together. A text is split first, then
 * its verb and field count are checked, and last its values are clamped or refused.
 */
#include "battle/BattleMessage.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>

#include "core/text/StringUtils.h"

namespace BattleMessage {
namespace {

using StringUtils::toInt;
using Tokens = std::vector<std::string>;

/// Beyond any value of a real fight, and small enough to be multiplied or cut to an integer safely.
constexpr int kLargestValue = 1'000'000;

// Out-of-range numbers are pulled to the limit, not refused: "2500000" reads as 1000000.
int boundedInt(std::string_view text) {
    return std::clamp(toInt(text), -kLargestValue, kLargestValue);
}

// Only the exact word counts; "1" or "True" reads as false.
bool isServerReceiveTrue(std::string_view token) {
    return token == "true";
}

// A shield of value 12.5 and level 2 that is not reflected ends in ":12.500000:2:0". The reflected
// flag must be written as a digit because readItem() parses it as a number, whereas the own flag
// is compared with the word "true".
std::string itemFields(const ItemInfo& item) {
    return fmt::format("item:{}:{:f}:{}:{:d}", static_cast<int>(item.type), item.value, item.level, item.reflected);
}

/// From the tokens verb, kind, value, level, reflected and, in a verdict, own.
std::optional<ItemInfo> readItem(const Tokens& tokens) {
    // Reads up to tokens[4] unchecked, so callers must make sure of five tokens. The own flag is
    // optional, as inputs do not carry it.
    const ItemInfo item{.isMine = tokens.size() > 5 && isServerReceiveTrue(tokens[5]),
                        .type = static_cast<ItemKind>(toInt(tokens[1])),
                        .value = StringUtils::toFloat(tokens[2]),
                        .level = toInt(tokens[3]),
                        .reflected = toInt(tokens[4]) != 0};
    // Relies on Smoke and Shield being the lowest and highest kinds. A kind added outside them is
    // refused until these bounds move.
    const bool known = item.type >= ItemKind::Smoke && item.type <= ItemKind::Shield;
    // A value that is not a number fails the comparison too, so it is refused as well.
    const bool sound = item.level >= 1 && item.level <= 3 && std::abs(item.value) <= kLargestValue;
    return known && sound ? std::optional(item) : std::nullopt;
}

// From "attack:1:2000:1.000000:300#12:450#8" come a length of 2000 and two blows, 12 damage after
// 300 ms and 8 after another 450. A negative gap becomes 0, and a blow without its "#" part is
// skipped.
AttackInput readAttack(const Tokens& tokens) {
    AttackInput attack{.special = tokens[1] != "0", .amount = boundedInt(tokens[2]), .repeats = boundedInt(tokens[3])};
    for (std::size_t i = 4; attack.special && i < tokens.size(); ++i) {
        const Tokens blow = StringUtils::tokenize(tokens[i], "#");
        if (blow.size() >= 2) attack.blows.push_back({std::max(boundedInt(blow[0]), 0), boundedInt(blow[1])});
    }
    return attack;
}

std::optional<Verdict> readResult(const Tokens& tokens) {
    const int reason = toInt(tokens[1]);
    const int outcome = toInt(tokens[2]);
    if (reason < 0 || reason > 2 || outcome < 0 || outcome > 2) return std::nullopt;
    Result result{static_cast<Result::Reason>(reason), static_cast<GameResult>(outcome)};
    // The winner may be missing; it then stays Nobody.
    if (tokens.size() > 3) result.winner = static_cast<Result::Winner>(toInt(tokens[3]));
    // A knock-out has a loser, so a draw by knock-out contradicts itself.
    if (result.reason == Result::Reason::KnockOut && result.outcome == GameResult::Draw) return std::nullopt;
    return result;
}

// Never refuses: the word "false" and a name with any other character, such as "a/b", both give
// the empty name of a failed finish. The test against 0x80 comes first so that no locale can let
// in a letter beyond ASCII.
Finish readFinish(const std::string& name) {
    const auto isPlain = [](unsigned char c) { return c < 0x80 && (std::isalnum(c) != 0 || c == '_'); };
    return {name != "false" && std::all_of(name.begin(), name.end(), isPlain) ? name : ""};
}

// std::visit needs an overload for every alternative of Verdict, so a new verdict does not compile
// until it is written here. Flags formatted with {:d} become 0 or 1 for toInt(); the plain ones
// become true or false for isServerReceiveTrue().
struct VerdictWriter {
    std::string operator()(const Start& /*start*/) const { return "start"; }
    std::string operator()(const Attacking& attacking) const {
        // The 1.0 only fills the place of the length; speed() does not look at it for a normal
        // attack.
        if (!attacking.special) return fmt::format("attacking:0:1.0:{}", attacking.own);
        return fmt::format("attacking:1:{}:{}", attacking.millis, attacking.own);
    }
    std::string operator()(const Hit& hit) const {
        return fmt::format("attack:{}:{:d}:{}", hit.damage, hit.special, hit.own);
    }
    std::string operator()(const ItemFlight& flight) const {
        const ItemInfo& item = flight.item;
        // The word "false" stands where an item's value would be. It keeps the later fields in the
        // same positions, so readItem() can serve both item verdicts.
        return fmt::format("iteming:{}:false:{}:{:d}:{}", static_cast<int>(item.type), item.level, item.reflected,
                           item.isMine);
    }
    std::string operator()(const ItemEffect& effect) const {
        return fmt::format("{}:{}", itemFields(effect.item), effect.item.isMine);
    }
    std::string operator()(const Defence& defence) const {
        return fmt::format("defence:{}:{}", defence.broken, defence.own);
    }
    std::string operator()(const Result& result) const {
        return fmt::format("result:{}:{}:{}", static_cast<int>(result.reason), static_cast<int>(result.outcome),
                           static_cast<int>(result.winner));
    }
    std::string operator()(const Finish& finished) const { return finish(finished.name); }
};

}  // namespace

std::string normalAttack(int damage) {
    return fmt::format("attack:0:{}:1.000000`", damage);
}

// The list is appended directly, so it must bring its own leading colon: ":300#12" gives
// "attack:1:2000:1.000000:300#12" and the backquote.
std::string specialAttack(std::string_view hitList) {
    return fmt::format("attack:1:{}:1.000000{}`", kSpecialAttackMillis, hitList);
}

// A heal of 7.8 is sent as 7.000000; other kinds keep their fraction.
std::string itemUse(const ItemInfo& item) {
    ItemInfo sent = item;
    // The screens drop a fraction of health at the next hit while the referee keeps it, so the two would drift apart.
    if (item.type == ItemKind::Heal) sent.value = std::floor(item.value);
    return itemFields(sent) + '`';
}

// Adds no terminator; write() appends the "!" for a verdict. Since "false" marks a failure, no
// finish can bear that name.
std::string finish(std::string_view name) {
    return fmt::format("finish:{}", name.empty() ? "false" : name);
}

std::string_view withoutTerminator(std::string_view input) {
    // Without a backquote find() gives npos, and substr() then keeps the whole text.
    return input.substr(0, input.find('`'));
}

std::optional<Input> readInput(std::string_view text) {
    const Tokens tokens = StringUtils::tokenize(withoutTerminator(text), ":");
    if (tokens.size() >= 4 && tokens[0] == "attack") return readAttack(tokens);
    if (tokens.size() >= 5 && tokens[0] == "item") {
        if (const auto item = readItem(tokens)) return *item;
    }
    return std::nullopt;
}

// Also true for a failed finish, since "finish:false" reads as a Finish with an empty name.
bool isFinish(std::string_view text) {
    // The referee passes such a text on unchanged, so it must not read as any other verdict.
    const std::optional<Verdict> verdict = readVerdict(text.substr(0, text.find('!')));
    return verdict && std::holds_alternative<Finish>(*verdict);
}

std::string write(const Verdict& verdict) {
    return std::visit(VerdictWriter{}, verdict) + '!';
}

// Expects the text without its closing "!". Left on, it would stick to the last field, and "true!"
// would read as false.
std::optional<Verdict> readVerdict(std::string_view text) {
    const Tokens tokens = StringUtils::tokenize(text, ":");
    // `fields` counts what follows the verb: is("attack", 3) needs four tokens. Additional ones
    // are accepted.
    const auto is = [&](std::string_view verb, std::size_t fields) {
        return tokens.size() > fields && tokens[0] == verb;
    };
    if (is("start", 0)) return Start{};
    if (is("attacking", 3)) return Attacking{toInt(tokens[1]) != 0, toInt(tokens[2]), isServerReceiveTrue(tokens[3])};
    if (is("attack", 3)) return Hit{boundedInt(tokens[1]), toInt(tokens[2]) != 0, isServerReceiveTrue(tokens[3])};
    // The own flag is taken from the end, so a text with a single field uses it for both flags.
    if (is("defence", 1)) return Defence{isServerReceiveTrue(tokens[1]), isServerReceiveTrue(tokens.back())};
    if (is("result", 2)) return readResult(tokens);
    if (is("finish", 1)) return readFinish(tokens[1]);
    if (is("iteming", 5) || is("item", 5)) {
        // Naming Verdict on one side gives both branches a common type. An item that readItem()
        // refuses falls through to the empty result.
        if (const auto item = readItem(tokens)) return is("item", 5) ? Verdict(ItemEffect{*item}) : ItemFlight{*item};
    }
    return std::nullopt;
}

}  // namespace BattleMessage
