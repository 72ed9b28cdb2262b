#pragma once

namespace engine {

/// Has `destroy` called when the engine stops: after the scenes are gone, before the engine's services go.
void atEngineStop(void (*destroy)());
/// Calls what atEngineStop was given, latest first.
void destroySingletons();

/// An application service that is made on first use and lives as long as the engine.
template <class T>
class Singleton {
public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    static T& getInstance() {
        if (instance_ == nullptr) {
            instance_ = new T;
            atEngineStop([] {
                delete instance_;
                instance_ = nullptr;
            });
        }
        return *instance_;
    }

protected:
    Singleton() = default;
    ~Singleton() = default;

private:
    static inline T* instance_ = nullptr;
};

}  // namespace engine
