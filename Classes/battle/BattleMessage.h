#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "battle/ItemInfo.h"
#include "core/scene/BattleRecords.h"

/// The texts between the battle scenes and the referee; written and read only here. A reader gives nothing for a text
/// that is not of its vocabulary, is too short, or holds a value that cannot be.
namespace BattleMessage {

/// A special attack lasts this long at normal speed.
inline constexpr int kSpecialAttackMillis = 2000;

// From a client to the referee.

inline constexpr std::string_view kReady = "ready";
std::string normalAttack(int damage);
/// `hitList` is one ":gap#damage" for each hit.
std::string specialAttack(std::string_view hitList);
std::string itemUse(const ItemInfo& item);
/// An empty name says that the finish input failed.
std::string finish(std::string_view name);

struct AttackInput {
    struct Blow {
        /// Since the blow before.
        int gapMillis = 0;
        int damage = 0;
    };

    bool special = false;
    /// A normal attack's damage, or a special one's length in milliseconds.
    int amount = 0;
    int repeats = 1;
    /// Special attacks only.
    std::vector<Blow> blows;
};

/// An ItemInfo's `isMine` means nothing here.
using Input = std::variant<AttackInput, ItemInfo>;
/// The text before its closing backquote.
std::string_view withoutTerminator(std::string_view input);
std::optional<Input> readInput(std::string_view text);
bool isFinish(std::string_view text);

// From the referee to a client. `own` is true for the client whose player made the input.

struct Start {};
struct Attacking {
    bool special = false;
    int millis = kSpecialAttackMillis;
    bool own = false;

    float speed() const { return special && millis > 0 ? float{kSpecialAttackMillis} / static_cast<float>(millis) : 1; }
};
struct Hit {
    int damage = 0;
    bool special = false;
    bool own = false;
};
/// An attack item is on its way; `item.isMine` is the own-side token, and its value is 0.
struct ItemFlight {
    ItemInfo item;
};
/// An item takes effect; `item.isMine` is the own-side token.
struct ItemEffect {
    ItemInfo item;
};
/// A shield stopped an item.
struct Defence {
    bool broken = false;
    bool own = false;
};
struct Result {
    enum class Reason { KnockOut = 0, TimeOver = 1, OpponentGone = 2 };
    enum class Winner { Master = 11, Guest = 12, Nobody = 33 };

    Reason reason = Reason::KnockOut;
    /// From the receiver's side.
    GameResult outcome = GameResult::Lose;
    Winner winner = Winner::Nobody;
};
struct Finish {
    /// Letters, digits and "_" only, so it is safe in a path. Empty when the finish input failed.
    std::string name;
};

using Verdict = std::variant<Start, Attacking, Hit, ItemFlight, ItemEffect, Defence, Result, Finish>;
/// With the closing "!", which the relay cuts off.
std::string write(const Verdict& verdict);
std::optional<Verdict> readVerdict(std::string_view text);

}  // namespace BattleMessage
