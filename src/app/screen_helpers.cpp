/*
 * Helpers shared by the in-game screens. They cover action tests against each player's action
 * masks, menu sounds, full-screen boxes, the captured frame under a black veil, the rotating
 * cursor, the per-area treasure flag, and a clamped lookup of each slot's member.
 */
#include "app/screen_helpers.h"

#include "common/frame.h"
#include "common/input_words.h"
#include "platform/kit.h"
#include "player/character_parameters.h"
#include "save/areas.h"
#include "save/run_state.h"
#include "world/resources.h"

// Any bit of actionMasks[player][action] counts: pressedInput holds this frame's new presses,
// heldInput what is down.
bool IsActionPressed(int player, int action) {
  return (pressedInput[player] & actionMasks[player][action]) != 0;
}

bool IsActionHeld(int player, int action) {
  return (heldInput[player] & actionMasks[player][action]) != 0;
}

void PlayScreenSound(int handle) { PlaySoundMem(handle, DX_PLAYTYPE_BACK, 1); }

void DrawScreenBox(int colour) { DrawBox(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT, static_cast<unsigned>(colour), 1); }

void DrawBlendedScreenBox(int colour, int alpha) {
  SetDrawBlendMode(DX_BLENDMODE_ALPHA, alpha);
  DrawScreenBox(colour);
  SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
}

void DrawBlackBox(int alpha) { DrawBlendedScreenBox(colorBlack, alpha); }

void DrawCaptureUnder(int alpha) {
  DrawGraph(0, 0, transitionScreen, 0);
  DrawBlackBox(alpha);
}

void DrawMenuCursor(int x, int y) {
  // The angle is a float quotient like every other of play.
  DrawRotaGraph(x, y, 1.0, static_cast<float>(frameCounter) / 10.0f, sheetOnnmyou[0], 1);
}

void UpdateAllTreasureTaken() {
  for (int a = 0; a < AREA_COUNT; ++a) {
    int sum = 0;
    // Area a owns slots a * 100 to a * 100 + 99.
    for (int i = 0; i < 100; ++i) sum += treasureSlots[a * 100 + i];
    areas[a].allTreasureTaken = sum >= 0 ? 1 : 0;
  }
}

int ActiveMember(int slot) {
  const int m = activeMembers[slot];
  // Guards the roster lookups of every screen against a slot holding an out-of-range member.
  return m >= 0 && m < ROSTER_SIZE ? m : 0;
}

void ApplyChosenMembers() { ApplyMembersToPlayers(); }
