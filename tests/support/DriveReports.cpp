/*
 * Writes the state of a driven game as members of a JSON object that the caller has already
 * opened. A family of put overloads each write one kind of value, member puts a key before it, and
 * the three public functions build on these to report the player and battle, the nodes on the
 * screen, and the log. Nothing here opens or closes the outer object, so calling these outside one
 * would give malformed JSON.
 */
#include "support/DriveReports.h"

#include <cmath>

#include "battle/board/Board.h"
#include "battle/fighter/Character.h"
#include "battle/scene/Combos.h"
#include "core/player/UserInfo.h"
#include "support/Battles.h"
#include "support/GameDriver.h"

namespace {

void put(JsonWriter& out, int number) {
    out.Int(number);
}

void put(JsonWriter& out, bool flag) {
    out.Bool(flag);
}

// Rounds to two decimals, so 1.236 is written as 1.24. Infinities and NaN become 0, because JSON
// has no number for them.
void put(JsonWriter& out, float number) {
    out.Double(std::isfinite(number) ? std::round(number * 100.0) / 100 : 0);
}

void put(JsonWriter& out, JavaCommandCode code) {
    out.Int(static_cast<int>(code));
}

void put(JsonWriter& out, const std::string& text) {
    out.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
}

// Must stay above the vector overload. For lists of library types, the put inside that template
// finds only overloads declared before it, and the log holds vectors of pairs.
template <class First, class Second>
void put(JsonWriter& out, const std::pair<First, Second>& pair) {
    out.StartArray();
    put(out, pair.first);
    put(out, pair.second);
    out.EndArray();
}

template <class Element>
void put(JsonWriter& out, const std::vector<Element>& list) {
    out.StartArray();
    for (const Element& element : list) put(out, element);
    out.EndArray();
}

template <class Value>
void member(JsonWriter& out, const char* key, const Value& value) {
    out.Key(key);
    put(out, value);
}

void writePlayer(JsonWriter& out) {
    const UserGameInfo& player = UserInfo::getInstance().getUserGameInfo();
    out.Key("player");
    out.StartObject();
    member(out, "gold", player.gold);
    member(out, "cash", player.cash);
    member(out, "heart", player.heart);
    member(out, "league", player.league);
    member(out, "clear_stage", player.cleararcadestage);
    out.EndObject();
}

void writeBattle(JsonWriter& out, const GameScene& battle) {
    // The outer index is the column and the inner one the row, so board[2][0] is column 2, row 0.
    std::vector<std::vector<int>> board(kBoardSize);
    const KindGrid kinds = battle.board().grid().kinds();
    for (int column = 0; column < kBoardSize; ++column) {
        for (int row = 0; row < kBoardSize; ++row) board[column].push_back(static_cast<int>(kinds.at({column, row})));
    }
    out.Key("battle");
    out.StartObject();
    member(out, "state", static_cast<int>(battle.getState()));
    member(out, "mode", static_cast<int>(battle.getGameMode()));
    member(out, "health", std::vector{battle.myCharacter().getHealthPoint(), battle.enemyCharacter().getHealthPoint()});
    member(out, "combo", battle.combos().count());
    member(out, "board", board);
    out.EndObject();
}

}  // namespace

void writeState(JsonWriter& out, const GameDriver& driver) {
    member(out, "scene", static_cast<int>(driver.scene()));
    writePlayer(out);
    // Without a running battle the "battle" member is left out altogether, so a reader has to test
    // for it.
    if (const GameScene* battle = runningBattle()) writeBattle(out, *battle);
}

void writeTree(JsonWriter& out, const GameDriver& driver) {
    out.Key("nodes");
    out.StartArray();
    for (const ScreenNode& node : driver.tree()) {
        out.StartObject();
        member(out, "type", node.type);
        member(out, "tag", node.tag);
        member(out, "box", std::vector{node.box.x, node.box.y, node.box.width, node.box.height});
        member(out, "image", node.image);
        member(out, "text", node.text);
        member(out, "button", node.button);
        out.EndObject();
    }
    out.EndArray();
}

void writeLog(JsonWriter& out, GameDriver& driver) {
    // Taking empties the log, so a second call reports only what came after the first. The plain
    // log lines are taken too, though they are not written.
    const DriverLog log = driver.takeLog();
    member(out, "java", log.java);
    member(out, "http", log.http);
    member(out, "room", log.room);
    member(out, "missing", log.missing);
}
