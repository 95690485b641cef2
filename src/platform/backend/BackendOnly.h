// Included by every backend header. The game runs on whichever backend the
// app picks, so game/ must not name one: its target defines
// GEMGRID_GAME_LAYER, and a backend header then stops the compile.
#pragma once

#ifdef GEMGRID_GAME_LAYER
#error "game/ includes a backend header: the game sees only platform/; the app picks the backend"
#endif
