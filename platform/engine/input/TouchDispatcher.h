#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/base/Service.h"
#include "engine/input/Touch.h"

namespace engine {

/// Hands the finger to the registered handlers. Handlers may be added and removed at any time, also from a handler.
class TouchDispatcher : public Service<TouchDispatcher> {
public:
    /// Does nothing for a handler that is already registered.
    void addHandler(TouchHandler* handler, TouchOptions options);
    /// A handler that was following the finger has its touch cancelled, so that nothing stays pressed.
    void removeHandler(const TouchHandler* handler);
    void removeAllHandlers();
    bool hasHandler(const TouchHandler* handler) const;

    // Called by the host, in design points.
    void touchBegan(Vec2 location);
    void touchMoved(Vec2 location);
    void touchEnded(Vec2 location);
    void touchCancelled();

private:
    struct Entry {
        Weak<TouchHandler> handler;
        TouchOptions options;
    };
    using Entries = std::vector<std::shared_ptr<Entry>>;

    void dismiss(Entry& entry);
    void finishTouch(void (TouchHandler::*event)(const Touch&));

    /// In the order of asking.
    Entries entries_;
    /// Those that follow the finger that is down.
    Entries claimants_;
    std::optional<Touch> touch_;
};

}  // namespace engine
