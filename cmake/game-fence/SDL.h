// The game sees no SDL: reach it through platform/ instead (see README.md here).
#error \
    "game/ includes <SDL.h>: the game sees no SDL; use platform/ (store, ui, audio, host) instead"
