/*
 * Fetches a player's pushes by posting the device's push id to the server and turning the JSON
 * answer into a list. Background mode keeps one request in flight and returns its result on a
 * later poll(); Blocking mode makes the request within the call.
 */
#include "push/PushReceiver.h"

#include "base/Json.h"
#include "base/Secrets.h"
#include "http/Http.h"
#include "push/PushWire.h"

namespace server {
namespace {

std::vector<Push> fetch(const std::string& baseUrl, const std::string& pushId) {
    const auto body = postForm(baseUrl, push::kPollPath, std::string(push::kIdParameter) + "=" + pushId);
    if (!body) return {};
    try {
        const Json reply = Json::parse(*body);
        std::vector<Push> pushes;
        const auto collect = [&](const char* key, Push::Kind kind) {
            for (const Json& row : reply[key].elements()) {
                pushes.push_back({kind, row["name"].asText(), row["fight_apply_seq"].asInt()});
            }
        };
        // Rejections come before invitations in the list, whatever their order in the reply.
        collect(push::kRejectionsKey, Push::Kind::FriendFightReject);
        collect(push::kInvitationsKey, Push::Kind::FriendFight);
        return pushes;
    } catch (const std::runtime_error&) {
        // A server without a push channel answers with something else.
        return {};
    }
}

}  // namespace

PushReceiver::PushReceiver(std::string baseUrl, Mode mode)
    : baseUrl_(std::move(baseUrl)), mode_(mode), pushId_(newSecret()) {}

void PushReceiver::reset() {
    pushId_ = newSecret();
    // Drops a result fetched under the old id. Letting go of a std::async future waits for its
    // task, so this can block until a running request ends.
    inFlight_ = {};
}

std::vector<Push> PushReceiver::poll() {
    if (mode_ == Mode::Blocking) return fetch(baseUrl_, pushId_);
    std::vector<Push> pushes;
    if (inFlight_.valid()) {
        if (inFlight_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return pushes;
        pushes = inFlight_.get();
    }
    // The task gets copies of both strings, so a later reset() cannot change them under it.
    inFlight_ = std::async(std::launch::async, fetch, baseUrl_, pushId_);
    return pushes;
}

}  // namespace server
