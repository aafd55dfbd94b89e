// A boss room in process: a one-screen room (camera at 640) with a floor at
// y 384, the room's own set-up handler run as the census runs it (so the
// boss is spawned into slot 1 by the room's record, on this fixture's map),
// and whole world frames (RunWorldFrame: the enemy update, then the HUD that
// keeps the boss gauge) to play it.
#pragma once

#include <vector>

#include "app/game_loop.h"
#include "app/hud.h"
#include "app/screen_state.h"
#include "boss/boss_timelines.h"
#include "enemy/enemy_bullets.h"
#include "enemy/enemy_fixture.h"
#include "stages/stage_table.h"

namespace bosstest {

// The floor's top row is 12 (y 384), where the bosses' rooms stand them.
constexpr int BOSS_FLOOR_ROW = 12;

class BossFixture : public enemytest::EnemyFixture {
 protected:
  void SetUp() override {
    EnemyFixture::SetUp();
    SetCells(0, 14, 0, 319, MAP_CELL_EMPTY);
    SetCells(BOSS_FLOOR_ROW, 14, 0, 319, MAP_CELL_SOLID);
    PlacePlayer(0, 736.0f, 357.0f);
    PlacePlayer(1, 736.0f, 357.0f);
    for (EnemyBulletRecord& b : enemyBullets) b = EnemyBulletRecord{};
    enemyBulletRingIndex = 0;
    shotRingIndex = 0;
    screenState = SCREEN_PLAY;
    bossGaugeIntroFrames = 0;
  }
  void TearDown() override {
    censusMode = 0;
    bossRoom = 0;
    EnemyFixture::TearDown();
  }

  // The boss room of `stage` set up by its handler; returns slot 1.
  EnemyRecord& SetUpRoom(int stage) {
    for (EnemyRecord& e : enemies) e.header.state = ENEMY_STATE_FREE;
    currentStage = stage;
    lastEnemyIndex = 0;
    censusMode = 1;   // the handler runs without loading the room's own map
    stageSetupTable[stage]();
    censusMode = 0;
    cameraMinX = cameraMaxX = cameraX = 640.0f;
    EnemyRecord& boss = enemies[1];
    boss.header.state = ENEMY_STATE_ACTIVE;
    // The fight itself: the gauge filled, full.
    bossGaugeIntroFrames = 200;
    bossGaugeMaxHp = bossGaugeHp = boss.hp / 20;
    return boss;
  }

  // A boss of `kind` in slot 1, standing, with `hp` hit points, its gauge
  // full (gauge frames past the fill) and bossRoom set.
  EnemyRecord& SetUpBoss(int kind, int hp = 6000) {
    for (EnemyRecord& e : enemies) e.header.state = ENEMY_STATE_FREE;
    lastEnemyIndex = 0;
    cameraMinX = cameraMaxX = cameraX = 640.0f;
    EnemyRecord& boss = Spawn({.x = 1088.0f, .y = 345.6f, .kind = kind, .animDivisor = 6, .aiClass = 1,
                               .hitPoints = hp, .maxXSpeed = 60.0f, .maxYSpeed = 17.0f, .yAccel = 0.5f,
                               .edgeRule = 1});
    boss.header.state = ENEMY_STATE_ACTIVE;
    bossRoom = 1;
    bossGaugeIntroFrames = 200;
    bossGaugeMaxHp = bossGaugeHp = boss.hp / 20;
    return boss;
  }

  // The difficulty with the values the frame loop derives from it.
  static void SetDifficulty(int d) {
    difficulty = static_cast<uint8_t>(d);
    UpdateDifficultyValues();
  }
  // The boss room of `stage` at difficulty d.
  EnemyRecord& Enter(int stage, int d) {
    SetDifficulty(d);
    return SetUpRoom(stage);
  }
  // The boss frame alone, on the frame of `phase`.
  static void RunPhase(EnemyRecord& boss, int phase) {
    boss.age = 130 + phase;
    RunBossBehaviour(boss);
  }

  // One world frame: every pool's update, the drawing and the HUD.
  static void RunFrame() { RunWorldFrame(); }
  static void RunFrames(int n) {
    for (int i = 0; i < n; ++i) RunWorldFrame();
  }

  // Bullets fired since the ring stood at `from` (fewer than the ring holds).
  static int FiredSince(int from) { return (enemyBulletRingIndex - from + 1023) % 1023; }

  // The i-th bullet fired since the ring stood at `from`.
  static const EnemyBulletRecord& Bullet(int from, int i) { return enemyBullets[(from + i) % 1023]; }

  // The gauge one below a third: the boss frame reads the last third.
  static void EnterLastThird() { bossGaugeHp = bossGaugeMaxHp / 3 - 1; }

  // The phases of [first, last) on which the boss fired (a bullet of
  // `shotType` when it is not 0).
  static std::vector<int> FiringPhases(EnemyRecord& boss, int first, int last, int shotType = 0) {
    std::vector<int> phases;
    for (int phase = first; phase < last; ++phase) {
      const int from = enemyBulletRingIndex;
      RunPhase(boss, phase);
      for (int i = 0; i < FiredSince(from); ++i) {
        if (shotType == 0 || Bullet(from, i).shotType == shotType) {
          phases.push_back(phase);
          break;
        }
      }
    }
    return phases;
  }
  // Player shots fired since their ring stood at `from` (a ring of 255).
  static int ShotsSince(int from) { return (shotRingIndex - from + 255) % 255; }

  static int LiveBullets() {
    int n = 0;
    for (const EnemyBulletRecord& b : enemyBullets) n += b.header.state != 0 ? 1 : 0;
    return n;
  }
};

}  // namespace bosstest
