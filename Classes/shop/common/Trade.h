#pragma once

#include <string_view>

#include "core/net/ServerRequest.h"

/// Requests that move money or goods. The server may have carried one out although its reply is lost, or finds no
/// screen left to show it; the game then asks what the player owns now. The request itself is never sent again.
namespace Trade {

/// Posted when that answer has been taken in: balances, parts, the catalogue and the reward track may all be new.
inline constexpr std::string_view kRecounted = "HoldingsRecounted";

/// Adds the login token. The reply goes to `answered`, unless `owner` is gone by then.
void post(const engine::Tracked& owner, const Endpoint& endpoint, RequestParams params,
          ServerRequest::Callback answered);
void post(IHttpRequestListener& reader, const Endpoint& endpoint, RequestParams params);

}  // namespace Trade
