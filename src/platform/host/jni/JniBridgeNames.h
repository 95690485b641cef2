// Where the JNI host channel meets the Java side of the host SDK: the bridge
// class of the Android app and its two methods. The class is
// android/host/src/main/java/com/gemgrid/host/HostBridge.java; the JNI host
// test runs the channel against that very class, so a rename on one side
// without the other fails there and not on a phone.
#pragma once

namespace pf {

struct JniBridgeNames {
    // Fully qualified, with dots, as JniHostChannel takes it.
    static constexpr const char* kAndroidClass = "com.gemgrid.host.HostBridge";
    static constexpr const char* kGameMethod = "OnMsgByGame";
    static constexpr const char* kGameSignature = "(ILjava/lang/String;[Ljava/lang/String;)V";
    static constexpr const char* kNativeMethod = "OnMsgByNative";
    static constexpr const char* kNativeSignature = "(Ljava/lang/String;)V";
};

}  // namespace pf
