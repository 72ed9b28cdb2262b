#pragma once

#include <jni.h>

#include "java/Activity.h"

namespace java {

/// The real activity, reached through JNI. Call it from a thread that Java started, as the renderer's is.
class JniActivity : public Activity {
public:
    static constexpr jint kVersion = JNI_VERSION_1_4;

    explicit JniActivity(JavaVM& vm) : vm_(vm) {}

    /// An exception that the method throws is logged and cleared, and the call has no result.
    std::optional<Value> call(const Call& call) override;

private:
    JavaVM& vm_;
};

}  // namespace java
