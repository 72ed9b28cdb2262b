#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <utility>

namespace engine {

/// Something that a Weak can point at. Listener and delegate interfaces derive from it virtually.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) : Tracked() {}
    // NOLINTNEXTLINE(bugprone-unhandled-self-assignment): a copy keeps its own identity.
    Tracked& operator=(const Tracked&) { return *this; }
    virtual ~Tracked() = default;

    /// Expires when this object's life ends.
    std::weak_ptr<const void> lifeToken() const { return token_; }

protected:
    /// Turns every Weak null now, so that none sees a half-destroyed object.
    void endLife() const { token_.reset(); }

private:
    mutable std::shared_ptr<const char> token_ = std::make_shared<const char>();
};

/// Points at something that it does not own, and turns null when that is destroyed.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}

    template <class U>
    requires std::convertible_to<U*, T*> Weak(U* object) : object_(object) {
        if (object != nullptr) token_ = object->lifeToken();
    }

    /// From a Ref or another Weak.
    template <class Handle>
    requires requires(const Handle& handle, T* object) { object = handle.get(); }
    Weak(const Handle& handle) : Weak(handle.get()) {}

    T* get() const { return token_.expired() ? nullptr : object_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const T* other) const { return get() == other; }
    void reset() { *this = {}; }

private:
    T* object_ = nullptr;
    std::weak_ptr<const void> token_;
};

/// Wraps `callback` so that it does nothing once `owner` is gone.
template <class Callback>
auto guarded(const Tracked* owner, Callback callback) {
    return [life = owner->lifeToken(), callback = std::move(callback)](auto&&... arguments) mutable {
        if (!life.expired()) callback(std::forward<decltype(arguments)>(arguments)...);
    };
}

}  // namespace engine
