// The game server's forms and endpoints. An input is a script of requests.

#include <algorithm>

#include "core/json/Json.h"
#include "core/text/StringUtils.h"
#include "fuzz/FuzzTarget.h"
#include "fuzz/ScriptedServer.h"

namespace {

class ServerTarget : public FuzzTarget {
public:
    std::vector<std::string> seeds() override {
        std::vector<std::string> scripts = readSeeds("requests.txt");
        // One that has gone stale would leave its endpoint, and the readers of its reply, all but unvisited.
        for (const std::string& script : scripts) {
            const auto requests = std::ranges::count_if(StringUtils::tokenize(script, "\n"),
                                                        [](const std::string& line) { return !line.starts_with('+'); });
            check(std::ssize(server_.play(script)) == requests, "every request of this seed is granted:\n" + script);
        }
        return scripts;
    }

    void run(std::string_view input) override {
        for (const auto& exchange : server_.play(input)) {
            check(Json::parse(exchange.reply).has_value(), "the game can parse every reply");
        }
    }

private:
    ScriptedServer server_;
};

}  // namespace

std::unique_ptr<FuzzTarget> makeServerTarget() {
    return std::make_unique<ServerTarget>();
}
