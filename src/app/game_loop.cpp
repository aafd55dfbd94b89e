/*
 * Runs a game from stage setup to the save on leaving. RunGameLoop picks the first screen state (a
 * room change for boss practice, the area card otherwise), then each frame paces, runs
 * RunGameFrame and flips until leaveGameLoop, a window close or the quit chord. RunGameFrame
 * recomputes the boss variant and difficulty values, reads or clears input, lets the world run
 * only in play or at one point of a room change, then advances the screen state. RunWorldFrame
 * keeps a fixed order of updates and draws over the shared object tables, reporting each call to
 * NoteFrameCall for tests.
 */
#include "app/game_loop.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "app/app.h"
#include "app/ending.h"
#include "app/frame_pattern.h"
#include "app/frame_trace.h"
#include "app/hud.h"
#include "app/input.h"
#include "app/medal_checks.h"
#include "app/screen_state.h"
#include "app/title.h"
#include "enemy/enemies.h"
#include "enemy/enemy_bullets.h"
#include "enemy/stage_objects.h"
#include "platform/crt.h"
#include "platform/kit.h"
#include "player/character_multipliers.h"
#include "player/player.h"
#include "player/shots.h"
#include "save/areas.h"
#include "save/medals.h"
#include "save/run_state.h"
#include "save/settings.h"
#include "save/slots.h"
#include "stages/stage_table.h"
#include "world/blocks.h"
#include "world/dark_room.h"
#include "world/effects.h"
#include "world/float_to_int.h"
#include "world/items.h"
#include "world/resources.h"
#include "world/room.h"

// Checked before each frame; nonzero ends the loop, and the save still follows.
uint8_t leaveGameLoop = 0;

const float difficultyFactorTable[4] = {1.1764705f, 1.0f, 0.8547009f, 0.7462686f};

