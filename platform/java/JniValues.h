#pragma once

#include <jni.h>

#include <string>
#include <string_view>
#include <vector>

/// Texts are converted by the Java side's own codec: JNI's "UTF" functions use a modified UTF-8 that garbles emoji.
namespace java {

/// A null reference gives the empty text.
std::string toText(JNIEnv& env, jstring text);
/// The elements of a java.util.List, each through its toString.
std::vector<std::string> toTexts(JNIEnv& env, jobject list);
/// A new local reference. Bytes that are not UTF-8 become U+FFFD.
jstring toJava(JNIEnv& env, std::string_view utf8);

/// Clears the pending exception, and says whether there was one.
bool clearException(JNIEnv& env);

/// Deletes every local reference that is made during its life.
class LocalFrame {
public:
    explicit LocalFrame(JNIEnv& env) : env_(env), pushed_(env.PushLocalFrame(kCapacity) == JNI_OK) {}
    ~LocalFrame() {
        if (pushed_) env_.PopLocalFrame(nullptr);
    }
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;

private:
    static constexpr jint kCapacity = 16;

    JNIEnv& env_;
    bool pushed_;
};

}  // namespace java
