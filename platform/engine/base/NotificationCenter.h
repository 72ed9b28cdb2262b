#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Service.h"
#include "engine/base/Weak.h"

namespace engine {

/// Named messages with an optional text, delivered inside the call to post in order of registration.
class NotificationCenter : public Service<NotificationCenter> {
public:
    using Callback = std::function<void(const std::string& text)>;

    /// The observer dies with `owner`. An owner observes a name once: a second call replaces its callback.
    void addObserver(const Tracked* owner, std::string_view name, Callback callback);
    void addObserver(const Tracked* owner, std::string_view name, std::function<void()> callback);
    void removeObserver(const Tracked* owner, std::string_view name);
    void removeAllObservers(const Tracked* owner);

    void post(std::string_view name, const std::string& text = {});

private:
    struct Observer {
        Weak<const Tracked> owner;
        std::string name;
        Callback callback;
    };

    void removeIf(const std::function<bool(const Observer&)>& matches);

    std::vector<std::shared_ptr<Observer>> observers_;
};

}  // namespace engine
