// The floor for start-up: a bare SDL program that opens the game's window and renderer the same
// way, presents one cleared frame and exits. With "--picture" the frame shows one small picture
// drawn as the game draws its quads, for what a driver costs to draw any picture at all.
#include <SDL.h>

#include <cstring>

int main(int argc, char** argv) {
  if (SDL_Init(SDL_INIT_EVENTS | SDL_INIT_TIMER | SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("Sizzle", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) return 1;
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) return 1;
  SDL_PumpEvents();
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  if (argc > 1 && std::strcmp(argv[1], "--picture") == 0) {
    SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
    if (!pixels) return 1;
    SDL_FillRect(pixels, nullptr, SDL_MapRGBA(pixels->format, 200, 80, 40, 255));
    SDL_Texture* picture = SDL_CreateTextureFromSurface(renderer, pixels);
    SDL_FreeSurface(pixels);
    if (!picture) return 1;
    SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(picture, SDL_ScaleModeLinear);
    const SDL_Vertex corners[4] = {{{0, 0}, {255, 255, 255, 255}, {0, 0}},
                                   {{64, 0}, {255, 255, 255, 255}, {1, 0}},
                                   {{64, 64}, {255, 255, 255, 255}, {1, 1}},
                                   {{0, 64}, {255, 255, 255, 255}, {0, 1}}};
    const int order[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer, picture, corners, 4, order, 6);
  }
  SDL_RenderPresent(renderer);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