namespace {

// Keeps the low 8 bits as a signed byte: 200 becomes −56 and 300 becomes 44, so far blocks can
// wrap into or out of the walked range.
int8_t LowSignedByte(int value) { return static_cast<int8_t>(static_cast<uint8_t>(value & 0xFF)); }

bool SlotOnePlays() { return playMode == PLAY_MODE_FIRST || playMode == PLAY_MODE_BOTH; }
bool SlotTwoPlays() { return playMode == PLAY_MODE_BOTH || playMode == PLAY_MODE_SECOND; }

bool IsMemberInPlay(int member) {
  return (activeMembers[0] == member && SlotOnePlays()) ||
         (activeMembers[1] == member && SlotTwoPlays());
}

void ClearHeldAndPressed() {
  for (int p = 0; p < 2; ++p) {
    heldInput[p] = 0;
    pressedInput[p] = 0;
  }
}

// BeginFrame stamps lastFrameTime just after this returns, so each 16 ms wait counts from the
// previous frame's stamp.
void PaceWindowedFrame() {
  // A difference, so the wrap of the millisecond count cannot stall the wait.
  if (windowed == 1) {
    while (static_cast<unsigned>(GetNowCount()) - static_cast<unsigned>(lastFrameTime) < 16u) {
    }
  }
}

// The flag is 1 when member 13 has not joined but every other member has, or when practising any
// boss but 26. It then picks area 100's star levels, all 12 for the variant or 8, 10, 11 and 12 by
// difficulty; area 100 is stages 1000 to 1009 by the stage / 10 rule.
void UpdateBossVariant() {
  bool allButThirteen = roster[13].joined == 0;
  for (int m = 0; m < ROSTER_SIZE && allButThirteen; ++m)
    if (m != 13 && roster[m].joined != 1) allButThirteen = false;
  bool practisingOther = false;
  if (bossPractice != 0 && bossSelectIndex >= 0 && bossSelectIndex < BOSS_ORDER_COUNT)
    practisingOther = bossOrder[bossSelectIndex] != 26;
  bossVariantFlag = (allButThirteen || practisingOther) ? 1 : 0;

  static constexpr int variantLevels[4] = {12, 12, 12, 12};
  static constexpr int normalLevels[4] = {8, 10, 11, 12};
  const int* levels = bossVariantFlag == 1 ? variantLevels : normalLevels;
  for (int d = 0; d < 4; ++d) areas[100].levels[d] = levels[d];
}

// Regains 1 HP every `interval` frames of play, up to the member's maximum.
// An interval of 0 or less (power levels far beyond the pickups' limit) gives
// no regeneration instead of a division by zero.
void RegenerateMember(int member, int playFrames, float interval) {
  if (!IsMemberInPlay(member)) return;
  // Member 18 at power 2 gets 140 − 40 = 100, so 1 HP every 100 frames; at power 7 the interval is
  // 0 and nothing is regained.
  const int period = TruncToInt(interval);
  if (period <= 0 || playFrames % period != 0) return;
  RosterEntry& entry = roster[member];
  entry.hp = std::min(entry.hp + 1, entry.maxHp);
}

void DrainMember(int member, int playFrames, int period) {
  if (!IsMemberInPlay(member)) return;
  if (playFrames % period != 0 || drainFreeArea != 0) return;
  // Drain never takes HP below 1.
  if (roster[member].hp > 1) roster[member].hp -= 1;
}

void ApplyMemberRules() {
  enemyBulletSoundCooldown -= 1;
  playTime += 1.0f;
  // A float counts single frames exactly only up to 2^24, 16777216, so the count restarts just
  // short of that rather than stall.
  if (playTime > 16777000.0f) playTime = 0.0f;
  drainFreeArea = IsDrainFreeStage(currentStage) ? 1 : 0;
  const int p = TruncToInt(playTime);
  // When in play, member 7 loses 1 HP every 40 frames and member 12 every 20.
  DrainMember(7, p, 40);
  DrainMember(12, p, 20);
  // Slot 13 holds member 19's interval from its power (power 3 gives 50), slot 18 member 18's
  // (power 3 gives 80).
  characterMultipliers[13] = 77.0f - 9.0f * static_cast<float>(roster[19].powerLevel);
  characterMultipliers[18] = 140.0f - 20.0f * static_cast<float>(roster[18].powerLevel);
  RegenerateMember(18, p, characterMultipliers[18]);
  RegenerateMember(19, p, characterMultipliers[13]);
}

// Blocks are updated lowest rows first, then nearest to the followed player,
// then in slot order; blocks whose keys fall outside the walked ranges are
// not updated. Sorting the slots by their keys gives the same order as
// walking every key pair.
void UpdateBlocksInOrder() {
  // Distances are to player 2 only while its pushing flag is set; both flags are cleared once the
  // keys are set, so each call sees only pushes raised since the last.
  const PlayerRecord& followed = players[1].pushingBlock == 1 ? players[1] : players[0];
  for (BlockRecord& block : blocks) {
    if (block.header.state == 0) continue;
    const float dx = platform::fabsf(block.header.x - followed.header.x);
    block.sortKeyX = LowSignedByte(TruncToInt(dx) / 32);
    block.sortKeyY = LowSignedByte(TruncToInt(block.header.y) / 32);
  }
  players[0].pushingBlock = 0;
  players[1].pushingBlock = 0;

  // Keys of free slots are visited too: a block that an earlier update
  // spawns is updated when its (old) keys come up, as the walk would do.
  uint32_t order[BLOCK_COUNT];
  int count = 0;
  for (int slot = 0; slot < BLOCK_COUNT; ++slot) {
    const int kx = blocks[slot].sortKeyX;
    const int ky = blocks[slot].sortKeyY;
    // Blocks keyed outside rows −4 to 20 or columns 0 to 199 are not updated this frame.
    if (ky < -4 || ky > 20 || kx < 0 || kx > 199) continue;
    // Packs (20 − row), column and slot from high to low, so the sort puts bottom rows first, then
    // nearest columns, then slots: row 20, column 3, slot 7 gives 0x000307, ahead of row 0, column
    // 0, slot 0 at 0x140000. The slot fills the low byte, so BLOCK_COUNT must stay at most 256.
    order[count++] = (static_cast<uint32_t>(20 - ky) << 16) | (static_cast<uint32_t>(kx) << 8) |
                     static_cast<uint32_t>(slot);
  }
  std::sort(order, order + count);
  for (int i = 0; i < count; ++i) {
    BlockRecord& block = blocks[order[i] & 0xFF];
    // An earlier update in this walk may have freed the slot.
    if (block.header.state == 0) continue;
    NoteFrameCall("UpdateBlock", static_cast<int>(order[i] & 0xFF));
    UpdateBlock(block);
  }
}

// These two kinds draw in the early pass, beneath doors, blocks and other objects.
bool IsEarlyEnemyKind(int kind) { return kind == 43 || kind == 38; }

// A layerPass of 0 or more is stored before the update; the current kinds run once with 0 and once
// with 1, so they update and draw twice a frame.
template <typename Pick>
void UpdateAndDrawStageObjects(Pick pick, int layerPass = -1) {
  for (int slot = 0; slot < STAGE_OBJECT_COUNT; ++slot) {
    StageObjectRecord& object = stageObjects[slot];
    if (object.header.state == 0 || !pick(object.stageObjectKind)) continue;
    if (layerPass >= 0) object.layerPass = layerPass;
    NoteFrameCall("UpdateStageObject", slot);
    UpdateStageObject(object);
    NoteFrameCall("DrawStageObject", slot);
    DrawStageObject(object);
  }
}

void DrawEnemies(bool early) {
  for (int slot = 0; slot < ENEMY_COUNT; ++slot) {
    EnemyRecord& enemy = enemies[slot];
    const int8_t state = enemy.header.state;
    // State −1 is updated in RunWorldFrame but never drawn.
    if ((state != 1 && state != 2) || IsEarlyEnemyKind(enemy.enemyKind) != early) continue;
    NoteFrameCall("DrawEnemy", slot);
    DrawEnemy(enemy);
    NoteFrameCall("DrawDebugBodyBox", slot);
    DrawDebugBodyBox(enemy.header);
  }
}

void ControlPlayerIfFree(int slot) {
  PlayerRecord& player = players[slot];
  if (player.dead != 0 || player.fallOut != 0 || player.controlFreeze != 0) return;
  NoteFrameCall("ControlPlayer", slot);
  ControlPlayer(player);
}

}  // namespace

