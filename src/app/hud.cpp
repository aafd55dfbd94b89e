/*
 * Draws the in-game HUD over the world. DrawHud places it by the followed player's height, sliding
 * it off the top as that player nears it, then draws the area and member panels for the play mode
 * (none during the ending) and the boss gauge while bossRoom is 1. Each bar is a dark back box at
 * its maximum, a coloured fill, an additive shine, end caps and a frame picture. RunBossGauge also
 * runs the boss intro count and, once the boss's HP drops below 20, clears bossRoom and stops the
 * music.
 */
#include "app/hud.h"

#include "app/app.h"
#include "app/ending.h"
#include "app/screen_helpers.h"
#include "app/screen_state.h"
#include "enemy/enemies.h"
#include "platform/kit.h"
#include "player/player.h"
#include "save/areas.h"
#include "save/run_state.h"
#include "world/float_to_int.h"
#include "world/music.h"
#include "world/number_drawing.h"
#include "world/resources.h"
#include "world/room.h"

int hudTop = 0;

namespace {

constexpr int GAUGE_TOP = 448;
constexpr int GAUGE_LEFT = 100;
constexpr int SHINE_PARAM = 211;

// The left `width` pixels of a bar picture, `height` high.
void DrawBarPart(int x, int y, int width, int height, int handle) {
  DrawRectGraph(x, y, 0, 0, width, height, handle, 1, 0);
}

void DrawShine(int x, int y, int width) {
  SetDrawBlendMode(DX_BLENDMODE_ADD, SHINE_PARAM);
  DrawBarPart(x, y, width, 12, sheetLifed[0]);
  SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
}

void DrawAreaPanel(int a) {
  DrawGraph(a, hudTop - 8, sheetStagem[0], 1);
  // Stage 1001 is area 100; stars are skipped for an out-of-range area or difficulty.
  const int area = currentStage / 10;
  DrawNumberSmall(a + 79, area, hudTop + 9, 3);
  if (area < 0 || area >= AREA_COUNT || difficulty > 3) return;
  const int level = areas[area].levels[difficulty];
  for (int i = 0; i < level; ++i) DrawGraph(a + 99 + 13 * i, hudTop - 8, sheetStarsm[0], 1);
}

// A member's panel; `right` mirrors it against x 578 with the bars growing
// leftwards.
void DrawMemberPanel(int slot, bool right) {
  const int m = ActiveMember(slot);
  const RosterEntry& r = roster[m];
  const int top = hudTop;
  const unsigned back = GetColor(3, 3, 3);
  // Widths held within the drawing range, whatever a damaged save left.
  const int hp = HeldToDrawRange(r.hp);
  const int maxHp = HeldToDrawRange(r.maxHp);
  const int gaugeMax = HeldToDrawRange(r.gaugeMax);
  const int gauge = TruncToDrawPosition(r.gauge);
  const int subGauge = TruncToDrawPosition(r.subGauge);
  // Left and right edge of a bar of `width` pixels.
  auto from = [right](int width) { return right ? 578 - width : 62; };
  auto to = [right](int width) { return right ? 578 : 62 + width; };

  DrawGraph(right ? 580 : -6, top - 11, sheetFacet[m], 1);
  DrawBox(from(maxHp), top, to(maxHp), top + 12, back, 1);
  DrawBox(from(gaugeMax), top + 17, to(gaugeMax), top + 29, back, 1);
  DrawBox(from(hp), top, to(hp), top + 12, right ? GetColor(133, 3, 17) : GetColor(131, 3, 17), 1);
  DrawBox(from(gauge), top + 17, to(gauge), top + 25, GetColor(3, 55, 233), 1);
  DrawBox(from(subGauge), top + 25, to(subGauge), top + 29, GetColor(3, 131, 17), 1);

  DrawShine(from(maxHp), top, maxHp);
  DrawShine(from(gaugeMax), top + 17, gaugeMax);

  // Each left cap sits 8 pixels left of its bar's start.
  const int leftCapHp = right ? 570 - maxHp : 54;
  const int leftCapGauge = right ? 570 - gaugeMax : 54;
  DrawGraph(leftCapHp, top - 2, sheetLifec[0], 1);
  DrawGraph(to(maxHp), top - 2, sheetLifec[1], 1);
  DrawGraph(leftCapGauge, top + 15, sheetLifec[0], 1);
  DrawGraph(to(gaugeMax), top + 15, sheetLifec[1], 1);

  DrawBarPart(from(maxHp), top - 2, maxHp, 16, sheetLifeb[0]);
  DrawBarPart(from(gaugeMax), top + 15, gaugeMax, 16, sheetLifeb[0]);
}

float FollowedY() {
  switch (playMode) {
    case PLAY_MODE_SECOND: return players[1].header.y;
    // With both players the higher one, with the smaller y, is followed.
    case PLAY_MODE_BOTH: return players[0].header.y < players[1].header.y ? players[0].header.y : players[1].header.y;
    default: return players[0].header.y;
  }
}

void RunBossGauge() {
  EnemyRecord& boss = enemies[1];
  // The gauge is the boss's HP in 20s: HP 1500 gives 75 pixels, and HP under 20 ends the fight.
  bossGaugeHp = boss.hp / 20;
  if (bossGaugeHp < 1) {
    // The fight is over: no gauge from the next frame, and the music ends.
    boss.hp = 0;
    bossGaugeHp = 0;
    bossRoom = 0;
    StopSoundMem(bgmHandle);
  }
  // Set while the count is 0 to 4, so it keeps the gauge value of the frame at count 4.
  if (bossGaugeIntroFrames <= 4) bossGaugeMaxHp = bossGaugeHp;
  // The count stops one past BOSS_GAUGE_FIGHT_FRAME.
  if (bossGaugeIntroFrames <= BOSS_GAUGE_FIGHT_FRAME) bossGaugeIntroFrames += 1;
  const int t = bossGaugeIntroFrames;
  if (t < 58) return;

  unsigned bar = GetColor(3, 111, 17);
  if (t < BOSS_GAUGE_FIGHT_FRAME) {
    // The bar fills from count 74 over 64 counts: maximum 75 at count 106 shows 32 × 75 / 64 = 37.
    bossGaugeHp = t < 74 ? 0 : (t - 74) * bossGaugeMaxHp / 64;
    if (t % 4 == 0) PlaySoundMem(bossupSound, DX_PLAYTYPE_BACK, 1);
  } else if (bossGaugeHp < bossGaugeMaxHp / 3) {
    // The last third flickers (the low byte of the products, as a colour
    // takes it, whatever the frame count).
    const unsigned f = static_cast<unsigned>(frameCounter);
    bar = GetColor(static_cast<int>(((8000000u - f) * 32u) % 256u), static_cast<int>((f * 32u) % 256u), 3);
  }

  // Counts 58 to 73 fade in at 16 a step, from 0 to 240.
  if (t < 74) SetDrawBlendMode(DX_BLENDMODE_ALPHA, (t - 58) * 16);
  DrawGraph(23, 437, sheetBoss[0], 1);
  DrawBox(GAUGE_LEFT, GAUGE_TOP, GAUGE_LEFT + bossGaugeMaxHp, GAUGE_TOP + 12, GetColor(3, 3, 3), 1);
  DrawBox(GAUGE_LEFT, GAUGE_TOP, GAUGE_LEFT + bossGaugeHp, GAUGE_TOP + 12, bar, 1);
  DrawShine(GAUGE_LEFT, GAUGE_TOP, bossGaugeMaxHp);
  DrawGraph(92, 446, sheetLifec[0], 1);
  DrawGraph(GAUGE_LEFT + bossGaugeMaxHp, 446, sheetLifec[1], 1);
  DrawBarPart(GAUGE_LEFT, 446, bossGaugeMaxHp, 16, sheetLifeb[0]);
  SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
}

}  // namespace

int HudTopFor(float playerY) {
  const int y = TruncToInt(playerY);
  // y 50 gives −29, y 79 gives 0, y 80 or more gives 1.
  return y >= 80 ? 1 : y - 79;
}

void DrawHud() {
  hudTop = HudTopFor(FollowedY());
  // No panels during the ending; the boss gauge still runs.
  if (endingMode == 0) {
    switch (playMode) {
      case PLAY_MODE_FIRST:
        DrawAreaPanel(375);
        DrawMemberPanel(0, false);
        break;
      case PLAY_MODE_BOTH:
        DrawMemberPanel(0, false);
        DrawMemberPanel(1, true);
        break;
      case PLAY_MODE_SECOND:
        DrawAreaPanel(0);
        DrawMemberPanel(1, true);
        break;
    }
  }
  if (bossRoom == 1) RunBossGauge();
}
