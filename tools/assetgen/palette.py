"""The one palette every sprite draws from, so the set reads as one family."""

from raster import hexc

# Gem hues, by colour key. Six clearly separated hues plus a neutral silver
# for the fallback entry.
GEMS = {
    "gem_00": hexc("#e8304a"),  # ruby red
    "gem_01": hexc("#ff8a1f"),  # amber orange
    "gem_02": hexc("#ffd21f"),  # topaz yellow
    "gem_03": hexc("#2fd35a"),  # emerald green
    "gem_04": hexc("#2f86ff"),  # sapphire blue
    "gem_05": hexc("#a84cf2"),  # amethyst purple
}
GEM_FALLBACK = hexc("#c3cad8")
GEM_LIGHT = hexc("#ffd66b")  # the line highlight, flashed to white-hot

# Night-sky blues behind everything.
BG_TOP = hexc("#1d2356")
BG_MID = hexc("#151a42")
BG_BOTTOM = hexc("#0b0d26")
BOARD = hexc("#0d1030", 0.88)
BOARD_RIM_TOP = hexc("#8fa6ff")
BOARD_RIM_BOTTOM = hexc("#5a3fb8")
CELL = hexc("#1f2552")
CELL_DEEP = hexc("#161b40")

# Panels and dialogs.
PANEL_TOP = hexc("#34408c")
PANEL_BOTTOM = hexc("#222a66")
PANEL_RIM = hexc("#9fb2ff")
PANEL_EDGE = hexc("#141838")
INNER = hexc("#171c47")

# Buttons: body colour; the lip and outline are derived from it.
BUTTONS = {
    "green": hexc("#3fcf5a"),
    "yellow": hexc("#ffc425"),
    "blue": hexc("#3a8dff"),
    "red": hexc("#f0424f"),
    "purple": hexc("#9a55f0"),
    "gray": hexc("#8d93a8"),
}

GOLD = hexc("#ffc83a")
GOLD_DARK = hexc("#c7730e")
WOOD = hexc("#b86a2e")
STEEL = hexc("#aeb8cc")
WHITE = (1.0, 1.0, 1.0, 1.0)
INK = hexc("#1a1440")  # outline ink for stickers and text
RED = hexc("#f0323e")
