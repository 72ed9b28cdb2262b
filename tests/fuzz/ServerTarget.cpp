// The game server's forms and endpoints. An input is a script of requests.

#include "core/json/Json.h"
#include "fuzz/FuzzTarget.h"
#include "fuzz/ScriptedServer.h"

namespace {

class ServerTarget : public FuzzTarget {
public:
    std::vector<std::string> seeds() override { return readSeeds("requests.txt"); }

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
