#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "core/net/ApiReply.h"
#include "core/net/Endpoints.h"
#include "engine/base/Singleton.h"
#include "engine/base/Weak.h"

/// Sent in key order and unescaped: free text goes through AppManager::getUrlEncode first. A key "name:suffix" is sent
/// as "name", which lets a name appear more than once.
using RequestParams = std::map<std::string, std::string>;

/// `params` with the player's "login_token".
RequestParams withLoginToken(RequestParams params = {});

class IHttpRequestListener : public virtual engine::Tracked {
public:
    /// Gets the replies of its slot, whoever sent the request: tell them apart with ApiReply::is.
    virtual void httpRequestListener(const ApiReply& reply) = 0;
};

/// The gateway to the game server. A reply goes to whoever holds the request's slot when the reply arrives; a slot
/// whose listener is gone drops it.
///
///     ServerRequest::getInstance().request(this, api::kUserRecivePost, {{"post_seq", std::to_string(seq)}});
class ServerRequest : public engine::Singleton<ServerRequest> {
public:
    using Callback = std::function<void(const ApiReply&)>;

    /// The general slot, which each screen and popup takes when it opens. The last registration wins.
    void setHttpRequestCompleted(IHttpRequestListener* listener) { general_ = listener; }
    void setProfileImgHttpRequestCompleted(IHttpRequestListener* listener) { profileImage_ = listener; }
    void setTopBarHttpRequestCompleted(IHttpRequestListener* listener) { topBar_ = listener; }
    void setGameAppHttpRequestCompleted(IHttpRequestListener* listener) { gameApp_ = listener; }

    /// What most screens want: takes the general slot, adds the login token and posts.
    void request(IHttpRequestListener* listener, const Endpoint& endpoint, RequestParams params = {});

    // These send the parameters as they are, and the reply goes to the general slot.
    void doPost(const Endpoint& endpoint, const RequestParams& params = {});
    void doGet(const Endpoint& endpoint, const RequestParams& params);
    void doGet(const std::string& fullUrl, const std::string& tag);

    /// The reply goes to `callback` instead of a slot, unless `owner` is gone by then.
    void doPost(const engine::Tracked* owner, const Endpoint& endpoint, const RequestParams& params, Callback callback);
    void doGet(const engine::Tracked* owner, const Endpoint& endpoint, const RequestParams& params, Callback callback);
    void gameAppDoPost(const Endpoint& endpoint, const RequestParams& params);
    void topBarDoPost(const Endpoint& endpoint, const RequestParams& params);
    void doGetProfileImg(const std::string& url, const std::string& tag);

    /// The first complete JSON object of a body; whatever the server appended is dropped.
    static std::string getResponseData(std::string_view body);

private:
    using Slot = engine::Weak<IHttpRequestListener>;

    static Callback forwardTo(const Slot& slot);

    Slot general_;
    Slot profileImage_;
    Slot topBar_;
    Slot gameApp_;
};
