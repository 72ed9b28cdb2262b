#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

#include "engine/base/Weak.h"

namespace engine {

/// The base of everything that is reference counted. Made with makeRef, held by Ref; main thread only.
class Object : public virtual Tracked {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    int referenceCount() const { return references_; }

protected:
    Object() = default;

private:
    template <class T>
    friend class Ref;

    void retain() const { ++references_; }
    void release() const;

    /// Starts at one, which makeRef adopts, so that a constructor may hand out `this`.
    mutable int references_ = 1;
};

/// Shares the ownership of an Object. Any pointer to a live Object can be turned into one.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : object_(object), counted_(object) { retain(); }
    Ref(const Ref& other) : object_(other.object_), counted_(other.counted_) { retain(); }
    Ref(Ref&& other) noexcept { swap(other); }

    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {}

    ~Ref() {
        if (counted_ != nullptr) counted_->release();
    }

    Ref& operator=(Ref other) noexcept {
        swap(other);
        return *this;
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    explicit operator bool() const { return object_ != nullptr; }
    bool operator==(const Ref& other) const { return object_ == other.object_; }
    bool operator==(const T* other) const { return object_ == other; }
    bool operator==(std::nullptr_t) const { return object_ == nullptr; }
    void reset() { *this = nullptr; }

    /// Takes over the reference that a new object starts with. Prefer makeRef.
    static Ref adopt(T* fresh) {
        Ref ref;
        ref.object_ = fresh;
        ref.counted_ = fresh;
        return ref;
    }

private:
    void retain() const {
        if (counted_ != nullptr) counted_->retain();
    }

    void swap(Ref& other) noexcept {
        std::swap(object_, other.object_);
        std::swap(counted_, other.counted_);
    }

    T* object_ = nullptr;
    /// The same object, kept as its base so that a Ref member needs only a forward declaration of T.
    const Object* counted_ = nullptr;
};

template <class T, class... Arguments>
Ref<T> makeRef(Arguments&&... arguments) {
    return Ref<T>::adopt(new T(std::forward<Arguments>(arguments)...));
}

}  // namespace engine
