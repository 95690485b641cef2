// UTF-8 <-> UTF-16 for the JNI channel: Java strings are UTF-16, and JNI's
// own "UTF" calls use a modified UTF-8 that differs for NUL and for
// characters outside the BMP, so the channel converts by itself.
// Malformed input becomes U+FFFD; nothing throws.
#pragma once

#include <string>
#include <string_view>

namespace pf {

class Utf16 {
  public:
    static std::u16string FromUtf8(std::string_view utf8);
    static std::string ToUtf8(std::u16string_view utf16);
};

}  // namespace pf
