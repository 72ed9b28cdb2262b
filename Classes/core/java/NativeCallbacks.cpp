/*
 * Looks up a callback by its Java name, checks the arguments against its parameters and runs it.
 * The handlers built by addTyped() in the header call the read() overloads here, one for each
 * parameter, and the callback runs only if all of them succeed.
 */
#include "core/java/NativeCallbacks.h"

#include "engine/base/Log.h"

namespace {

// On a type mismatch `value` is left as it was.
template <class T>
bool readExactly(const java::Value& argument, T& value) {
    const T* held = std::get_if<T>(&argument);
    if (held != nullptr) value = *held;
    return held != nullptr;
}

/// A null reference reads as empty.
template <class T>
bool readReference(const java::Value& argument, T& value) {
    return std::holds_alternative<std::monostate>(argument) || readExactly(argument, value);
}

}  // namespace

NativeCallbacks::Outcome NativeCallbacks::invoke(std::string_view name, const java::Arguments& arguments) const {
    engine::log("{}", name);
    const auto found = handlers_.find(name);
    if (found == handlers_.end()) {
        engine::log("{} is not a native callback", name);
        return Outcome::UnknownName;
    }
    // The handler returns false, without running the callback, when arguments are too few or of
    // the wrong type.
    if (!found->second(arguments)) {
        engine::log("{} was called with the wrong arguments", name);
        return Outcome::WrongArguments;
    }
    return Outcome::Done;
}

bool NativeCallbacks::read(const java::Value& argument, bool& value) {
    return readExactly(argument, value);
}

bool NativeCallbacks::read(const java::Value& argument, int& value) {
    return readExactly(argument, value);
}

// A 32-bit argument is widened, so 5 sent as an int fits here. The reverse is refused, as
// narrowing could lose digits.
bool NativeCallbacks::read(const java::Value& argument, std::int64_t& value) {
    int narrow = 0;
    if (!readExactly(argument, narrow)) return readExactly(argument, value);
    value = narrow;
    return true;
}

bool NativeCallbacks::read(const java::Value& argument, std::string& value) {
    return readReference(argument, value);
}

bool NativeCallbacks::read(const java::Value& argument, std::vector<std::string>& value) {
    return readReference(argument, value);
}
