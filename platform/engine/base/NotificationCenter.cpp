/*
 * Keeps observers in order of registration and calls those with a matching name inside post.
 * Removal first nulls an observer's owner and then erases it; post checks the owner before each
 * call, so an observer removed by an earlier callback is skipped.
 */
#include "engine/base/NotificationCenter.h"

namespace engine {

void NotificationCenter::addObserver(const Tracked* owner, std::string_view name, Callback callback) {
    // A replaced callback gives up its place and moves to the end of the order.
    removeObserver(owner, name);
    observers_.push_back(std::make_shared<Observer>(Observer{owner, std::string(name), std::move(callback)}));
}

void NotificationCenter::addObserver(const Tracked* owner, std::string_view name, std::function<void()> callback) {
    addObserver(owner, name, [callback = std::move(callback)](const std::string&) { callback(); });
}

void NotificationCenter::removeObserver(const Tracked* owner, std::string_view name) {
    removeIf([&](const Observer& observer) { return observer.owner == owner && observer.name == name; });
}

void NotificationCenter::removeAllObservers(const Tracked* owner) {
    removeIf([&](const Observer& observer) { return observer.owner == owner; });
}

void NotificationCenter::post(std::string_view name, const std::string& text) {
    // Collected first, since a callback may change observers_. The shared pointers keep a removed
    // observer's callback alive while it runs, and one added meanwhile waits for the next post.
    std::vector<std::shared_ptr<Observer>> addressed;
    for (const auto& observer : observers_) {
        if (observer->name == name) addressed.push_back(observer);
    }
    for (const auto& observer : addressed) {
        if (observer->owner) observer->callback(text);
    }
}

void NotificationCenter::removeIf(const std::function<bool(const Observer&)>& matches) {
    // The callbacks outlive the walk: destroying one may destroy a node whose destructor comes back here.
    const auto before = observers_;
    for (const auto& observer : before) {
        if (matches(*observer)) observer->owner.reset();
    }
    std::erase_if(observers_, [](const auto& observer) { return !observer->owner; });
}

}  // namespace engine
