// A plain room with a floor, both players standing on it, an empty enemy
// pool and the random generator at its start, for the enemy tests; spawns
// with named values.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/ending.h"
#include "app/game_loop.h"
#include "app/hud.h"
#include "app/input.h"
#include "boss/boss_frame.h"
#include "enemy/enemies.h"
#include "enemy/spawn.h"
#include "platform/backend.h"
#include "platform/crt.h"
#include "platform/internal.h"
#include "platform/kit.h"
#include "player/player.h"
#include "save/run_state.h"
#include "support/media_files.h"
#include "world/pools.h"
#include "world/room.h"
#include "world/room_map.h"
#include "world/world_fixture.h"

namespace enemytest {

// The floor's top row is 10 (y 320).
constexpr float FLOOR_TOP = 320.0f;

// The values of one SpawnEnemy call; the defaults make a solid, still,
// waiting fairy with no pattern.
struct SpawnValues {
  float x = 600.0f;
  float y = 100.0f;
  int kind = 4;
  int variant = 0;
  int animDivisor = 4;
  int aiClass = 0;
  int hitPoints = 10;
  uint8_t solid = 1;
  float xSpeed = 0.0f;
  float ySpeed = 0.0f;
  float maxXSpeed = 10.0f;
  float maxYSpeed = 10.0f;
  float xAccel = 0.0f;
  float yAccel = 0.4f;
  float waveAmplitudeX = 0.0f;
  float waveAmplitudeY = 0.0f;
  float wavePhaseSpeed = 0.0f;
  float wavePhaseStart = 0.0f;
  uint8_t waveMode = 0;
  int edgeRule = 0;
  uint8_t stunRule = 0;
  int bulletKind = 0;
};

class EnemyFixture : public worldtest::WorldFixture {
 protected:
  void SetUp() override {
    WorldFixture::SetUp();
    platform::ResetRand();
    LinkBossFrame();   // as start-up does: the behaviour step runs the boss frame
    difficulty = 1;
    hardLevel = 0.0f;
    bossVariantFlag = 0;
    bossPractice = 0;
    bossGaugeHp = bossGaugeMaxHp = 0;
    frameCounter = 101;
    currentStage = 11;
    cameraMinX = 0.0f;
    cameraMaxX = 2560.0f;
    cameraX = 0.0f;
    endingMode = 0;
    endingCounter = 0;
    debugOverlay = 0;
    for (EnemyRecord& e : enemies) e = EnemyRecord{};
    lastEnemyIndex = 0;
    for (int p = 0; p < 2; ++p) {
      heldInput[p] = pressedInput[p] = releasedInput[p] = 0;
      for (int a = 0; a < 5; ++a) actionMasks[p][a] = PAD_INPUT_BUTTON(a);
    }
    for (RosterEntry& r : roster) r = RosterEntry{};
    SetCells(10, 14, 0, 319, MAP_CELL_SOLID);
    PlacePlayer(0, 320.0f, 293.0f);
    PlacePlayer(1, 320.0f, 293.0f);
    platform::ReleaseAllSounds();
    soundLog().clear();
  }
  void TearDown() override {
    platform::SetSoundObserver(nullptr);
    platform::ReleaseAllSounds();
    WorldFixture::TearDown();
  }

  // Sounds played (by file name) while listening.
  static std::vector<std::string>& soundLog() {
    static std::vector<std::string> log;
    return log;
  }
  static void Listen() {
    platform::SetSoundObserver([](const char* operation, const char* name) {
      soundLog().push_back(std::string(operation) + " " + name);
    });
  }
  // A short sound under sddata\ of the game folder, loaded.
  int LoadSound(const std::string& name) {
    const std::vector<uint8_t> samples(400, 0);
    WriteGameFile("sddata/" + name, testsupport::MakeWav(testsupport::WavFormat{}, samples));
    return LoadSoundMem(("sddata\\" + name).c_str());
  }

  static void PlacePlayer(int slot, float x, float y) {
    players[slot].header.x = x;
    players[slot].header.y = y;
  }

  static EnemyRecord& Spawn(const SpawnValues& v) {
    SpawnEnemy(v.x, v.y, v.kind, v.variant, v.animDivisor, v.aiClass, v.hitPoints, v.solid, v.xSpeed, v.ySpeed,
               v.maxXSpeed, v.maxYSpeed, v.xAccel, v.yAccel, v.waveAmplitudeX, v.waveAmplitudeY,
               v.wavePhaseSpeed, v.wavePhaseStart, v.waveMode, v.edgeRule, v.stunRule, v.bulletKind);
    return enemies[lastEnemyIndex];
  }

  // A spawn made active, settled on the floor (without its class) with its
  // age back at 0.
  static EnemyRecord& SpawnStanding(const SpawnValues& v) {
    EnemyRecord& e = Spawn(v);
    e.header.state = ENEMY_STATE_ACTIVE;
    const int8_t aiClass = e.aiClass;
    e.aiClass = 0;
    for (int i = 0; i < 60 && (e.header.airborne != 0 || i == 0); ++i) RunEnemyBehaviour(e);
    e.aiClass = aiClass;
    e.age = 0;
    return e;
  }

  // Players' presses of action `action` this frame (pad bits of slot 1).
  static void Press(int action) {
    pressedInput[0] = PAD_INPUT_BUTTON(action);
    heldInput[0] = PAD_INPUT_BUTTON(action);
  }
  static void Release() {
    pressedInput[0] = heldInput[0] = 0;
    pressedInput[1] = heldInput[1] = 0;
  }

  // Frames of the world for every enemy in slot order, as the loop runs them.
  static void RunFrames(int n) {
    for (int i = 0; i < n; ++i) {
      for (EnemyRecord& e : enemies) {
        const int8_t s = e.header.state;
        if (s == 1 || s == -1 || s == 2) UpdateEnemy(e);
      }
    }
  }
};

}  // namespace enemytest
