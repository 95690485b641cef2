// Every message is one whole line, whatever characters it carries.
#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <string>

namespace pf {
namespace {

using namespace std::string_literals;

TEST(LogTest, ControlCharactersAreEscapedAndTheTextAfterANulIsKept) {
    LogCapture log;
    Log::Error("host said \"a\0b\"\nforged line\t\x1b[31m\x7f end"s);
    Log::Info("plain text stays as it is: \\n, \xe5\xae\x9d");
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_EQ(log.Lines()[0].text, "host said \"a\\x00b\"\\nforged line\\t\\x1b[31m\\x7f end");
    EXPECT_EQ(log.Lines()[1].text, "plain text stays as it is: \\n, \xe5\xae\x9d");
}

}  // namespace
}  // namespace pf
