// The game sees no SQLite: reach it through platform/ instead (see README.md here).
#error \
    "game/ includes <sqlite3.h>: the game sees no SQLite; use platform/ (store, ui, audio, host) instead"
