/*
 * Starts the process's single JVM on the first call to Get and routes the text it prints into one
 * string that TakeOutput empties. CaptureOutput may run on whichever thread the JVM prints from,
 * so both sides take the same mutex.
 */
#include "TestJvm.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace pf {
namespace {

std::mutex outputMutex;
std::string output;

jint JNICALL CaptureOutput(FILE*, const char* format, va_list args) {
    char line[4096];
    int length = std::vsnprintf(line, sizeof line, format, args);
    std::lock_guard lock(outputMutex);
    // A longer message is cut to 4095 characters here, while the returned length is that of the
    // full text.
    output += line;
    return length;
}

}  // namespace

std::string TestJvm::ClassPath() {
    return GEMGRID_JNI_CLASSPATH;
}

JavaVM* TestJvm::Get() {
    // The initializer runs once, so a failed creation stays null on later calls.
    static JavaVM* vm = [] {
        std::string classPath = "-Djava.class.path=" + ClassPath();
        JavaVMOption options[] = {
            {classPath.data(), nullptr},
            {const_cast<char*>("-Xcheck:jni"), nullptr},
            {const_cast<char*>("vfprintf"), reinterpret_cast<void*>(&CaptureOutput)}};
        JavaVMInitArgs init{};
        init.version = JNI_VERSION_1_8;
        init.nOptions = 3;
        init.options = options;
        JavaVM* created = nullptr;
        JNIEnv* env = nullptr;
        if (JNI_CreateJavaVM(&created, reinterpret_cast<void**>(&env), &init) != JNI_OK) {
            return static_cast<JavaVM*>(nullptr);
        }
        return created;
    }();
    return vm;
}

std::string TestJvm::TakeOutput() {
    std::lock_guard lock(outputMutex);
    std::string taken;
    taken.swap(output);
    return taken;
}

}  // namespace pf
