#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/java/JavaCommandCode.h"
#include "java/Activity.h"

/// Calls into the Java side. A method that is missing there is skipped, and its result counts as 0 or false.
namespace JavaBridge {

inline constexpr std::string_view kActivityClass = "com/Valdrin/kestu/Quibblecrest";

void msgFunc(JavaCommandCode code, std::string_view text = {});
void showWebPage(std::string_view title, std::string_view url);

/// Whether a friend's challenge arrived while the app was in the background.
bool isFriendFightNotice();
void clearFriendFightNotice();
/// Nothing when the method is missing or returns no text.
std::optional<std::string> getPushID();
std::optional<std::string> getLanguageCode();

// Any static method; the types of the arguments make its signature.
void jniCommonVoidCall(std::string_view method, std::string_view className, java::Arguments arguments = {});
int jniCommonIntCall(std::string_view method, std::string_view className, java::Arguments arguments = {});
float jniCommonFloatCall(std::string_view method, std::string_view className, java::Arguments arguments = {});
bool jniCommonBoolCall(std::string_view method, std::string_view className, java::Arguments arguments = {});

/// The result of any call; empty when there is none.
java::Value call(const java::Call& call);

}  // namespace JavaBridge
