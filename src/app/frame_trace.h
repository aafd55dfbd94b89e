// An observer of the calls the in-game frame makes, for tests that check the
// fixed order of the frame. Null in the game.
#pragma once

using FrameCallObserver = void (*)(const char* call, int slot);

extern FrameCallObserver frameCallObserver;

inline void NoteFrameCall(const char* call, int slot = -1) {
  if (frameCallObserver) frameCallObserver(call, slot);
}
