#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "engine/base/Singleton.h"
#include "java/Activity.h"

/// What the activity's native methods do, by their Java names. The JNI exports, the desktop activity and the driver
/// all come through here, and a callback does its work at once on the calling thread.
class NativeCallbacks : public engine::Singleton<NativeCallbacks> {
public:
    enum class Outcome { Done, UnknownName, WrongArguments };

    /// Adds every callback of the game.
    NativeCallbacks();

    /// The callback's parameters say what it expects: bool, int, std::int64_t, const std::string& or
    /// const std::vector<std::string>&. Further arguments are ignored.
    template <class Callback>
    void add(std::string name, Callback callback) {
        addTyped(std::move(name), std::function(std::move(callback)));
    }

    /// A refusal is logged too.
    Outcome invoke(std::string_view name, const java::Arguments& arguments = {}) const;

private:
    /// Returns whether the arguments fitted.
    using Handler = std::function<bool(const java::Arguments&)>;

    template <class... Parameters>
    void addTyped(std::string name, std::function<void(Parameters...)> callback) {
        handlers_[std::move(name)] = [callback = std::move(callback)](const java::Arguments& arguments) {
            std::tuple<std::decay_t<Parameters>...> values;
            [[maybe_unused]] auto next = arguments.begin();
            const bool fit = arguments.size() >= sizeof...(Parameters) &&
                             std::apply([&](auto&... value) { return (read(*next++, value) && ...); }, values);
            if (fit) std::apply(callback, values);
            return fit;
        };
    }

    static bool read(const java::Value& argument, bool& value);
    static bool read(const java::Value& argument, int& value);
    static bool read(const java::Value& argument, std::int64_t& value);
    static bool read(const java::Value& argument, std::string& value);
    static bool read(const java::Value& argument, std::vector<std::string>& value);

    std::map<std::string, Handler, std::less<>> handlers_;
};
