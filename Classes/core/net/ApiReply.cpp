#include "core/net/ApiReply.h"

#include "core/net/ServerRequest.h"
#include "engine/base/Log.h"
#include "engine/io/HttpClient.h"

ApiReply::ApiReply(const engine::HttpResponse& response)
    : tag_(response.tag), body_(response.body), transferred_(response.succeeded) {
    if (!transferred_) {
        engine::log("{} failed with code {}: {}", tag_, response.code, response.error);
        return;
    }
    const std::optional<Json> document = Json::parse(ServerRequest::getResponseData(body_));
    parsed_ = document && document->isObject();
    if (!parsed_) return;
    json_ = *document;
    status_ = json_.getInt("status", kNoStatus);
}
