#pragma once

#include <cassert>

namespace engine {

/// One of the engine's services, reached as `T::get()` while it exists. Engine owns one of each.
template <class T>
class Service {
public:
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    static T& get() {
        assert(current_ != nullptr && "no engine is running");
        return static_cast<T&>(*current_);
    }
    static bool exists() { return current_ != nullptr; }

protected:
    Service() {
        assert(current_ == nullptr && "only one engine can run at a time");
        current_ = this;
    }
    ~Service() { current_ = nullptr; }

private:
    static inline Service* current_ = nullptr;
};

}  // namespace engine
