/*
 * Checks ResolveEnemyCollisions and RollEnemyDrops against live enemies, player shots, stage
 * objects, items, effects and blocks. The checks cover shot damage through per-kind multipliers,
 * piercing beats, knock-back, springs and updrafts, kills by shot or melee, drop rolls, boss
 * records and the defeated body. Enemy and Shot place both at (600, 300), so every shot overlaps
 * its enemy, and NextDrawGives seeds the generator so that a drop roll can be forced. SetUp clears
 * every pool and record table so that slot numbers such as boss slot 1 and body slot 65 can be
 * relied on.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <tuple>
#include <vector>

#include "common/run_values.h"
#include "enemy/enemy_damage.h"
#include "enemy/enemy_fixture.h"
#include "enemy/enemy_kinds.h"
#include "player/character_multipliers.h"
#include "save/medals.h"
#include "save/records.h"
#include "world/blocks.h"
#include "world/effects.h"
#include "world/items.h"
#include "world/shot_record.h"
#include "world/stage_object_record.h"

namespace {

using enemytest::EnemyFixture;
using enemytest::SpawnValues;

class EnemyDamage : public EnemyFixture {
 protected:
  void SetUp() override {
    EnemyFixture::SetUp();
    for (ShotRecord& s : shots) s = ShotRecord{};
    LinkObjectPools();
    for (StageObjectRecord& o : stageObjects) o.header.state = 0;
    for (ItemRecord& item : items) item.header.state = 0;
    for (EffectRecord& effect : effects) effect.header.state = 0;
    for (BlockRecord& block : blocks) block.header.state = 0;
    // Index 15 is the luck factor that the drop tests vary; 1 leaves drop bounds at their base.
    characterMultipliers[15] = 1.0f;
    std::memset(bossDefeated, 0, sizeof bossDefeated);
    std::memset(gameClearedAt, 0, sizeof gameClearedAt);
  }
  // Shots and stage objects are cleared again so that none of them overlaps the next test's enemy.
  void TearDown() override {
    for (ShotRecord& s : shots) s.header.state = 0;
    for (StageObjectRecord& o : stageObjects) o.header.state = 0;
    EnemyFixture::TearDown();
  }

  // An active enemy of the kind at (600, 300) with the given hit points.
  static EnemyRecord& Enemy(int kind, int hp) {
    SpawnValues v;
    v.kind = kind;
    v.hitPoints = hp;
    v.solid = 0;
    v.yAccel = 0.0f;
    EnemyRecord& e = Spawn(v);
    // The enemy is forced active at the shots' centre, and hp is set again after Spawn.
    e.header.state = ENEMY_STATE_ACTIVE;
    e.header.x = 600.0f;
    e.header.y = 300.0f;
    e.hp = hp;
    return e;
  }

  // A shot in slot `slot` on the enemy's centre.
  static ShotRecord& Shot(int slot, int kind, int damage, int pierceRule = 0, int shotType = 20000) {
    ShotRecord& s = shots[slot];
    s.header.state = 1;
    s.header.x = 600.0f;
    s.header.y = 300.0f;
    s.header.hitW = 10.0f;
    s.header.hitH = 10.0f;
    // Only the sign of vx matters to the knock-back test: -1 gives knockBackSpeed -3.
    s.header.vx = 5.0f;
    s.kind = static_cast<int8_t>(kind);
    s.damage = damage;
    s.pierceRule = pierceRule;
    s.shotType = shotType;
    return s;
  }

  // Puts the generator where its next rand() % 100 is r.
  static void NextDrawGives(int r) {
    // The seeds are tried from 1 up until the first rand() % 100 equals r, and then that state is
    // set again, so the roll under test draws r.
    uint32_t state = 1;
    for (;; ++state) {
      platform::SetRandState(state);
      if (platform::rand() % 100 == r) break;
    }
    platform::SetRandState(state);
  }

  static int ActiveItems() {
    int n = 0;
    for (const ItemRecord& item : items)
      if (item.header.state != 0) ++n;
    return n;
  }
};

TEST_F(EnemyDamage, ShotDamageIsTheMultiplierTimesTheDamageTruncated) {
  struct Case {
    int kind, shotKind, damage, hpLost;
  };
  const Case cases[] = {
      {ENEMY_KIND_TARVIK, 3, 20, 100},   // multiplier 5
      {ENEMY_KIND_LENTRO, 3, 20, 13},    // 0.7 as a float is 0.69999999: 13, not 14
  };
  for (const Case& c : cases) {
    EnemyRecord& e = Enemy(c.kind, 500);
    ShotRecord& s = Shot(0, c.shotKind, c.damage);
    ResolveEnemyCollisions(e);
    EXPECT_EQ(500 - e.hp, c.hpLost) << "kind " << c.kind;
    // hitFlash is set to 2 on any hit that does damage.
    EXPECT_EQ(e.hitFlash, 2);
    EXPECT_EQ(s.header.state, 0) << "a shot that does not pierce ends at its hit";
    e.header.state = 0;
  }
}

TEST_F(EnemyDamage, AShieldedKindTakesNothingButStillStopsTheShot) {
  // Kind 0 shots still stop here: the hit costs no hp, starts no flash and gives no knock-back.
  EnemyRecord& e = Enemy(ENEMY_KIND_PLOM, 500);   // multiplier 0 for shot kind 0
  ShotRecord& s = Shot(0, 0, 50);
  Listen();
  ResolveEnemyCollisions(e);
  EXPECT_EQ(e.hp, 500);
  EXPECT_EQ(e.hitFlash, 0);
  EXPECT_EQ(e.knockBackTimer, 0);
  EXPECT_EQ(s.header.state, 0);
}

TEST_F(EnemyDamage, PiercingShotsHitOncePerFrameOnTheirBeat) {
  EnemyRecord& e = Enemy(ENEMY_KIND_TARVIK, 5000);
  Shot(3, 1, 10, 3);
  Shot(7, 1, 10, 3);
  std::vector<int> hitAges;
  // With pierceRule 3 the two piercing shots hit only at ages 3, 6 and 9, one hit per frame, and
  // both stay alive.
  for (int age = 1; age <= 9; ++age) {
    e.age = age;
    const int before = e.hp;
    ResolveEnemyCollisions(e);
    if (e.hp != before) {
      hitAges.push_back(age);
      EXPECT_EQ(before - e.hp, 10) << "only the lower slot hits at age " << age;
    }
  }
  EXPECT_EQ(hitAges, (std::vector<int>{3, 6, 9}));
  EXPECT_EQ(shots[3].header.state, 1);
  EXPECT_EQ(shots[7].header.state, 1);
}

TEST_F(EnemyDamage, TwoPlainShotsInOneFrameBothHit) {
  EnemyRecord& e = Enemy(ENEMY_KIND_TARVIK, 5000);
  Shot(3, 1, 10);
  Shot(7, 1, 10);
  ResolveEnemyCollisions(e);
  // Shot kind 1 has multiplier 1 on TARVIK, and both non-piercing shots land in the same call.
  EXPECT_EQ(e.hp, 5000 - 2 * 10 * 1);
}

TEST_F(EnemyDamage, KnockBackOnlyWhenTheLastOneIsAlmostOver) {
  EnemyRecord& e = Enemy(ENEMY_KIND_RIBBON_FAIRY, 500);
  // A timer of 11 blocks a new knock-back; at 10 the hit restarts it at 21.
  e.knockBackTimer = 11;
  Shot(0, 0, 10);
  ResolveEnemyCollisions(e);
  EXPECT_LT(e.hp, 500);
  EXPECT_EQ(e.knockBackTimer, 11);
  e.knockBackTimer = 10;
  Shot(0, 0, 10).header.vx = -1.0f;
  ResolveEnemyCollisions(e);
  EXPECT_EQ(e.knockBackTimer, 21);
  EXPECT_EQ(e.knockBackSpeed, -3.0f);
}

TEST_F(EnemyDamage, DefeatedBodiesAndPendulumsArePassedThrough) {
  EnemyRecord& body = Enemy(ENEMY_KIND_TARVIK, 500);
  // A defeated body and a pendulum take no damage and let the shot pass.
  body.aiClass = AI_CLASS_DEFEATED_BODY;
  ShotRecord& s = Shot(0, 0, 10);
  ResolveEnemyCollisions(body);
  EXPECT_EQ(body.hp, 500);
  EXPECT_EQ(s.header.state, 1);
  body.header.state = 0;
  EnemyRecord& pendulum = Enemy(ENEMY_KIND_PENDULUM, 500);
  ResolveEnemyCollisions(pendulum);
  EXPECT_EQ(pendulum.hp, 500);
  EXPECT_EQ(s.header.state, 1);
}

TEST_F(EnemyDamage, ShotKindsOutsideTheMultipliersAreSkipped) {
  EnemyRecord& e = Enemy(ENEMY_KIND_TARVIK, 500);
  // Shot kinds 8 and -1 fall outside the multiplier table, so they neither hurt the enemy nor end.
  ShotRecord& s = Shot(0, 8, 10);
  ResolveEnemyCollisions(e);
  EXPECT_EQ(e.hp, 500);
  EXPECT_EQ(s.header.state, 1);
  s.kind = -1;
  ResolveEnemyCollisions(e);
  EXPECT_EQ(e.hp, 500);
}

TEST_F(EnemyDamage, SpringsBounceFallingEnemiesAndTheUpdraftLiftsSolidOnes) {
  EnemyRecord& e = Enemy(ENEMY_KIND_TARVIK, 500);
  e.header.airborne = 1;
  StageObjectRecord& spring = stageObjects[0];
  stageObjectCursor = 0;
  InitStageObject(spring, 0, 0, 600.0f, 300.0f, 0, 0, 0, 0, 0, 0, 0, 0, 0, 10000000, 33000);
  struct Case {
    float ySpeed, after;
    int springTimer;
  };
  // Falling at 9 leaves the enemy at 5 and falling at 4 leaves it at -10, and both restart the
  // spring's timer at 16; rising at -3 is left alone and the timer stays at 0.
  for (const Case& c : {Case{9.0f, 5.0f, 16}, Case{4.0f, -10.0f, 16}, Case{-3.0f, -3.0f, 0}}) {
    e.ySpeed = c.ySpeed;
    spring.motionMode = 0;
    ResolveEnemyCollisions(e);
    EXPECT_EQ(e.ySpeed, c.after) << c.ySpeed;
    EXPECT_EQ(spring.motionMode, c.springTimer) << c.ySpeed;
  }
  // A spring still high in its bounce is not restarted.
  e.ySpeed = 9.0f;
  spring.motionMode = 12;
  ResolveEnemyCollisions(e);
  EXPECT_EQ(spring.motionMode, 12);

  spring.header.state = 0;
  StageObjectRecord& wind = stageObjects[1];
  stageObjectCursor = 1;
  InitStageObject(wind, 0, 0, 600.0f, 300.0f, 0, 1.0f, 0, 0, 0, 0, 0, 0, 0, 100000, 34500);
  // The updraft lifts only solid enemies: it makes them airborne with ySpeed -1 / 1.4, and a
  // non-solid enemy keeps 0.
  e.solid = 1;
  e.header.airborne = 0;
  e.ySpeed = 0.0f;
  ResolveEnemyCollisions(e);
  EXPECT_EQ(e.header.airborne, 1);
  EXPECT_FLOAT_EQ(e.ySpeed, -1.0f / 1.4f);
  e.solid = 0;
  e.ySpeed = 0.0f;
  ResolveEnemyCollisions(e);
  EXPECT_EQ(e.ySpeed, 0.0f);
}

TEST_F(EnemyDamage, ShotDropsByClassAndLuck) {
  // Class 1 (kind 25) on a shot kill: a small gauge item for r < 20 x luck.
  struct Case {
    float luck;
    int r;
    int items;
  };
  // The bound is 20 x luck: r 19 drops and r 20 does not at luck 1, 24 and 25 are the limits at
  // 1.2, and 29 still drops at 1.5.
  for (const Case& c : {Case{1.0f, 19, 1}, Case{1.0f, 20, 0}, Case{1.2f, 24, 1}, Case{1.2f, 25, 0},
                        Case{1.5f, 29, 1}}) {
    for (ItemRecord& item : items) item.header.state = 0;
    characterMultipliers[15] = c.luck;
    EnemyRecord& e = Enemy(ENEMY_KIND_CROW, 0);
    NextDrawGives(c.r);
    RollEnemyDrops(e, 1, 0);
    EXPECT_EQ(ActiveItems(), c.items) << "luck " << c.luck << " r " << c.r;
  }
}

TEST_F(EnemyDamage, MeleeKillsOfClass14GiveALifeOnlyBelowFive) {
  // A melee kill of class 14 gives an extra life for r below 5; a kill that is not melee gives
  // nothing, even with luck 3.
  for (auto [melee, r, expected] : {std::tuple{1, 4, 1}, std::tuple{1, 5, 0}, std::tuple{0, 0, 0}}) {
    for (ItemRecord& item : items) item.header.state = 0;
    characterMultipliers[15] = 3.0f;   // luck does not scale this bound
    EnemyRecord& e = Enemy(ENEMY_KIND_ELVO, 0);
    NextDrawGives(r);
    RollEnemyDrops(e, 14, static_cast<uint8_t>(melee));
    EXPECT_EQ(ActiveItems(), expected);
    if (expected == 1) {
      EXPECT_EQ(items[0].kind, ITEM_KIND_EXTRA_LIFE);
    }
  }
}

TEST_F(EnemyDamage, AKillByShotDefeatsTheEnemyAndFreesIt) {
  EnemyRecord& e = Enemy(ENEMY_KIND_TARVIK, 100);
  // Shot kind 3 deals 20 x 5 = 100, which is exactly the hp, so the enemy is defeated with six
  // bursts of effect kind 4.
  Shot(0, 3, 20);
  ResolveEnemyCollisions(e);
  EXPECT_EQ(e.header.state, 0);
  int bursts = 0;
  for (const EffectRecord& effect : effects)
    if (effect.header.state != 0 && effect.kind == 4) ++bursts;
  EXPECT_EQ(bursts, 6);
}

TEST_F(EnemyDamage, AMeleeKillIsFoundAfterTheShots) {
  EnemyRecord& e = Enemy(ENEMY_KIND_ICE_BLOCK_A, 1);
  // No shot is placed, so the hp of 0 is found after the shot loop.
  e.hp = 0;   // as the players' melee leaves it
  ResolveEnemyCollisions(e);
  EXPECT_EQ(e.header.state, 0);
  // Ice block A leaves a falling 64 x 64 block where it stood.
  ASSERT_NE(blocks[0].header.state, 0);
  EXPECT_EQ(blocks[0].header.x, 600.0f);
  EXPECT_EQ(blocks[0].header.y, 300.0f);
}

TEST_F(EnemyDamage, ABeatenBossIsRecordedAndLeavesItsBody) {
  struct Case {
    int kind, stage, variantFlag;
    std::vector<int> ids;
    bool cleared;
  };
  const Case cases[] = {
      {ENEMY_KIND_TOLKA, 91, 0, {10}, false},
      {ENEMY_KIND_DWESKA, 1001, 0, {26}, false},
      {ENEMY_KIND_DWESKA, 1001, 1, {13, 26}, false},
      {ENEMY_KIND_SEMPRA, 2001, 0, {23}, true},
      {ENEMY_KIND_SEMPRA, 1991, 0, {25}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << " stage " << c.stage);
    std::memset(bossDefeated, 0, sizeof bossDefeated);
    std::memset(gameClearedAt, 0, sizeof gameClearedAt);
    // The enemies are reset and the pools relinked on each loop, so the boss always lands in slot
    // 1 and its body in slot 65.
    for (EnemyRecord& r : enemies) r = EnemyRecord{};
    LinkObjectPools();
    lastEnemyIndex = 0;
    currentStage = c.stage;
    bossVariantFlag = c.variantFlag;
    difficulty = 2;
    EnemyRecord& boss = Enemy(c.kind, 1);
    ASSERT_EQ(boss.slot, 1);
    Shot(0, 0, 50);
    ResolveEnemyCollisions(boss);
    EXPECT_EQ(boss.header.state, 0);
    std::vector<int> ids;
    for (int id = 0; id < BOSS_RECORD_COUNT; ++id)
      if (bossDefeated[id] != 0) ids.push_back(id);
    EXPECT_EQ(ids, c.ids);
    // The cleared flag sits at index 2, the difficulty set above, and only the 2001 kill sets it.
    EXPECT_EQ(gameClearedAt[2], c.cleared ? 1 : 0);
    const EnemyRecord& body = enemies[65];
    EXPECT_NE(body.header.state, 0);
    EXPECT_EQ(body.enemyKind, c.kind);
    EXPECT_EQ(body.aiClass, AI_CLASS_DEFEATED_BODY);
    // At difficulty 2 the body gets 3500 hp; difficulty 0 gives 2449.
    EXPECT_EQ(body.hp, 3500);
  }
}

TEST_F(EnemyDamage, TheBodyHasFewerHitPointsAtTheEasiestDifficulty) {
  difficulty = 0;
  EnemyRecord& boss = Enemy(ENEMY_KIND_TOLKA, 1);
  boss.hp = 0;
  ResolveEnemyCollisions(boss);
  EXPECT_EQ(enemies[65].hp, 2449);
}

TEST_F(EnemyDamage, InPracticeABeatenBossMarksNothingButStillFalls) {
  bossPractice = 1;
  EnemyRecord& boss = Enemy(ENEMY_KIND_TOLKA, 1);
  boss.hp = 0;
  ResolveEnemyCollisions(boss);
  bossPractice = 0;
  // Practice marks no boss and drops no item, but the body is still spawned.
  for (int id = 0; id < BOSS_RECORD_COUNT; ++id) EXPECT_EQ(bossDefeated[id], 0);
  EXPECT_EQ(ActiveItems(), 0);
  EXPECT_EQ(enemies[65].aiClass, AI_CLASS_DEFEATED_BODY);
}

TEST_F(EnemyDamage, MemberNinesShotsHealItOnAKill) {
  roster[9].maxHp = 100;
  roster[9].hp = 90;
  characterMultipliers[9] = 7.9f;
  EnemyRecord& e = Enemy(ENEMY_KIND_TARVIK, 10);
  Shot(0, 1, 50, 0, 24300);
  ResolveEnemyCollisions(e);
  // A kill by shot type 24300 heals member 9 by the 7.9 in characterMultipliers[9], truncated to
  // 7, taking 90 to 97.
  EXPECT_EQ(roster[9].hp, 97);
  EnemyRecord& e2 = Enemy(ENEMY_KIND_TARVIK, 10);
  Shot(0, 1, 50, 0, 24300);
  ResolveEnemyCollisions(e2);
  // A second kill would reach 104, but the heal stops at maxHp 100.
  EXPECT_EQ(roster[9].hp, 100);
}

}  // namespace
