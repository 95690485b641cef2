// The game-independent driver commands: step, press, move, release, tap,
// drag, key, find, store and screenshot.
#pragma once

namespace app {

class Driver;

class DriverCommands {
  public:
    static void AddTo(Driver& driver);
};

}  // namespace app
