#pragma once

#include "engine/base/Singleton.h"
#include "engine/base/Weak.h"

class Json;

/// A screen that starts real-money purchases.
class IInAppListener : public virtual engine::Tracked {
public:
    /// The server has verified a purchase; `reply` says what it brought.
    virtual void inAppComplete(bool ok, const Json& reply) = 0;
    /// An outcome without a reply, which is only logged.
    virtual void inAppComplete(bool ok);
};

/// Hands a verified purchase to the screen that started it, if that is still there.
class InAppListener : public engine::Singleton<InAppListener> {
public:
    void setListener(IInAppListener* listener) { listener_ = listener; }
    void complete(bool ok, const Json& reply) const;
    void complete(bool ok) const;

private:
    engine::Weak<IInAppListener> listener_;
};
