// The floor the program's start is measured against: a bare SDL2 window of
// the main window's size, borderless, software surface as the program uses,
// filled with one colour and shown, then waiting for events until it is
// ended. Nothing else: no pictures, no fonts, no files.
//
// For timing the start's phases it can stop early: "--exit" ends before
// SDL is set up (the process start and the dynamic linking of SDL),
// "--init" right after SDL's video set-up (the connection to the X server,
// its extensions and the input method).

#include <SDL.h>

#include <cstring>

int main(int argc, char** argv) {
  const char* stop = argc > 1 ? argv[1] : "";
  if (std::strcmp(stop, "--exit") == 0) return 0;
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  if (std::strcmp(stop, "--init") == 0) {
    SDL_Quit();
    return 0;
  }
  SDL_Window* window = SDL_CreateWindow("bare window", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 900,
                                        660, SDL_WINDOW_BORDERLESS | SDL_WINDOW_SHOWN);
  if (window == nullptr) return 1;
  SDL_Surface* surface = SDL_GetWindowSurface(window);
  if (surface == nullptr) return 1;
  SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0x33, 0x66, 0x99));
  SDL_UpdateWindowSurface(window);
  SDL_Event event;
  while (SDL_WaitEvent(&event)) {
    if (event.type == SDL_QUIT) break;
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED)
      SDL_UpdateWindowSurface(window);
  }
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
