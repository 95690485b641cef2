// DestroyJavaVM waits for every attached thread that is not a daemon, so a
// native thread that the channel attached and never detached keeps the JVM
// from shutting down for good. The JVM of this test is its own: the test runs
// in a fresh process, since a process gets one JVM only.
#include <gtest/gtest.h>
#include <jni.h>
#include <unistd.h>

#include <cstdlib>
#include <thread>

#include "TestJvm.h"
#include "platform/host/jni/JniHostChannel.h"

namespace pf {
namespace {

TEST(JniThreadDeathTest, DestroyJavaVmReturnsAfterAThreadThatCalledTheHostEnded) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            alarm(120);  // a JVM that never shuts down ends the child, not the whole run
            JavaVM* vm = TestJvm::Get();
            if (vm == nullptr) std::_Exit(2);
            {
                JniHostChannel channel(vm, "gemgrid.hosttest.HostBridge");
                std::thread caller([&] { channel.CallStatic(1, "AppLogo", {}); });
                caller.join();
            }
            std::_Exit(vm->DestroyJavaVM() == JNI_OK ? 0 : 3);
        },
        testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace pf
