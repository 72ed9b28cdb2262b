#pragma once

#include <string_view>

#include "core/json/Json.h"
#include "support/GameDriver.h"

class Avatar;

/// A game that shows an empty scene and sends nothing: replies are handed straight to their readers.
class OfflineGame {
public:
    OfflineGame();

    /// Takes the server's real tables, as the login does.
    void loadTables();
    /// Makes the local player afresh from the server's real reply.
    void resetPlayer() const;
    const Json& systemReply() const { return system_; }
    const Json& userReply() const { return user_; }

    engine::Scene& stage() const { return driver_.stage(); }
    /// One frame of any length.
    void step(double seconds);
    void clearStage();
    /// Works out all that a battle asks of a fighter.
    static void examine(const Avatar* avatar);

private:
    GameDriver driver_{{.boot = false}};
    Json system_;
    Json user_;
};
