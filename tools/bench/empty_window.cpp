// The baseline of the desktop benchmarks: an empty SDL2 window that clears
// and presents at 45 frames a second, sleeping between frames. Prints
// "first frame" on standard error once its first frame is presented.
// Built by tools/bench/xvfb_ratios.py; not part of the game.
#include <SDL.h>

#include <cstdio>

int main() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "empty_window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window =
        SDL_CreateWindow("Empty", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
    if (renderer == nullptr) {
        std::fprintf(stderr, "empty_window: %s\n", SDL_GetError());
        return 1;
    }
    const Uint64 period = SDL_GetPerformanceFrequency() / 45;
    Uint64 next = SDL_GetPerformanceCounter();
    bool first = true;
    for (;;) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            if (event.type == SDL_QUIT) return 0;
        }
        SDL_SetRenderDrawColor(renderer, 32, 36, 52, 255);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
        if (first) std::fprintf(stderr, "first frame\n");
        first = false;
        next += period;
        Uint64 now = SDL_GetPerformanceCounter();
        if (next > now)
            SDL_Delay(Uint32((next - now) * 1000 / SDL_GetPerformanceFrequency()));
        else
            next = now;
    }
}
