// The windowed game: the SDL backend behind the kit, then the game's entry.
#include "app/app.h"
#include "platform/backend/sdl_backend.h"

int main() {
  platform::SetBackend(&platform::GetSdlBackend());
  return WinMain();
}
