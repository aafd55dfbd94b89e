/*
 * Gives every loop the same entry and frame prologue: BeginLoop once resets drawing, the
 * vertical-blank wait, input words and frameCounter, and BeginFrame runs each frame, returning
 * false on the quit chord.
 */
#include "app/frame_pattern.h"

#include "common/frame.h"
#include "common/input_words.h"
#include "platform/kit.h"

bool IsQuitChordHeld() {
  return CheckHitKey(KEY_INPUT_LALT) != 0 && CheckHitKey(KEY_INPUT_RALT) != 0 &&
         CheckHitKey(KEY_INPUT_F4) != 0;
}

void BeginLoop() {
  SetDrawScreen(DX_SCREEN_BACK);
  SetWaitVSyncFlag(1);
  for (int p = 0; p < 2; ++p) {
    heldInput[p] = 0;
    pressedInput[p] = 0;
  }
  frameCounter = 0;
}

bool BeginFrame(void (*pace)()) {
  if (IsQuitChordHeld()) return false;
  ClearDrawScreen();
  if (pace) pace();
  lastFrameTime = GetNowCount();
  frameCounter += 1;
  return true;
}
