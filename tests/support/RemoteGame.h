#pragma once

#include <optional>
#include <string>
#include <vector>

#include "LocalServer.h"
#include "core/json/Json.h"
#include "support/ChildProcess.h"
#include "support/ScreenTree.h"
#include "support/TemporaryFolder.h"

/// A second player: a quibblecrest-drive process, worked through its pipe. It has a virtual clock of its own, so step
/// it in turns with the GameDriver. What cannot be done throws std::runtime_error.
class RemoteGame {
public:
    /// Joins the servers at `addresses`. `flags` are further flags of the program. Without a data folder the saves are
    /// temporary.
    explicit RemoteGame(const desktop::ServerAddresses& addresses, const std::vector<std::string>& flags = {},
                        const std::filesystem::path& dataFolder = {});

    /// Any command of the protocol; an answer that is not "ok" throws.
    Json send(const std::string& command);

    void step(int frames = 1);
    void tap(engine::Vec2 point);
    void tap(const Find& query);
    void drag(engine::Vec2 from, engine::Vec2 to);
    void type(const std::string& text) { send("type " + text); }
    Json state() { return send("state"); }
    /// The entries have no node, and count as in sight when their middle is on the screen.
    std::vector<ScreenNode> tree();
    std::optional<ScreenNode> find(const Find& query);
    ScreenNode waitFor(const Find& query, double seconds = 30);

    /// The account of a game that is started on `dataFolder`; it is made if there is none yet.
    static server::Identity accountIn(const std::filesystem::path& dataFolder);
    /// Signs this player's account up on `server` under `name`; the login button then leads to the lobby.
    int createPlayer(server::GameServer& server, const std::string& name);
    /// Ends the process at once, as a crash would. Any thread may call it.
    void kill() const { process_.kill(); }

private:
    std::optional<TemporaryFolder> temporaryData_;
    std::filesystem::path data_;
    ChildProcess process_;
};
