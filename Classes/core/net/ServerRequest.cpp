#include "core/net/ServerRequest.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/player/UserInfo.h"
#include "engine/base/Log.h"
#include "engine/io/HttpClient.h"

using namespace engine;

namespace {

/// Whoever knows one of these can act as the player; a guest's user id is its only password.
constexpr std::array<std::string_view, 10> kSecretNames{"login_token", "user_id",     "openid",      "openkey", "pfkey",
                                                        "token",       "order_token", "secret_code", "push_id", "key"};

std::string_view nameOf(std::string_view key) {
    return key.substr(0, key.rfind(':'));
}

RequestParams masked(RequestParams params) {
    for (auto& [key, value] : params) {
        if (std::ranges::find(kSecretNames, nameOf(key)) != kSecretNames.end()) value = "***";
    }
    return params;
}

std::string parameterText(const RequestParams& params) {
    std::string text;
    for (const auto& [key, value] : params) {
        if (!text.empty()) text += '&';
        text.append(nameOf(key)).append("=").append(value);
    }
    return text;
}

void send(HttpRequest request, ServerRequest::Callback callback) {
    request.headers = {"charset=utf-8"};
    HttpClient::get().send(std::move(request), [callback = std::move(callback)](const HttpResponse& response) {
        callback(ApiReply(response));
    });
}

std::string urlWithQuery(const Endpoint& endpoint, const RequestParams& params) {
    return endpoint.url() + "?" + parameterText(params);
}

void post(const Endpoint& endpoint, const RequestParams& params, ServerRequest::Callback callback) {
    const std::string url = endpoint.url();
    engine::log("send - {} , {}", url, parameterText(masked(params)));
    send({.method = HttpRequest::Method::Post, .url = url, .body = parameterText(params), .tag = url},
         std::move(callback));
}

}  // namespace

RequestParams withLoginToken(RequestParams params) {
    params["login_token"] = UserInfo::getInstance().getUserIDInfo().loginToken;
    return params;
}

void ServerRequest::request(IHttpRequestListener* listener, const Endpoint& endpoint, RequestParams params) {
    setHttpRequestCompleted(listener);
    doPost(endpoint, withLoginToken(std::move(params)));
}

void ServerRequest::doPost(const Endpoint& endpoint, const RequestParams& params) {
    engine::log("api = {}", endpoint.url());
    for (const auto& [key, value] : masked(params)) engine::log("api param = {}:{}", key, value);
    post(endpoint, params, forwardTo(general_));
}

void ServerRequest::doGet(const Endpoint& endpoint, const RequestParams& params) {
    doGet(urlWithQuery(endpoint, params), endpoint.url());
}

void ServerRequest::doGet(const std::string& fullUrl, const std::string& tag) {
    send({.url = fullUrl, .tag = tag}, forwardTo(general_));
}

void ServerRequest::doPost(const Tracked* owner, const Endpoint& endpoint, const RequestParams& params,
                           Callback callback) {
    post(endpoint, params, guarded(owner, std::move(callback)));
}

void ServerRequest::doGet(const Tracked* owner, const Endpoint& endpoint, const RequestParams& params,
                          Callback callback) {
    send({.url = urlWithQuery(endpoint, params), .tag = endpoint.url()}, guarded(owner, std::move(callback)));
}

void ServerRequest::gameAppDoPost(const Endpoint& endpoint, const RequestParams& params) {
    post(endpoint, params, forwardTo(gameApp_));
}

void ServerRequest::topBarDoPost(const Endpoint& endpoint, const RequestParams& params) {
    post(endpoint, params, forwardTo(topBar_));
}

void ServerRequest::doGetProfileImg(const std::string& url, const std::string& tag) {
    send({.url = url, .tag = tag}, forwardTo(profileImage_));
}

ServerRequest::Callback ServerRequest::forwardTo(const Slot& slot) {
    // The slot is read when the reply arrives. It is still there: no reply is delivered once the engine stops.
    return [&slot](const ApiReply& reply) {
        if (slot) slot->httpRequestListener(reply);
    };
}

std::string ServerRequest::getResponseData(std::string_view body) {
    const std::size_t lastBrace = body.rfind('}');
    if (lastBrace == std::string_view::npos) return {};
    body = body.substr(0, lastBrace + 1);

    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < body.size(); ++i) {
        const char c = body[i];
        if (inString && c == '\\') {
            ++i;
        } else if (c == '"') {
            inString = !inString;
        } else if (!inString && (c == '{' || c == '}')) {
            depth += c == '{' ? 1 : -1;
        }
        if (depth == 0) return std::string(body.substr(0, i + 1));
    }
    return std::string(body);
}
