#pragma once

#include <string>

#include "core/json/Json.h"
#include "core/net/Endpoints.h"

namespace engine {
struct HttpResponse;
}

/// A reply of the game server: one JSON object with an integer "status" and the endpoint's own keys beside it.
///
///     if (!reply.ok()) return CustomPopup::showNetworkError();
///     if (reply.is(api::kUserSelectPostList)) showMail(reply.json());
class ApiReply {
public:
    /// The status of a reply that never came, cannot be parsed, or carries none.
    static constexpr int kNoStatus = -1;

    explicit ApiReply(const engine::HttpResponse& response);

    /// Whether it answers a request to `endpoint`; that is known even when the transfer failed.
    bool is(const Endpoint& endpoint) const { return tag_ == endpoint.url(); }
    /// The transfer succeeded.
    bool transferred() const { return transferred_; }
    /// And its body was a JSON object.
    bool parsed() const { return parsed_; }
    /// And its status is 0.
    bool ok() const { return status_ == 0; }
    int status() const { return status_; }
    /// The whole object; one without members unless parsed.
    const Json& json() const { return json_; }

    const std::string& tag() const { return tag_; }
    /// The raw bytes, for downloads.
    const std::string& body() const { return body_; }

private:
    std::string tag_;
    std::string body_;
    Json json_;
    int status_ = kNoStatus;
    bool transferred_ = false;
    bool parsed_ = false;
};
