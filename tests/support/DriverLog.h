#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/java/JavaCommandCode.h"
#include "core/net/Endpoints.h"

/// What the game has told the world outside it, oldest first.
struct DriverLog {
    std::vector<std::pair<JavaCommandCode, std::string>> java;
    /// The path of each request, with its body or its query.
    std::vector<std::pair<std::string, std::string>> http;
    /// The texts sent to the room.
    std::vector<std::string> room;
    /// Files, animations, attachments and text keys that were asked for and not found; each once.
    std::vector<std::string> missing;
    std::vector<std::string> lines;

    /// The texts that went with one command.
    std::vector<std::string> sent(JavaCommandCode code) const { return valuesOf(java, code); }
    std::vector<std::string> sounds() const { return sent(JavaCommandCode::PlaySound); }
    /// The bodies of the requests to one endpoint.
    std::vector<std::string> requests(const Endpoint& endpoint) const { return valuesOf(http, endpoint.path); }

private:
    template <class Entries, class Key>
    static std::vector<std::string> valuesOf(const Entries& entries, const Key& wanted) {
        std::vector<std::string> values;
        for (const auto& [key, value] : entries) {
            if (key == wanted) values.push_back(value);
        }
        return values;
    }
};
