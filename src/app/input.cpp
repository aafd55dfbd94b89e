/*
 * Each frame ReadInput derives pressed and released bits by comparing each player's new word with
 * the held word of the last frame. It then blanks all three words of a player whose member 1, 13
 * or 18 runs a special of 40 frames or more.
 */
#include "app/input.h"

#include "platform/kit.h"
#include "player/player.h"
#include "save/run_state.h"
#include "save/settings.h"

namespace {
void TakeReading(int player, int now) {
  // Example: held 0b0110 and now 0b0011 give pressed 0b0001 and released 0b0100.
  pressedInput[player] = now & ~heldInput[player];
  releasedInput[player] = heldInput[player] & ~now;
  heldInput[player] = now;
}

// Members whose long special moves take the controls away.
bool IsLockingMember(int member) { return member == 1 || member == 13 || member == 18; }
}  // namespace

void ReadInput() {
  int now = GetJoypadInputState(padDevice[0]);
  if (now == 0) now = GetJoypadInputState(DX_INPUT_KEY);
  TakeReading(0, now);
  TakeReading(1, GetJoypadInputState(padDevice[1]));

  for (int p = 0; p < 2; ++p) {
    const PlayerRecord& player = players[p];
    if (IsLockingMember(activeMembers[p]) && player.specialFrames != 0 && player.specialLength >= 40) {
      heldInput[p] = 0;
      pressedInput[p] = 0;
      releasedInput[p] = 0;
    }
  }
}

int AnyActionMask(int player) {
  int bits = 0;
  for (int mask : actionMasks[player]) bits |= mask;
  return bits;
}
