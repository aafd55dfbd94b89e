// A flat test room with member 0 in slot 1 standing on its floor, and input
// fed frame by frame, for the player tests.
#pragma once

#include <gtest/gtest.h>

#include "app/app.h"
#include "app/game_loop.h"
#include "app/input.h"
#include "app/screen_state.h"
#include "platform/kit.h"
#include "player/character_multipliers.h"
#include "player/character_parameters.h"
#include "player/player.h"
#include "player/player_control.h"
#include "player/player_drawing.h"
#include "save/run_state.h"
#include "world/blocks.h"
#include "world/room.h"
#include "world/room_map.h"
#include "world/world_fixture.h"

namespace playertest {

constexpr int DOWN = PAD_INPUT_DOWN;
constexpr int LEFT = PAD_INPUT_LEFT;
constexpr int RIGHT = PAD_INPUT_RIGHT;
constexpr int UP = PAD_INPUT_UP;
// The buttons the tests bind to actions 0 (attack) to 3.
constexpr int ATTACK = PAD_INPUT_BUTTON(0);
constexpr int JUMP = PAD_INPUT_BUTTON(1);
constexpr int GUARD = PAD_INPUT_BUTTON(2);
constexpr int WARP = PAD_INPUT_BUTTON(3);

// The floor's top row is 10: a member-0 body (52 high, 4 below the centre)
// stands there with y 289.
constexpr float FLOOR_Y = 289.0f;

class PlayerFixture : public worldtest::WorldFixture {
 protected:
  void SetUp() override {
    WorldFixture::SetUp();
    cameraMinX = 0.0f;
    cameraMaxX = 2560.0f;
    frameCounter = 100;
    screenState = SCREEN_PLAY;
    screenTimer = 0;
    doorTransition = 0;
    drainFreeArea = 1;
    stairStartStep = 0;
    for (BlockRecord& block : blocks) block = BlockRecord{};
    for (int p = 0; p < 2; ++p) {
      heldInput[p] = pressedInput[p] = releasedInput[p] = 0;
      for (int a = 0; a < 5; ++a) actionMasks[p][a] = PAD_INPUT_BUTTON(a);
      slotDamaged[p] = 0;
    }
    for (RosterEntry& r : roster) r = RosterEntry{};
    InitRosterBaseStats();
    for (float& c : characterMultipliers) c = 0.0f;
    lowHpPower[0] = lowHpPower[1] = 0.0f;
    activeMembers[0] = 0;
    activeMembers[1] = 1;
    players[0].playerIndex = 0;
    players[1].playerIndex = 1;
    ApplyMembersToPlayers();
    SetCells(10, 14, 0, 319, MAP_CELL_SOLID);
    Place(640.0f, FLOOR_Y);
  }

  PlayerRecord& One() { return players[0]; }

  static void Place(float x, float y, int slot = 0) {
    PlayerRecord& p = players[slot];
    p.header.x = x;
    p.header.y = y;
    p.header.fallSpeed = 0.0f;
    p.header.airborne = 0;
  }

  // Stands the player of `slot` on a present block (slot 0 of the pool) right
  // under its feet, or, with `on` false, takes that block away.
  static void StandOnBlock(bool on, int slot = 0) {
    PlayerRecord& p = players[slot];
    BlockRecord& block = blocks[0];
    block = BlockRecord{};
    p.header.onBlock = on ? 1 : 0;
    p.header.ridingBlock = 0;
    if (!on) return;
    const float feet = p.header.y + p.header.hitOffY + p.header.hitH / 2.0f;
    block.header.x = p.header.x;
    block.header.y = feet + 1.0f + 15.0f;   // hit box top one pixel below the feet
    block.header.hitW = 62.0f;
    block.header.hitH = 30.0f;
    block.header.drawW = 64;
    block.header.drawH = 32;
    block.header.state = 1;
  }

  // One control frame of slot `slot` with `held` held (pressed and released
  // follow from the previous frame's held bits).
  static void Control(int held, int slot = 0) {
    pressedInput[slot] = held & ~heldInput[slot];
    releasedInput[slot] = heldInput[slot] & ~held;
    heldInput[slot] = held;
    ControlPlayer(players[slot]);
  }
  static void ControlFrames(int n, int held, int slot = 0) {
    for (int i = 0; i < n; ++i) Control(held, slot);
  }
};

}  // namespace playertest
