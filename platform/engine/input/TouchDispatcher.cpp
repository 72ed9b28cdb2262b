/*
 * Follows one finger from its beginning to its end or cancel. A new touch is offered along
 * entries_, and the handlers that take it go into claimants_, which alone hear the rest. Both
 * lists share their entries, so nulling an entry's handler silences it in each list and in the
 * copies that touchBegan and touchMoved walk over.
 */
#include "engine/input/TouchDispatcher.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace engine {

void TouchDispatcher::addHandler(TouchHandler* handler, TouchOptions options) {
    if (hasHandler(handler)) return;
    std::erase_if(entries_, [](const auto& entry) { return !entry->handler; });
    const auto rank = [](const TouchOptions& of) { return std::tuple(of.mode, of.priority); };
    // Goes before the first entry of equal or higher rank, so the latest comes first among equals.
    // With targeted priorities -1, 0 and 5 present, a new 0 lands right after -1. The mode is
    // compared before the priority, which keeps every targeted handler ahead of the unswallowed
    // ones.
    const auto place = std::find_if(entries_.begin(), entries_.end(),
                                    [&](const auto& entry) { return rank(entry->options) >= rank(options); });
    entries_.insert(place, std::make_shared<Entry>(Entry{handler, options}));
}

void TouchDispatcher::removeHandler(const TouchHandler* handler) {
    const auto found = std::ranges::find_if(entries_, [&](const auto& entry) { return entry->handler == handler; });
    if (found != entries_.end()) dismiss(**found);
}

void TouchDispatcher::removeAllHandlers() {
    for (const auto& entry : Entries(entries_)) dismiss(*entry);
}

void TouchDispatcher::dismiss(Entry& entry) {
    // The emptied entry stays in entries_ until the next addHandler sweeps it out, so removal does
    // not disturb a walk.
    TouchHandler* handler = std::exchange(entry.handler, {}).get();
    const bool followed = std::erase_if(claimants_, [&](const auto& claimant) { return claimant.get() == &entry; }) > 0;
    // Passes a copy, because the handler may begin or end a touch and so change touch_.
    if (handler != nullptr && followed && touch_) handler->onTouchCancelled(Touch(*touch_));
}

bool TouchDispatcher::hasHandler(const TouchHandler* handler) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const auto& entry) { return entry->handler == handler; });
}

void TouchDispatcher::touchBegan(Vec2 location) {
    touchCancelled();
    const Touch touch{location, location, location};
    touch_ = touch;
    for (const auto& entry : Entries(entries_)) {
        if (!entry->handler) continue;
        const bool targeted = entry->options.mode == TouchMode::Targeted;
        // Only a targeted handler can refuse; the others follow the touch whatever they return.
        if (!entry->handler->onTouchBegan(touch) && targeted) continue;
        claimants_.push_back(entry);
        if (targeted && entry->options.swallows) break;
    }
}

void TouchDispatcher::touchMoved(Vec2 location) {
    if (!touch_) return;
    const Touch touch{location, touch_->location, touch_->start};
    touch_ = touch;
    for (const auto& entry : Entries(claimants_)) {
        if (entry->handler) entry->handler->onTouchMoved(touch);
    }
}

void TouchDispatcher::touchEnded(Vec2 location) {
    if (!touch_) return;
    touch_ = Touch{location, touch_->location, touch_->start};
    finishTouch(&TouchHandler::onTouchEnded);
}

void TouchDispatcher::touchCancelled() {
    if (touch_) finishTouch(&TouchHandler::onTouchCancelled);
}

void TouchDispatcher::finishTouch(void (TouchHandler::*event)(const Touch&)) {
    const Touch touch = *touch_;
    // One at a time, so that a claimant that an earlier one removes still hears its cancel.
    while (!claimants_.empty()) {
        const auto entry = claimants_.front();
        claimants_.erase(claimants_.begin());
        if (entry->handler) (*entry->handler.*event)(touch);
    }
    // Cleared last, because dismiss sends a cancel only while touch_ is set.
    touch_.reset();
}

}  // namespace engine
