#pragma once

#include "json/RapidJson.h"

class GameDriver;

using JsonWriter = rapidjson::Writer<rapidjson::StringBuffer>;

// Each adds its members to the answer that is being written.
void writeState(JsonWriter& out, const GameDriver& driver);
void writeTree(JsonWriter& out, const GameDriver& driver);
/// Also empties the driver's log.
void writeLog(JsonWriter& out, GameDriver& driver);