void UpdateDifficultyValues() {
  // Difficulties 0 and 1 give hardLevel 0, 2 gives 1, 3 gives 2.
  hardLevel = static_cast<float>(std::max(0, static_cast<int>(difficulty) - 1));
  // A difficulty beyond the table (a damaged save) keeps the last factor.
  if (difficulty < 4) difficultyFactor = difficultyFactorTable[difficulty];
}

// Stage 355 is area 35, inside 32 to 42, so it is drain-free; stage 183's area 18 is in no range,
// so it counts only by its own listing.
bool IsDrainFreeStage(int stage) {
  if (stage == 183 || stage == 731 || stage == 741 || stage == 742) return true;
  struct Range {
    int first, last;
  };
  static constexpr Range drainFreeAreas[] = {
      {7, 9},     {11, 12},   {15, 15},   {19, 21},   {23, 24},   {32, 42},   {46, 68},
      {76, 76},   {84, 84},   {89, 89},   {99, 102},  {105, 117}, {120, 123}, {125, 126},
      {128, 129}, {132, 132}, {140, 164}, {183, 183}, {190, 210}, {217, 220},
  };
  const int area = stage / 10;
  for (const Range& r : drainFreeAreas)
    if (area >= r.first && area <= r.last) return true;
  return false;
}

