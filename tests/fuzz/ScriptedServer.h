#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "api/Routes.h"

/// The game server's endpoints without its sockets, with two well-off players who have logged in.
class ScriptedServer {
public:
    struct Exchange {
        std::string path;
        std::string reply;
    };

    ScriptedServer();

    /// Runs a script as seeds/requests.txt describes it, then undoes it all. Gives the requests that were granted.
    std::vector<Exchange> play(std::string_view script);

private:
    struct Account {
        int userSeq = 0;
        std::string token;
    };

    Account join(const std::string& name);
    /// Nothing for a refusal.
    std::optional<server::Json> ask(const server::Routes::Endpoint& endpoint, const std::string& form);

    const server::Tables tables_;
    const server::Routes routes_;
    server::Database database_{server::Database::kInMemory};
    server::Dice dice_{1};
    server::Time now_;
    std::vector<Account> accounts_;
};
