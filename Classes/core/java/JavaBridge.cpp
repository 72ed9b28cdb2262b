/*
 * Carries calls from the game to static Java methods through the activity that the Host holds. The
 * typed helpers go through callStatic() to call(), which hands the request to the activity.
 * Whatever goes wrong on the way ends as an empty value, which the int, float and bool helpers
 * turn into 0 or false, so their callers cannot tell a failure from a real 0.
 */
#include "core/java/JavaBridge.h"

#include <utility>

#include "core/app/Host.h"

namespace JavaBridge {
namespace {

// `Result` must be the type that `returns` announces. If the value holds another type, get_if
// gives null and the answer is nullopt.
template <class Result>
std::optional<Result> callStatic(std::string_view method, std::string_view className, java::Arguments arguments,
                                 java::Returns returns) {
    const java::Value value = call({std::string(className), std::string(method), std::move(arguments), returns});
    const auto* result = std::get_if<Result>(&value);
    return result != nullptr ? std::optional(*result) : std::nullopt;
}

}  // namespace

// Without an activity, or when it gives no result, the default value is returned, which matches no
// typed result.
java::Value call(const java::Call& call) {
    java::Activity* activity = Host::getInstance().activity();
    return activity != nullptr ? activity->call(call).value_or(java::Value()) : java::Value();
}

// The code goes as a 32-bit integer and the text as a string, even when empty, so the Java
// signature stays the same for every command.
void msgFunc(JavaCommandCode code, std::string_view text) {
    jniCommonVoidCall("msgFunc", kActivityClass, {static_cast<std::int32_t>(code), std::string(text)});
}

// The first "#" ends the title for a reader that splits there: "Help" and "a/b" give "Help#a/b".
void showWebPage(std::string_view title, std::string_view url) {
    msgFunc(JavaCommandCode::ShowWebPage, std::string(title).append("#").append(url));
}

bool isFriendFightNotice() {
    return jniCommonBoolCall("isFriendFightNotice", kActivityClass);
}

void clearFriendFightNotice() {
    jniCommonVoidCall("clearFriendFightNotice", kActivityClass);
}

std::optional<std::string> getPushID() {
    return callStatic<std::string>("getPushID", kActivityClass, {}, java::Returns::Text);
}

std::optional<std::string> getLanguageCode() {
    return callStatic<std::string>("getLanguageCode", kActivityClass, {}, java::Returns::Text);
}

void jniCommonVoidCall(std::string_view method, std::string_view className, java::Arguments arguments) {
    callStatic<std::monostate>(method, className, std::move(arguments), java::Returns::Nothing);
}

int jniCommonIntCall(std::string_view method, std::string_view className, java::Arguments arguments) {
    return callStatic<std::int32_t>(method, className, std::move(arguments), java::Returns::Int).value_or(0);
}

float jniCommonFloatCall(std::string_view method, std::string_view className, java::Arguments arguments) {
    return callStatic<float>(method, className, std::move(arguments), java::Returns::Float).value_or(0);
}

bool jniCommonBoolCall(std::string_view method, std::string_view className, java::Arguments arguments) {
    return callStatic<bool>(method, className, std::move(arguments), java::Returns::Bool).value_or(false);
}

}  // namespace JavaBridge
