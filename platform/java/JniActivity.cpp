/*
 * Reaches Java methods by name through JNI. A call turns its arguments into JNI values and, in the
 * same pass, builds the signature; the class, the optional instance and the method are looked up
 * next, and the method is invoked through the JNI function that fits the return type. A local
 * frame spans the whole path, and the result is copied into C++ before the frame closes. A failed
 * lookup or a Java exception ends in no result.
 */
#include "java/JniActivity.h"

#include "engine/base/Log.h"
#include "java/JniValues.h"

namespace java {
namespace {

constexpr const char* kTextType = "Ljava/lang/String;";

/// The arguments as JNI takes them, with the signature that their types make.
class Marshalled {
public:
    Marshalled(JNIEnv& env, const Call& call) {
        for (const Value& argument : call.arguments) append(env, argument);
        // For a bool and a text with an Int result, the signature grows from "(" to
        // "(ZLjava/lang/String;)I".
        signature_.append(")").append(typeOf(call.returns));
    }

    const char* signature() const { return signature_.c_str(); }
    const jvalue* values() const { return values_.data(); }

private:
    static const char* typeOf(Returns returns) {
        switch (returns) {
            case Returns::Bool: return "Z";
            case Returns::Int: return "I";
            case Returns::Float: return "F";
            case Returns::Text: return kTextType;
            case Returns::Nothing: break;
        }
        return "V";
    }

    void append(JNIEnv& env, const Value& argument) {
        if (const auto* flag = std::get_if<bool>(&argument)) return append("Z", {.z = static_cast<jboolean>(*flag)});
        if (const auto* number = std::get_if<std::int32_t>(&argument)) return append("I", {.i = *number});
        if (const auto* number = std::get_if<std::int64_t>(&argument)) return append("J", {.j = *number});
        if (const auto* number = std::get_if<float>(&argument)) return append("F", {.f = *number});
        const auto* text = std::get_if<std::string>(&argument);
        // The empty alternative matches none of the tests and goes as a null String, so the Java
        // parameter must be declared as one.
        append(kTextType, {.l = text != nullptr ? toJava(env, *text) : nullptr});
    }

    void append(const char* type, jvalue value) {
        signature_ += type;
        values_.push_back(value);
    }

    std::string signature_ = "(";
    std::vector<jvalue> values_;
};

/// A method together with what it is called on: an object, or else its class.
struct Target {
    jclass type = nullptr;
    jobject instance = nullptr;
    jmethodID method = nullptr;
};

std::optional<Target> findTarget(JNIEnv& env, const Call& call, const char* signature) {
    Target target{.type = env.FindClass(call.className.c_str())};
    // JNI allows hardly any call while an exception is pending, so a failed lookup is cleared
    // before anything else is asked.
    if (clearException(env)) return std::nullopt;

    if (call.instanceGetter.empty()) {
        target.method = env.GetStaticMethodID(target.type, call.method.c_str(), signature);
    } else {
        // JNI compares descriptors exactly: the getter must be declared to return Object itself,
        // since one declared with a subclass is not found.
        jmethodID getter = env.GetStaticMethodID(target.type, call.instanceGetter.c_str(), "()Ljava/lang/Object;");
        if (clearException(env)) return std::nullopt;
        target.instance = env.CallStaticObjectMethod(target.type, getter);
        if (clearException(env) || target.instance == nullptr) return std::nullopt;
        // The getter's signature says only Object, so the method is looked up in the class that
        // the object really has.
        target.method = env.GetMethodID(env.GetObjectClass(target.instance), call.method.c_str(), signature);
    }
    return clearException(env) ? std::nullopt : std::optional(target);
}

Value invoke(JNIEnv& env, const Target& target, Returns returns, const jvalue* values) {
    const auto through = [&](auto onInstance, auto onClass) {
        return target.instance != nullptr ? (env.*onInstance)(target.instance, target.method, values)
                                          : (env.*onClass)(target.type, target.method, values);
    };
    switch (returns) {
        case Returns::Bool: return through(&JNIEnv::CallBooleanMethodA, &JNIEnv::CallStaticBooleanMethodA) == JNI_TRUE;
        case Returns::Int: return through(&JNIEnv::CallIntMethodA, &JNIEnv::CallStaticIntMethodA);
        case Returns::Float: return through(&JNIEnv::CallFloatMethodA, &JNIEnv::CallStaticFloatMethodA);
        case Returns::Text: {
            jobject text = through(&JNIEnv::CallObjectMethodA, &JNIEnv::CallStaticObjectMethodA);
            // Checked but not cleared: call must still find the exception, to log it and give no
            // result instead of an empty one.
            if (env.ExceptionCheck() == JNI_TRUE || text == nullptr) return {};
            return toText(env, static_cast<jstring>(text));
        }
        case Returns::Nothing: through(&JNIEnv::CallVoidMethodA, &JNIEnv::CallStaticVoidMethodA);
    }
    return {};
}

}  // namespace

std::optional<Value> JniActivity::call(const Call& call) {
    JNIEnv* env = nullptr;
    // An env belongs to one thread, so it is asked for on each call and not kept.
    if (vm_.GetEnv(reinterpret_cast<void**>(&env), kVersion) != JNI_OK) {
        engine::log("{} was called from a thread that Java does not know", call.method);
        return std::nullopt;
    }
    // Declared first, so it is destroyed last: the strings in arguments and the class in target
    // are local references that must outlast invoke.
    const LocalFrame frame(*env);
    const Marshalled arguments(*env, call);
    const std::optional<Target> target = findTarget(*env, call, arguments.signature());
    if (!target) return std::nullopt;

    Value result = invoke(*env, *target, call.returns, arguments.values());
    if (!clearException(*env)) return result;
    engine::log("{} threw an exception", call.method);
    return std::nullopt;
}

}  // namespace java
