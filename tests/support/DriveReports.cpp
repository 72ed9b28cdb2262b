#include "support/DriveReports.h"

#include <cmath>

#include "core/player/UserInfo.h"
#include "support/GameDriver.h"

namespace {

void put(JsonWriter& out, int number) {
    out.Int(number);
}

void put(JsonWriter& out, bool flag) {
    out.Bool(flag);
}

void put(JsonWriter& out, float number) {
    out.Double(std::isfinite(number) ? std::round(number * 100.0) / 100 : 0);
}

void put(JsonWriter& out, JavaCommandCode code) {
    out.Int(static_cast<int>(code));
}

void put(JsonWriter& out, const std::string& text) {
    out.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
}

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

}  // namespace

void writeState(JsonWriter& out, const GameDriver& driver) {
    member(out, "scene", static_cast<int>(driver.scene()));
    writePlayer(out);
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
    const DriverLog log = driver.takeLog();
    member(out, "java", log.java);
    member(out, "http", log.http);
    member(out, "room", log.room);
    member(out, "missing", log.missing);
}
