/*
 * Carries text between Java strings and UTF-8 by way of byte arrays, letting Java's String class
 * do the encoding and decoding. toTexts sends each list element through String.valueOf and then
 * toText. Exceptions from these conversions are cleared on the spot and show only as an empty
 * text, a missing element or a null reference.
 */
#include "java/JniValues.h"

#include <initializer_list>

namespace java {
namespace {

jstring utf8Name(JNIEnv& env) {
    return env.NewStringUTF("UTF-8");
}

}  // namespace

bool clearException(JNIEnv& env) {
    const bool pending = env.ExceptionCheck() == JNI_TRUE;
    if (pending) env.ExceptionClear();
    return pending;
}

std::string toText(JNIEnv& env, jstring text) {
    if (text == nullptr) return {};
    const LocalFrame frame(env);
    jmethodID getBytes = env.GetMethodID(env.GetObjectClass(text), "getBytes", "(Ljava/lang/String;)[B");
    auto* const bytes = static_cast<jbyteArray>(env.CallObjectMethod(text, getBytes, utf8Name(env)));
    if (clearException(env)) return {};

    const jsize length = env.GetArrayLength(bytes);
    std::string utf8(static_cast<std::size_t>(length), '\0');
    env.GetByteArrayRegion(bytes, 0, length, reinterpret_cast<jbyte*>(utf8.data()));
    return utf8;
}

std::vector<std::string> toTexts(JNIEnv& env, jobject list) {
    const LocalFrame frame(env);
    jclass listClass = env.FindClass("java/util/List");
    // IsInstanceOf says yes to a null reference, so null needs its own test.
    if (list == nullptr || env.IsInstanceOf(list, listClass) == JNI_FALSE) return {};
    auto* const elements = static_cast<jobjectArray>(
        env.CallObjectMethod(list, env.GetMethodID(listClass, "toArray", "()[Ljava/lang/Object;")));
    if (clearException(env)) return {};

    jclass stringClass = env.FindClass("java/lang/String");
    jmethodID valueOf = env.GetStaticMethodID(stringClass, "valueOf", "(Ljava/lang/Object;)Ljava/lang/String;");
    std::vector<std::string> texts;
    for (jsize i = 0; i < env.GetArrayLength(elements); ++i) {
        // A frame for each turn keeps references from piling up with the length of the list.
        const LocalFrame elementFrame(env);
        // valueOf turns a null element into "null", where calling toString on it would throw.
        jobject text = env.CallStaticObjectMethod(stringClass, valueOf, env.GetObjectArrayElement(elements, i));
        // An element whose toString throws is left out, so the later ones move up by one.
        if (!clearException(env)) texts.push_back(toText(env, static_cast<jstring>(text)));
    }
    return texts;
}

jstring toJava(JNIEnv& env, std::string_view utf8) {
    const auto length = static_cast<jsize>(utf8.size());
    jbyteArray bytes = env.NewByteArray(length);
    if (clearException(env)) return nullptr;
    env.SetByteArrayRegion(bytes, 0, length, reinterpret_cast<const jbyte*>(utf8.data()));

    jclass stringClass = env.FindClass("java/lang/String");
    jstring charset = utf8Name(env);
    jobject text =
        env.NewObject(stringClass, env.GetMethodID(stringClass, "<init>", "([BLjava/lang/String;)V"), bytes, charset);
    clearException(env);
    // There is no LocalFrame here, because its end would delete the string that is returned; the
    // helpers are released by hand.
    for (jobject spent : std::initializer_list<jobject>{bytes, stringClass, charset}) env.DeleteLocalRef(spent);
    return static_cast<jstring>(text);
}

}  // namespace java