// Stage 1000 lies in 930 to 1049 and gets 0.2; stage 1700 lies in 1650 to 1763 and gets 0.1;
// unlisted stages get 0.3.
float FarBackgroundParallax(int stage) {
  switch (stage) {
    case 260: case 310: case 320: case 350: case 580: case 710: case 1170: case 1570: case 1620:
      return 0.2f;
    case 1632:
      return 0.05f;
    default:
      break;
  }
  if ((stage >= 930 && stage <= 1049) || (stage >= 1900 && stage <= 2002)) return 0.2f;
  if ((stage >= 1650 && stage <= 1763) || (stage >= 2110 && stage <= 2202)) return 0.1f;
  return 0.3f;
}

void RunWorldFrame() {
  NoteFrameCall("CheckMedals");
  CheckMedals();
  // During the ending playTime stops, no HP rules apply and no darkness is drawn here.
  if (endingMode == 0) {
    ApplyMemberRules();
    if (darkRoom != 0) {
      NoteFrameCall("DrawDarknessTwoPlayers");
      DrawDarknessTwoPlayers();
    }
  }
  UpdateBlocksInOrder();

  for (int slot = 0; slot < ENEMY_COUNT; ++slot) {
    const int8_t state = enemies[slot].header.state;
    if (state != 1 && state != -1 && state != 2) continue;
    NoteFrameCall("UpdateEnemy", slot);
    UpdateEnemy(enemies[slot]);
  }

  // Players get no control while a door transition runs.
  if (doorTransition == 0) {
    if (SlotOnePlays()) ControlPlayerIfFree(0);
    if (SlotTwoPlays()) ControlPlayerIfFree(1);
  }
  NoteFrameCall("UpdateCamera");
  UpdateCamera();

  if (farBackgroundLoaded == 1) {
    const float f = FarBackgroundParallax(currentStage);
    // x is f × (cameraMinX − cameraX): f 0.3, cameraMinX 0 and cameraX 1000 give −300.
    const float left = f * cameraMinX;
    const float right = f * cameraX;
    NoteFrameCall("DrawFarBackground");
    DrawGraph(TruncToInt(left - right), 0, farBackground, 0);
  }
  NoteFrameCall("DrawNearBackground");
  DrawGraph(TruncToInt(640.0f - cameraX), 0, nearBackground, 1);

  DrawEnemies(true);
  UpdateAndDrawStageObjects(IsDoorKind);

  blockCycleSoundPlayed = 0;
  for (int slot = 0; slot < BLOCK_COUNT; ++slot) {
    if (blocks[slot].header.state == 0) continue;
    NoteFrameCall("DrawBlock", slot);
    DrawBlock(blocks[slot]);
  }

  // Kinds below 50000 that are neither doors nor current kinds, then every kind from 50000 up,
  // which draws above them.
  UpdateAndDrawStageObjects(
      [](int kind) { return kind < 50000 && !IsCurrentKind(kind) && !IsDoorKind(kind); });
  UpdateAndDrawStageObjects([](int kind) { return kind >= 50000; });

  if (darkRoom == 1) {
    // With two players or the second alone, the darkness picture multiplies the whole screen; the
    // first alone gets the spotlight.
    if (playMode == PLAY_MODE_BOTH || playMode == PLAY_MODE_SECOND) {
      NoteFrameCall("DrawDarknessScreen");
      SetDrawBlendMode(DX_BLENDMODE_MULA, 255);
      DrawGraph(0, 0, darknessScreen, 0);
      SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
    } else if (playMode == PLAY_MODE_FIRST) {
      NoteFrameCall("DrawSpotlight");
      DrawSpotlight();
    }
  }

  UpdateAndDrawStageObjects(IsCurrentKind, 0);

  for (int slot = 0; slot < ITEM_COUNT; ++slot) {
    if (items[slot].header.state == 0) continue;
    NoteFrameCall("UpdateItem", slot);
    UpdateItem(items[slot]);
    NoteFrameCall("DrawItem", slot);
    DrawItem(items[slot]);
  }

  DrawEnemies(false);

  // Players step only while endingMode is below 2, player 2 first.
  if (endingMode < 2) {
    if (SlotTwoPlays()) {
      NoteFrameCall("StepPlayer", 1);
      StepPlayer(players[1]);
    }
    if (SlotOnePlays()) {
      NoteFrameCall("StepPlayer", 0);
      StepPlayer(players[0]);
    }
  }

  UpdateAndDrawStageObjects(IsCurrentKind, 1);

  for (int slot = 0; slot < SHOT_COUNT; ++slot) {
    if (shots[slot].header.state != 1) continue;
    NoteFrameCall("UpdateShot", slot);
    UpdateShot(shots[slot]);
    NoteFrameCall("AnimateAndDrawShot", slot);
    AnimateAndDrawShot(shots[slot]);
  }
  for (int slot = 0; slot < EFFECT_COUNT; ++slot) {
    if (effects[slot].header.state == 0) continue;
    NoteFrameCall("MoveEffect", slot);
    MoveEffect(effects[slot]);
    NoteFrameCall("DrawEffect", slot);
    DrawEffect(effects[slot]);
  }
  for (int slot = 0; slot < ENEMY_BULLET_COUNT; ++slot) {
    if (enemyBullets[slot].header.state != 1) continue;
    NoteFrameCall("UpdateEnemyBullet", slot);
    UpdateEnemyBullet(enemyBullets[slot]);
    NoteFrameCall("DrawEnemyBullet", slot);
    DrawEnemyBullet(enemyBullets[slot]);
  }

  NoteFrameCall("DrawHud");
  // The HUD, ending and medal notice come last so they draw over the world.
  DrawHud();
  NoteFrameCall("RunEnding");
  RunEnding();
  NoteFrameCall("DrawMedalNotice");
  DrawMedalNotice();
}

