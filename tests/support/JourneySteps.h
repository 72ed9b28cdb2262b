#pragma once

#include <climits>
#include <string>

#include "GameServer.h"
#include "support/GameDriver.h"

/// The server carries the requests to `endpoint` out, but the game gets `body` for the first `count` of them; with an
/// empty one the transfer fails.
inline void spoilReplies(GameDriver& game, const Endpoint& endpoint, const std::string& body, int count = INT_MAX) {
    game.server().setReplyHook([path = std::string(endpoint.path), body, count](server::OutgoingReply& reply) {
        if (reply.path != path || reply.nth > count) return;
        reply.body = body;
        reply.dropped = body.empty();
    });
}

inline void spoilNextReply(GameDriver& game, const Endpoint& endpoint, const std::string& body) {
    spoilReplies(game, endpoint, body, 1);
}

/// Presses next until the conversation on the screen is over.
inline void readDialog(GameDriver& game) {
    const Find next{.image = "chat_dialog_btn_next"};
    game.waitFor(next);
    for (int line = 0; line < 20 && game.sees(next); ++line) {
        game.tap(next);
        game.stepSeconds(0.3);
    }
}

/// Closes the package offer, whose button is slow to appear.
inline void declineOffer(GameDriver& game) {
    game.stepSeconds(5);
    game.tap({.image = "common_ui_close"});
    game.stepSeconds(1);
}
