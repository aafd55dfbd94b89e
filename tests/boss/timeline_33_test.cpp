// Kind 33 (stage 671): the hops' aimed rows by difficulty, the hovers' fans
// and the slow shots before them in the last third, and the last hover's
// columns or ring sweeps.
#include <gtest/gtest.h>

#include <vector>

#include "boss/boss_fixture.h"

namespace bosstest {
namespace {

// Fixture for the kind-33 boss (stage 671). Enter resets the facing, Run records which phases
// fired and how many bullets each fired, and Phases reduces that record to its phase numbers for
// comparison.
class Timeline33Test : public BossFixture {
 protected:
  // Sets the facing to 0 after the shared Enter, so every test starts with the same facing
  // whatever the boss arrived with.
  EnemyRecord& Enter(int d) {
    EnemyRecord& boss = BossFixture::Enter(671, d);
    boss.header.facing = 0;
    return boss;
  }
  // The phases in [first, last) that fired, and what each fired.
  struct Firing {
    int phase;
    int bullets;
    int first;   // ring index of its first bullet
  };
  // Runs each phase in [first, last) once on the same boss, in order. Phases that fire nothing are
  // left out, so Run(boss, 0, 300) at difficulty 0 gives exactly three entries: 65, 85 and 235.
  std::vector<Firing> Run(EnemyRecord& boss, int first, int last) {
    std::vector<Firing> out;
    for (int phase = first; phase < last; ++phase) {
      // Taken before the phase runs, so FiredSince counts only this phase's bullets, and this
      // index is where Bullet(x.first, i) starts reading.
      const int from = enemyBulletRingIndex;
      RunPhase(boss, phase);
      if (FiredSince(from) > 0) out.push_back({phase, FiredSince(from), from});
    }
    return out;
  }
  static std::vector<int> Phases(const std::vector<Firing>& f) {
    std::vector<int> p;
    for (const Firing& x : f) p.push_back(x.phase);
    return p;
  }
};

TEST_F(Timeline33Test, HopsFireFiveParallelRowsThreeToElevenTimes) {
  // Each harder list holds every phase of the easier ones and adds more. The counts are 3, 7, 9
  // and 11, which the test name refers to.
  const std::vector<int> expected[4] = {{65, 85, 235},
                                        {65, 85, 105, 150, 205, 235, 299},
                                        {65, 85, 105, 125, 150, 205, 235, 265, 299},
                                        {45, 65, 85, 105, 125, 150, 185, 205, 235, 265, 299}};
  for (int d = 0; d < 4; ++d) {
    EnemyRecord& boss = Enter(d);
    const std::vector<Firing> f = Run(boss, 0, 300);
    EXPECT_EQ(Phases(f), expected[d]) << "difficulty " << d;
    for (const Firing& x : f) {
      EXPECT_EQ(x.bullets, 5);
      EXPECT_EQ(Bullet(x.first, 0).shotType, 23403);
    }
    EXPECT_EQ(boss.attackPoseTimer, 16);
  }
}

TEST_F(Timeline33Test, HoverFansAndInTheLastThirdSlowShotsBeforeTheFirst) {
  // atStart counts the fan bullets of the first and third hovers, and later counts those of the
  // second and fourth, before any slow shots are added.
  const int atStart[4] = {1, 3, 3, 4};
  const int later[4] = {2, 3, 4, 4};
  for (int d = 0; d < 4; ++d) {
    for (bool lastThird : {false, true}) {
      EnemyRecord& boss = Enter(d);
      // A gauge at 0 puts the boss in its last third for this run.
      if (lastThird) bossGaugeHp = 0;
      const std::vector<Firing> f = Run(boss, 300, 909);
      ASSERT_EQ(Phases(f), (std::vector<int>{390, 490, 690, 790}));
      // For example, difficulty 3 in the last third fires 2 slow shots, so f[0] holds 2 + 4 = 6
      // bullets, while difficulty 0 fires 1 + 1 = 2.
      const int slow = lastThird ? (d >= 2 ? 2 : 1) : 0;
      EXPECT_EQ(f[0].bullets, slow + atStart[d]) << "difficulty " << d;
      EXPECT_EQ(f[1].bullets, later[d]);
      EXPECT_EQ(f[2].bullets, atStart[d]);   // no slow shot at the second hover
      EXPECT_EQ(f[3].bullets, later[d]);
      for (int i = 0; i < slow; ++i) {
        const EnemyBulletRecord& b = Bullet(f[0].first, i);
        EXPECT_EQ(b.shotType, 23503);
        EXPECT_EQ(b.accelTime, 210);
        EXPECT_EQ(b.speedAccel, 0.1f);
      }
      if (slow > 0) {
        EXPECT_EQ(Bullet(f[0].first, 0).angleDeg, 269.6f);
      }
      if (slow > 1) {
        EXPECT_EQ(Bullet(f[0].first, 1).angleDeg, 360.3f);
      }
      EXPECT_EQ(Bullet(f[0].first, slow).speedAccel, -0.1f);   // the fan comes after
    }
  }
}

TEST_F(Timeline33Test, LastHoverColumnsOrTwoSweepsOfRings) {
  const struct {
    int difficulty;
    std::vector<int> columns;
    std::vector<int> sweeps;
  } cases[] = {
      {0, {1100, 1170}, {1008, 1022, 1092, 1106}},
      {1, {1030, 1100, 1170}, {1001, 1008, 1015, 1022, 1029, 1092, 1099, 1106, 1113}},
      {3, {1030, 1100, 1170}, {1001, 1008, 1015, 1022, 1029, 1092, 1099, 1106, 1113}},
  };
  for (const auto& c : cases) {
    EnemyRecord& boss = Enter(c.difficulty);
    const std::vector<Firing> columns = Run(boss, 909, 1320);
    EXPECT_EQ(Phases(columns), c.columns) << "difficulty " << c.difficulty;
    // The first column volley holds 2 * 2 = 4 bullets at difficulty 0 and 4 * 3 = 12 at
    // difficulties 1 and 3.
    EXPECT_EQ(columns[0].bullets, c.difficulty == 0 ? 2 * 2 : 4 * 3);
    // The same boss runs the same phases again with the gauge emptied, so the difference between
    // the two runs comes from the last third alone.
    bossGaugeHp = 0;
    const std::vector<Firing> sweeps = Run(boss, 909, 1320);
    ASSERT_EQ(Phases(sweeps), c.sweeps) << "difficulty " << c.difficulty;
    for (const Firing& x : sweeps) {
      EXPECT_EQ(x.bullets, 10);
      // The angle rises by 2 a phase before 1050 and falls after it. Phase 1008 gives 2 * 8 + 370
      // = 386, and phase 1106 gives 2 * (1125 - 1106) + 370 = 408.
      const float angle = static_cast<float>(x.phase < 1050 ? 2 * (x.phase - 1000) + 370 : 2 * (1125 - x.phase) + 370);
      EXPECT_EQ(Bullet(x.first, 2).angleDeg, angle) << "phase " << x.phase;   // the middle of the ring
    }
  }
}

TEST_F(Timeline33Test, HopAt30StopsFirstAndTheHopAt180KeepsItsSpeed) {
  EnemyRecord& boss = Enter(3);
  // Grounded, so the hop at phase 30 can start.
  boss.header.airborne = 0;
  boss.xSpeed = 3.0f;
  // Phase 28 stops the sideways motion, which shows that xSpeed is 0 before the hop at 30.
  RunPhase(boss, 28);
  EXPECT_EQ(boss.xSpeed, 0.0f);
  RunPhase(boss, 30);
  EXPECT_EQ(boss.ySpeed, -14.1f);
  boss.header.airborne = 0;
  RunPhase(boss, 178);
  RunPhase(boss, 180);
  EXPECT_EQ(boss.xSpeed, 2.0f * 0.5f + 5.0f);
  EXPECT_EQ(boss.ySpeed, -14.1f);
  // In the air on the hop's frame: no hop.
  boss.ySpeed = 1.0f;
  RunPhase(boss, 180);
  EXPECT_EQ(boss.ySpeed, 1.0f);
}

}  // namespace
}  // namespace bosstest
