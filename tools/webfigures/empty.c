/* The empty SDL2 page the browser figures compare against: SDL video, a
   WebGL renderer on the same canvas, one cleared frame presented, then
   nothing. Built with the same libraries and flags as the game. */
#include <SDL.h>
#include <emscripten/emscripten.h>

EM_JS(void, report_first_frame, (void), {
    if (Module.onFrameDrawn) Module.onFrameDrawn(1);
});

int main(void) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("empty", 0, 0, 720, 1280, 0);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    SDL_SetRenderDrawColor(renderer, 20, 30, 60, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    report_first_frame();
    return 0;
}
