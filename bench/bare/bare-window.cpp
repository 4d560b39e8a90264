// zarn-bare-window: the yardstick for the game's start-up and memory. A window of the game's size that only
// clears itself 60 times a second, drawn the way the game draws, with nothing else loaded. It prints when its
// first frame is shown, as the game does, and runs until closed or for --seconds N.

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/system/ProcessAge.h"

int main(int argc, char** argv) {
    double seconds = 0.0;  // 0: until closed
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--seconds") == 0 && i + 1 < argc) {
            seconds = std::atof(argv[++i]);
        } else {
            std::fprintf(stderr, "usage: zarn-bare-window [--seconds N]\n");
            return 2;
        }
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "zarn-bare-window: no display: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("Bare window", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer =
        window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE) : nullptr;
    if (window && !renderer)
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    if (!renderer) {
        std::fprintf(stderr, "zarn-bare-window: cannot draw: %s\n", SDL_GetError());
        return 1;
    }
    const Uint64 period = SDL_GetPerformanceFrequency() / 60;
    const Uint64 began = SDL_GetPerformanceCounter();
    Uint64 next = began;
    for (long long frame = 0;; ++frame) {
        SDL_Event event;
        bool quit = false;
        while (SDL_PollEvent(&event))
            if (event.type == SDL_QUIT) quit = true;
        if (quit) break;
        SDL_SetRenderDrawColor(renderer, 40, 30, 20, 255);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
        if (frame == 0) {
            std::printf("first frame shown %.0f ms after the start (wall clock %.6f s)\n",
                        zarn::processAgeSeconds() * 1000.0, zarn::wallClockSeconds());
            std::fflush(stdout);
        }
        const Uint64 now = SDL_GetPerformanceCounter();
        if (seconds > 0 && static_cast<double>(now - began) / SDL_GetPerformanceFrequency() >= seconds) break;
        next += period;
        if (next > now) SDL_Delay(static_cast<Uint32>((next - now) * 1000 / SDL_GetPerformanceFrequency()));
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
