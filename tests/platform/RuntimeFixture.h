// A fresh runtime per test with helpers to run frames of a fixed length.
#pragma once

#include <gtest/gtest.h>

#include "platform/Runtime.h"

namespace pf::test {

class RuntimeFixture : public ::testing::Test {
  protected:
    static constexpr float kFrame = 1.0f / 45.0f;

    void RunFrames(int frames, float delta = kFrame) {
        for (int i = 0; i < frames; ++i) runtime.Frame(delta);
    }
    void RunSeconds(float seconds, float delta = kFrame) {
        int frames = int(seconds / delta + 0.5f);
        RunFrames(frames, delta);
    }

    Runtime runtime;
};

}  // namespace pf::test
