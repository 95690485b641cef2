// The driver's game commands: state, cell, dragPiece, dragHammer, host and
// calls, with the answers of the design's driver table. The drags move a
// real pointer through the event system (PlayerFinger); the host messages
// go through the installed host channel, as the host's own would.
#pragma once

namespace app {

class Driver;

class GameCommands {
  public:
    static void AddTo(Driver& driver);
};

}  // namespace app
