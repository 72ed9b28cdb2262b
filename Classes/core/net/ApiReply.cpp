#include "core/net/ApiReply.h"

#include "core/net/ServerRequest.h"
#include "engine/base/Log.h"
#include "engine/io/HttpClient.h"

ApiReply::ApiReply(const engine::HttpResponse& response)
    : tag_(response.tag), body_(response.body), transferred_(response.succeeded) {
    engine::log("HTTP Status Code: {}, tag = {}", response.code, tag_);
    engine::log("response code: {}", response.code);
    if (!transferred_) {
        engine::log("response failed not Succeed: error buffer: {}", response.error);
        return;
    }
    const std::optional<Json> document = Json::parse(ServerRequest::getResponseData(body_));
    parsed_ = document && document->isObject();
    if (!parsed_) return;
    json_ = *document;
    status_ = json_.getInt("status", kNoStatus);
}
