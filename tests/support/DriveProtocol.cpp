/*
 * Carries out text commands on a GameDriver, one per line, and answers each with a JSON object.
 * The first word picks the command and the rest is its argument, which perform() parses and passes
 * to the driver or to a report writer. Bad input is thrown as std::runtime_error from wherever it
 * is noticed, and execute() turns it into an answer with "ok" false and the message.
 */
#include "support/DriveProtocol.h"

#include <array>
#include <sstream>
#include <stdexcept>

#include "json/RapidJson.h"
#include "support/DriveReports.h"
#include "support/GameDriver.h"

namespace {

/// A century; more would overflow the clock.
constexpr double kLongestAbsence = 100.0 * 365 * 24 * 3600;

/// Exactly `count` numbers.
template <class Number, std::size_t count>
std::array<Number, count> numbers(const std::string& text, const char* usage) {
    std::istringstream in(text);
    std::array<Number, count> values{};
    // A failed read leaves the stream failed, so one check after the loop covers all the values.
    for (Number& value : values) in >> value;
    std::string extra;
    // Reading one more word must fail. That refuses "5 6" where one number is wanted, and also
    // "5x", which reads as 5 with "x" left over.
    if (!in || in >> extra) throw std::runtime_error(std::string("usage: ") + usage);
    return values;
}

std::pair<std::string, std::string> firstWordAndRest(const std::string& text) {
    const std::size_t space = text.find(' ');
    // Cuts at the first space only, so a text to type keeps its further spaces. Without a space,
    // substr() takes the whole text as the first word.
    return {text.substr(0, space), space == std::string::npos ? "" : text.substr(space + 1)};
}

java::Value toValue(const rapidjson::Value& json) {
    if (json.IsNull()) return {};
    if (json.IsBool()) return json.GetBool();
    // The order matters, since a small whole number also passes the wider tests below. So 3
    // becomes an int, 3000000000 a 64-bit integer and 0.5 a float.
    if (json.IsInt()) return json.GetInt();
    if (json.IsInt64()) return json.GetInt64();
    if (json.IsNumber()) return json.GetFloat();
    // The length is passed along, so a text with a null character inside is not cut short.
    if (json.IsString()) return std::string(json.GetString(), json.GetStringLength());
    if (!json.IsArray()) throw std::runtime_error("an argument cannot be an object");

    std::vector<std::string> texts;
    for (const auto& element : json.GetArray()) {
        if (!element.IsString()) throw std::runtime_error("a list argument holds texts only");
        texts.emplace_back(element.GetString(), element.GetStringLength());
    }
    return texts;
}

void callJava(GameDriver& driver, const std::string& text) {
    const auto [name, json] = firstWordAndRest(text);
    rapidjson::Document list;
    list.Parse(json.empty() ? "[]" : json.c_str());
    if (list.HasParseError() || !list.IsArray()) throw std::runtime_error("usage: java NAME [JSON array of arguments]");
    java::Arguments arguments;
    // All arguments are converted before the call, so a bad one throws while the game is still
    // untouched.
    for (const auto& element : list.GetArray()) arguments.push_back(toValue(element));
    driver.java(name, arguments);
}

void perform(GameDriver& driver, const std::string& command, const std::string& rest, JsonWriter& out) {
    if (command == "step") {
        const int frames = numbers<int, 1>(rest, "step N")[0];
        if (frames < 0) throw std::runtime_error("time does not run backwards");
        driver.step(frames);
    } else if (command == "tap") {
        const auto [x, y] = numbers<float, 2>(rest, "tap X Y");
        driver.tap(engine::Vec2{x, y});
    } else if (command == "drag") {
        const auto [x1, y1, x2, y2] = numbers<float, 4>(rest, "drag X1 Y1 X2 Y2");
        driver.drag({x1, y1}, {x2, y2});
    } else if (command == "type") {
        driver.type(rest);
    } else if (command == "enter") {
        driver.enter();
    } else if (command == "back") {
        driver.back();
    } else if (command == "away") {
        const double seconds = numbers<double, 1>(rest, "away SECONDS")[0];
        // Checked before the clock moves, as the driver could not take back an absence that is too
        // long.
        if (seconds < 0 || seconds > kLongestAbsence) throw std::runtime_error("that many seconds cannot pass");
        driver.away(seconds);
    } else if (command == "java") {
        callJava(driver, rest);
    } else if (command == "state") {
        // The report writers add their members to the object that answer() has already opened.
        writeState(out, driver);
    } else if (command == "tree") {
        writeTree(out, driver);
    } else if (command == "log") {
        writeLog(out, driver);
    } else if (command == "shot") {
        if (rest.empty()) throw std::runtime_error("usage: shot FILE");
        const int drawCalls = driver.shot(rest);
        out.Key("draw_calls");
        out.Int(drawCalls);
    } else {
        throw std::runtime_error("unknown command \"" + command + "\"");
    }
}

// The object is open when `writeMembers` runs, so it must write complete pairs of key and value,
// or nothing.
template <class WriteMembers>
std::string answer(bool ok, WriteMembers writeMembers) {
    rapidjson::StringBuffer buffer;
    JsonWriter out(buffer);
    out.StartObject();
    out.Key("ok");
    out.Bool(ok);
    writeMembers(out);
    out.EndObject();
    return buffer.GetString();
}

}  // namespace

std::string DriveProtocol::execute(const std::string& line) {
    const auto words = firstWordAndRest(line);
    // Set anew for each line, and before anything can throw. Quitting performs no command and is
    // answered with a bare "ok".
    quit_ = words.first == "quit";
    try {
        return answer(true, [&](JsonWriter& out) {
            if (!quit_) perform(driver_, words.first, words.second, out);
        });
    } catch (const std::runtime_error& error) {
        // A second answer starts from an empty buffer. Whatever the failed command had written
        // went away with the first one, so the caller never gets half an object.
        return answer(false, [&](JsonWriter& out) {
            out.Key("error");
            out.String(error.what());
        });
    }
}