void RunGameFrame() {
  UpdateBossVariant();
  UpdateDifficultyValues();

  if (screenState == SCREEN_PLAY) {
    // Input is cleared throughout the ending and until the boss gauge intro has run 137 frames.
    if (endingMode != 0 || (bossRoom == 1 && bossGaugeIntroFrames < 137)) {
      ClearHeldAndPressed();
    } else {
      NoteFrameCall("ReadInput");
      ReadInput();
      // Presses in the first frames of the loop are not presses.
      if (frameCounter < 4) {
        pressedInput[0] = 0;
        pressedInput[1] = 0;
      }
    }
    RunWorldFrame();
  } else if (screenState == SCREEN_ROOM_CHANGE && screenTimer == 16) {
    ClearHeldAndPressed();
    RunWorldFrame();
  }

  NoteFrameCall("UpdateScreenState");
  UpdateScreenState();
}

void RunGameLoop() {
  BeginLoop();
  RunStageSetup(currentStage);
  lastFrameTime = GetNowCount();
  leaveGameLoop = 0;
  // Where the program goes after the loop, unless play changes appFlow.
  appFlow = FLOW_QUIT;
  if (bossPractice != 0) {
    // Faded in through the room change, which sets the room up once more.
    players[0].header.facing = 1;
    players[0].header.fallSpeed = 0.01f;
    players[1].header.fallSpeed = 0.01f;
    entryFacing = 1;
    entryKind = ENTRY_AT_POSITION;
    screenState = SCREEN_ROOM_CHANGE;
    screenTimer = 0;
  } else {
    screenState = SCREEN_AREA_CARD;
    screenTimer = 1;
  }

  while (ProcessMessage() == 0) {
    if (leaveGameLoop != 0) break;
    if (!BeginFrame(PaceWindowedFrame)) break;
    RunGameFrame();
    ScreenFlip();
  }
  // Every way out of the loop reaches the save.
  SaveOnLeavingPlay();
}

void SaveOnLeavingPlay() {
  if (bossPractice != 0) return;
  // Closed in the first frames of a room change, before the next room was
  // set up: the entry values still hold where the players left the room
  // behind (beyond its edge, in the other room's floor). The room begins
  // now, so that the save holds where its begin puts them, as a save taken
  // a moment later would.
  if (screenState == SCREEN_ROOM_CHANGE && screenTimer < ROOM_CHANGE_SETUP_TIMER) RunStageSetup(currentStage);
  SaveSlot();
}
