/*
 * Draws the darkness of dark rooms. With one player, DrawSpotlight blacks out the screen outside a
 * square around player 1, then multiplies the whitelight sheet over it. In two-player modes,
 * DrawDarknessTwoPlayers paints white discs on black and captures them into darknessScreen.
 * LightRadius sizes both: 100 by default, and larger when the slot's active member is member 10.
 */
#include "world/dark_room.h"

#include <algorithm>

#include "common/frame.h"
#include "platform/kit.h"
#include "save/run_state.h"
#include "world/float_to_int.h"
#include "world/player_record.h"
#include "world/resources.h"
#include "world/room.h"

namespace {
constexpr int LIGHT_MEMBER = 10;
}

int LightRadius(int slot) {
  // Any slot out of range, or any other active member, carries the default radius 100.
  if (slot < 0 || slot >= PLAYER_COUNT || activeMembers[slot] != LIGHT_MEMBER) return 100;
  // A power level from a damaged save must not overflow the radius (or the
  // sizes drawn from it); a million pixels is far beyond the screen anyway.
  const long long radius = 185LL + 40LL * roster[LIGHT_MEMBER].powerLevel;
  // Power level 2 gives 185 + 80 = 265 pixels.
  return static_cast<int>(std::clamp(radius, -1000000LL, 1000000LL));
}

void DrawSpotlight() {
  const int r = LightRadius(0);
  const int sx = TruncToDrawPosition(players[0].header.x - cameraX);
  const int sy = TruncToDrawPosition(players[0].header.y);
  // The boxes stop 5 pixels beyond r on each side; each is drawn only where that edge still lies
  // inside the screen.
  const int left = sx - r - 5;
  const int right = sx + r + 5;
  const int top = sy - r - 5;
  const int bottom = sy + r + 5;
  const unsigned int black = static_cast<unsigned int>(colorBlack);
  if (left > 0) DrawBox(0, 0, left, SCREEN_HEIGHT, black, 1);
  if (right < SCREEN_WIDTH) DrawBox(right, 0, SCREEN_WIDTH, SCREEN_HEIGHT, black, 1);
  if (top > 0) DrawBox(0, 0, SCREEN_WIDTH, top, black, 1);
  if (bottom < SCREEN_HEIGHT) DrawBox(0, bottom, SCREEN_WIDTH, SCREEN_HEIGHT, black, 1);

  SetDrawBlendMode(DX_BLENDMODE_MULA, 255);
  // The light picture is scaled by 2r/320, which is 0.625 at the default radius 100.
  DrawRotaGraph(sx, sy, 2.0 * r / 320.0, 0.0, sheetWhitelight[0], 0, 0);
  SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
}

void DrawDarknessTwoPlayers() {
  if (playMode != PLAY_MODE_BOTH && playMode != PLAY_MODE_SECOND) return;
  // Odd frames return early, so darknessScreen keeps what the last even frame captured.
  if (frameCounter % 2 != 0) return;
  DrawBox(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT, static_cast<unsigned int>(colorBlack), 1);
  const unsigned int white = GetColor(255, 255, 255);
  for (int slot = 0; slot < PLAYER_COUNT; ++slot) {
    // Slot 0 is lit only in PLAY_MODE_BOTH; in PLAY_MODE_SECOND only slot 1 gets a disc.
    if (slot == 0 && playMode != PLAY_MODE_BOTH) continue;
    const PlayerRecord& p = players[slot];
    DrawCircle(TruncToDrawPosition(p.header.x - cameraX), TruncToDrawPosition(p.header.y), LightRadius(slot), white, 1);
  }
  GetDrawScreenGraph(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT, darknessScreen, 1);
}
