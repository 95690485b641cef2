// The fields of the driver's brief answer (board, tray, isOver, dialogs) written straight as
// JSON text, the same text the JSON library writes for GameSnapshot::Brief. A bot reads them
// after every drop, and building and printing them through the library's values cost more
// than a third of the drop itself.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/GameSnapshot.h"

namespace app {

class BriefText {
  public:
    // `"board":[...],"tray":[...],"isOver":false,"dialogs":[...]`, or none without a screen.
    static std::optional<std::string> Fields(const GameSnapshot::ToWindow& toWindow);

    // A JSON string, and a whole number the library keeps as a double ("360.0"): what the
    // library writes for them.
    static void AppendString(std::string& out, std::string_view text);
    static void AppendWholeDouble(std::string& out, double value);
};

}  // namespace app
