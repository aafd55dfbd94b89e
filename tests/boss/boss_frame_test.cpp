// The common steps of every boss and the dispatch table: the entrance, the
// phase and its period, the last third on the previous frame's gauge, the
// rows' conditions and what each row does differently.
#include <gtest/gtest.h>

#include <cstring>

#include "boss/boss_fixture.h"
#include "boss/boss_frame.h"
#include "boss/boss_timelines.h"

namespace bosstest {
namespace {

// Runs each row of bossTimelines through RunBossBehaviour, or through whole world frames, on
// BossFixture's boss. The tests check that FindBossTimeline picks rows by kind, stage and variant
// flag, and that ages up to 129 are the entrance. Later ages give a phase that wraps at the row's
// period. The last-third row applies one frame after the HUD's gauge drops below a third. The rest
// covers the per-kind exceptions: defeated bodies, ENEMY_KIND_SEMPRA outside its rooms, the stage
// 2001 target toggle, the steady-set kinds and ENEMY_KIND_ZORP's rewritten age.
class BossFrameTest : public BossFixture {
 protected:
  // Makes the row's condition hold: its variant flag or its room.
  static void MeetCondition(const BossTimelineRow& row) {
    // Both fields are set for every row: variant rows need the flag at 1, and all other rows get
    // 0, so they match on the stage alone.
    bossVariantFlag = row.condition == BOSS_CONDITION_VARIANT ? 1 : 0;
    currentStage = row.stage;
  }
  // Compares the eight floats byte for byte, so 0.0f and -0.0f count as different.
  static bool SameRow(const float* a, const float* b) { return std::memcmp(a, b, 8 * sizeof(float)) == 0; }
};

TEST_F(BossFrameTest, EveryRowIsFoundForItsKindAndCondition) {
  for (const BossTimelineRow& row : bossTimelines) {
    MeetCondition(row);
    EXPECT_EQ(FindBossTimeline(row.kind), &row) << row.kind << " in " << row.stage;
  }
  // These kinds have no row at all, while ENEMY_KIND_SEMPRA has rows but none for stage 11.
  EXPECT_EQ(FindBossTimeline(ENEMY_KIND_FUZZBALL), nullptr);
  EXPECT_EQ(FindBossTimeline(ENEMY_KIND_ZORP_COPY), nullptr);
  currentStage = 11;
  EXPECT_EQ(FindBossTimeline(ENEMY_KIND_SEMPRA), nullptr);
}

TEST_F(BossFrameTest, EntranceThenPhaseFromZeroToThePeriodAndAround) {
  int index = 0;
  for (const BossTimelineRow& row : bossTimelines) {
    SCOPED_TRACE(testing::Message() << "kind " << row.kind << " in " << row.stage);
    MeetCondition(row);
    EnemyRecord& boss = SetUpBoss(row.kind);
    // Alternating facing across rows checks both sides of the muzzle offset.
    boss.header.facing = index++ % 2;
    boss.forcedFrame = 5;
    boss.patternPhase = 77;
    boss.xSpeed = 3.0f;
    boss.shotPattern.patternKind[0] = 9;

    boss.age = 129;   // the entrance's last frame: stopped, nothing else
    RunBossBehaviour(boss);
    EXPECT_EQ(boss.xSpeed, 0.0f);
    EXPECT_EQ(boss.forcedFrame, 5);
    EXPECT_EQ(boss.patternPhase, 77);
    const bool keepsPattern = (row.flags & BOSS_KEEPS_PATTERN_IN_ENTRANCE) != 0;
    EXPECT_EQ(boss.shotPattern.patternKind[0], keepsPattern ? 9 : 0);

    boss.age = 130;
    const float x = boss.header.x;
    const float y = boss.header.y;
    RunBossBehaviour(boss);
    EXPECT_EQ(boss.patternPhase, 0);
    EXPECT_EQ(boss.forcedFrame, 0);
    // The muzzle sits 17 px to the facing side of the boss's x and 3 px below its y.
    EXPECT_EQ(boss.muzzleX, boss.header.facing == 1 ? x + 17.0f : x - 17.0f);
    EXPECT_EQ(boss.muzzleY, y + 3.0f);

    // The phase is age - 130 taken modulo the period: period - 1 on this frame and back to 0 on
    // the next.
    boss.age = 130 + row.period - 1;
    RunBossBehaviour(boss);
    EXPECT_EQ(boss.patternPhase, row.period - 1);
    boss.age = 130 + row.period;
    RunBossBehaviour(boss);
    EXPECT_EQ(boss.patternPhase, 0);
  }
}

TEST_F(BossFrameTest, LastThirdRowFromTheFrameAfterTheGaugeFallsBelowAThird) {
  for (const BossTimelineRow& row : bossTimelines) {
    SCOPED_TRACE(testing::Message() << "kind " << row.kind << " in " << row.stage);
    MeetCondition(row);
    EnemyRecord& boss = SetUpBoss(row.kind);   // gauge 300 of 300
    boss.age = 600;
    float spawned[8];
    std::memcpy(spawned, boss.damageMultipliers, sizeof spawned);
    float expected[8];
    LastThirdRow(row, expected);

    boss.hp = 2000;   // gauge 100: a third itself is not the last third
    // Two frames: the first lets the HUD take hp / 20 into bossGaugeHp, and the second runs the
    // boss on that gauge.
    RunFrame();
    RunFrame();
    EXPECT_EQ(bossGaugeHp, 100);
    EXPECT_TRUE(SameRow(boss.damageMultipliers, spawned));

    boss.hp = 1999;   // gauge 99 once the HUD has seen it
    // 1999 / 20 is 99, but the boss reads the previous frame's gauge, so the row switches only on
    // the second frame.
    RunFrame();
    EXPECT_TRUE(SameRow(boss.damageMultipliers, spawned));
    RunFrame();
    EXPECT_TRUE(SameRow(boss.damageMultipliers, expected));
  }
}

// Each expected entry is the float nearest to its double result, so computing in float and
// rounding differently in the last bit would fail.
TEST_F(BossFrameTest, HardLevelEntriesAreWorkedInDouble) {
  const struct {
    int kind;
    float hl, entry;
  } cases[] = {
      {ENEMY_KIND_VUB, 0.0f, 2.10000014f},    {ENEMY_KIND_VUB, 1.0f, 1.5f},
      {ENEMY_KIND_VUB, 2.0f, 0.900000036f},   {ENEMY_KIND_KESABO, 0.0f, 2.0f},
      {ENEMY_KIND_KESABO, 1.0f, 1.48000002f}, {ENEMY_KIND_KESABO, 2.0f, 0.960000038f},
  };
  for (const auto& c : cases) {
    hardLevel = c.hl;
    float row[8];
    LastThirdRow(*FindBossTimeline(c.kind), row);
    EXPECT_EQ(row[2], c.entry) << c.kind << " at hl " << c.hl;
    EXPECT_EQ(row[3], 0.24000001f);
  }
  // Reset so later tests start from hard level 0.
  hardLevel = 0.0f;
}

TEST_F(BossFrameTest, KindThirteenTakesTheTimelineOfTheFrameFlag) {
  currentStage = 1001;
  EnemyRecord& boss = SetUpBoss(ENEMY_KIND_DWESKA);
  // The same age gives phase 0 with flag 0 and 1740 with flag 1, so the flag chooses between rows
  // whose periods differ.
  boss.age = 130 + 1740;
  bossVariantFlag = 0;
  RunBossBehaviour(boss);
  EXPECT_EQ(boss.patternPhase, 0);
  bossVariantFlag = 1;
  RunBossBehaviour(boss);
  EXPECT_EQ(boss.patternPhase, 1740);
}

TEST_F(BossFrameTest, KindTwoTwentyThreeOutsideItsRoomsIsLeftAlone) {
  // Stage 11 has no ENEMY_KIND_SEMPRA row, so neither the entrance nor any timeline touches speed,
  // pattern or phase.
  currentStage = 11;
  EnemyRecord& boss = SetUpBoss(ENEMY_KIND_SEMPRA);
  boss.xSpeed = 3.0f;
  boss.shotPattern.patternKind[0] = 9;
  boss.patternPhase = 77;
  for (int age : {129, 500}) {
    boss.age = age;
    RunBossBehaviour(boss);
    EXPECT_EQ(boss.xSpeed, 3.0f);
    EXPECT_EQ(boss.shotPattern.patternKind[0], 9);
    EXPECT_EQ(boss.patternPhase, 77);
  }
  boss.aiClass = AI_CLASS_DEFEATED_BODY;   // not even its body is held
  RunBossBehaviour(boss);
  EXPECT_EQ(boss.forcedFrame, 0);
  EXPECT_EQ(boss.xSpeed, 3.0f);
}

TEST_F(BossFrameTest, DefeatedBodiesLieStillWithoutPhaseOrRow) {
  for (const BossTimelineRow& row : bossTimelines) {
    MeetCondition(row);
    EnemyRecord& boss = SetUpBoss(row.kind);
    // Even with gauge 1, well inside the last third, the multipliers keep their spawn values and
    // the phase stays at 33.
    boss.aiClass = 52;
    boss.age = 700;
    boss.xSpeed = 2.0f;
    boss.patternPhase = 33;
    bossGaugeHp = 1;
    float spawned[8];
    std::memcpy(spawned, boss.damageMultipliers, sizeof spawned);
    RunBossBehaviour(boss);
    EXPECT_EQ(boss.holdMode, HOLD_MODE_STILL) << row.kind;
    EXPECT_EQ(boss.xSpeed, 0.0f);
    EXPECT_EQ(boss.forcedFrame, 14);
    EXPECT_EQ(boss.patternPhase, 33);
    EXPECT_TRUE(SameRow(boss.damageMultipliers, spawned));
  }
}

TEST_F(BossFrameTest, TheFinalRoomTogglesTheTargetOnPhaseOneOnly) {
  // Only stage 2001 toggles the target. It is cleared before every phase, so a toggle shows as 1.
  for (int stage : {2001, 1991}) {
    currentStage = stage;
    EnemyRecord& boss = SetUpBoss(ENEMY_KIND_SEMPRA);
    for (int phase : {0, 1, 2}) {
      boss.targetPlayer = 0;
      boss.age = 130 + phase;
      RunBossBehaviour(boss);
      EXPECT_EQ(boss.targetPlayer, stage == 2001 && phase == 1 ? 1 : 0) << stage << " phase " << phase;
    }
  }
}

TEST_F(BossFrameTest, SteadySetKindsRestoreTheirPatternEveryTimelineFrame) {
  // ENEMY_KIND_TOLKA is the control: at age 400 its pattern kind and expiry stay 9 and 3.
  for (int kind : {ENEMY_KIND_FASK, ENEMY_KIND_OMBRIT, ENEMY_KIND_SKELO, ENEMY_KIND_TOLKA}) {
    EnemyRecord& boss = SetUpBoss(kind);
    boss.age = 400;
    boss.shotPattern.patternKind[0] = 9;
    boss.expiryKind = 3;
    RunBossBehaviour(boss);
    const bool steady = kind != ENEMY_KIND_TOLKA;
    EXPECT_EQ(boss.shotPattern.patternKind[0], steady ? 1 : 9) << kind;
    EXPECT_EQ(boss.expiryKind, steady ? 0 : 3);
  }
}

// Kind 212's phase loops 0 to 1999 outside the last third and 1410 to 3799
// in it, by rewriting the age.
TEST_F(BossFrameTest, RewrittenAgeLoopsTheLaterLap) {
  // In the last third, a phase below 1410, or one reaching 3800, rewrites the age to 1540 (130 +
  // 1410). Outside it, phase 2000 rewrites the age to 130.
  const struct {
    int age;
    bool lastThird;
    int newAge, phase;
  } cases[] = {
      {130 + 1999, false, 130 + 1999, 1999}, {130 + 2000, false, 130, 0},
      {130 + 500, true, 1540, 1410},         {130 + 1409, true, 1540, 1410},
      {130 + 1600, true, 130 + 1600, 1600},  {130 + 3799, true, 130 + 3799, 3799},
      {130 + 3800, true, 1540, 1410},
  };
  for (const auto& c : cases) {
    EnemyRecord& boss = SetUpBoss(ENEMY_KIND_ZORP);
    // 10 is below a third of the full gauge of 300.
    bossGaugeHp = c.lastThird ? 10 : bossGaugeMaxHp;
    boss.age = c.age;
    RunBossBehaviour(boss);
    EXPECT_EQ(boss.age, c.newAge) << c.age;
    EXPECT_EQ(boss.patternPhase, c.phase) << c.age;
  }
}

}  // namespace
}  // namespace bosstest
