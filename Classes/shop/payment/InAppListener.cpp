/*
 * Passes a purchase's outcome to the registered screen, and drops it silently if none is set or it
 * has gone.
 */
#include "shop/payment/InAppListener.h"

#include "engine/base/Log.h"

void IInAppListener::inAppComplete(bool ok) {
    engine::log("in-app purchase {}", ok ? "succeeded" : "failed");
}

void InAppListener::complete(bool ok, const Json& reply) const {
    if (listener_) listener_->inAppComplete(ok, reply);
}

void InAppListener::complete(bool ok) const {
    if (listener_) listener_->inAppComplete(ok);
}
