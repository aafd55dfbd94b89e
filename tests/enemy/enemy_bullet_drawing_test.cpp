#include <gtest/gtest.h>

#include <vector>

#include "fire_fixture.h"
#include "world/resources.h"

namespace {

using enemytest::FireFixture;
using rendertest::Rgb;

constexpr uint32_t GREY = Rgb(100, 100, 100);

// The red level of grey 100 added at blend parameter p (already clamped).
int Added(int p) {
  const uint32_t white[3] = {255, 255, 255};
  return static_cast<int>(rendertest::BlendByTheRule(0xFF000000u | GREY, 0, true, 2, p, white) >> 16);
}

class BulletDrawingTest : public FireFixture {
 protected:
  void SetUp() override {
    FireFixture::SetUp();
    Grey(sheetLazerm, 4, 832, 16);
    Grey(sheetLazer, 4, 832, 64);
    Grey(sheetRing, 13, 160, 128);
    Grey(sheetDirkoshot, 1, 32, 32);
    Grey(sheetTamakoori, 1, 32, 32);
    Grey(sheetTamad, 4, 32, 32);
  }

  // Every cell of a sheet: one grey picture of the cell's size.
  void Grey(int* sheet, int cells, int w, int h) {
    const int picture =
        LoadPicture("grey" + std::to_string(w) + "x" + std::to_string(h) + ".bmp", w, h,
                    std::vector<uint32_t>(static_cast<size_t>(w) * h, GREY));
    for (int i = 0; i < cells; ++i) sheet[i] = picture;
  }

  static int Red(int x, int y) { return static_cast<int>(Pixel(x, y) >> 16); }

  // A laser of `owner` along 0 degrees, drawn once at `age` on black.
  static void DrawLaserAt(EnemyBulletRecord& laser, int age) {
    laser.age = age;
    Fill(0);
    DrawEnemyBullet(laser);
  }

  static EnemyBulletRecord& Spawned(int shotType, float x, float y, float speed = 0.0f, float angle = 0.0f,
                                    int accelTime = 100000, float speedAccel = 0.0f) {
    EnemyBulletRecord& b = EnemyBulletAtRingIndex();
    SpawnEnemyBulletAtCursor(x, y, speed, angle, speedAccel, 0, 0, 0, accelTime, 30, 1, shotType);
    return b;
  }
};

TEST_F(BulletDrawingTest, LasersSwellWidenAndFadeByAge) {
  EnemyRecord& owner = Emitter(100.0f, 200.0f, 34700);
  const float scratch = 0.0f;
  FireEnemyBullets(owner, 0, 0, 1, 1, 0, 0, 0, 0, scratch, scratch, 0, 0, 0, 0, 0, 0, 60, 34700, 30, 1);
  EnemyBulletRecord& laser = enemyBullets[0];
  const struct {
    int age;
    int onAxis, offAxis;   // red at (300, 200) and at (300, 220)
  } phases[] = {
      {4, Added(128), 0},                  // the thin beam swelling
      {20, Added(255), 0},
      {45, Added(255) + Added(80), Added(80)},   // thin at full strength, then the wide beam at 80
      {60, Added(255), Added(255)},        // the wide beam
      {110, Added(159), Added(159)},       // 1919 - 16 x 110
      {120, 0, 0},                         // gone
  };
  for (const auto& p : phases) {
    SCOPED_TRACE(p.age);
    DrawLaserAt(laser, p.age);
    EXPECT_EQ(Red(300, 200), p.onAxis);
    EXPECT_EQ(Red(300, 220), p.offAxis);
    EXPECT_EQ(laser.header.state, p.age < 120 ? 1 : 0);
    // Back half a beam out from its owner, where the players meet it.
    EXPECT_FLOAT_EQ(laser.header.x, 498.0f);
  }
  // The blend mode is normal again for what comes next.
  DrawBox(0, 0, 4, 4, GREY, 1);
  EXPECT_EQ(Red(1, 1), 100);
}

TEST_F(BulletDrawingTest, LasersFollowTheirOwnerAndEndWithIt) {
  EnemyRecord& owner = Emitter(100.0f, 200.0f, 34700);
  const float scratch = 0.0f;
  FireEnemyBullets(owner, 0, 0, 1, 1, 0, 0, 0, 0, scratch, scratch, 0, 90, 0, 0, 0, 0, 60, 34700, 30, 1);
  EnemyBulletRecord& laser = enemyBullets[0];
  owner.header.x = 150.0f;
  owner.header.y = 50.0f;
  DrawLaserAt(laser, 30);
  EXPECT_NEAR(laser.header.x, 150.0f, 1e-3f);
  EXPECT_FLOAT_EQ(laser.header.y, 448.0f);
  EXPECT_GT(Red(150, 300), 0);

  // Stage 1351's beams start 90 px beside their owner and draw their three
  // passes in one place.
  currentStage = 1351;
  DrawLaserAt(laser, 30);
  EXPECT_NEAR(laser.header.x, 240.0f, 1e-3f);

  // An owner that dies at 60 takes its beam in the same frame, before any pass.
  currentStage = 11;
  owner.header.state = 0;
  DrawLaserAt(laser, 60);
  EXPECT_EQ(laser.header.state, 0);
  EXPECT_TRUE(LitPixels().empty());
}

TEST_F(BulletDrawingTest, BlendParametersBeyondTheRangeAreClamped) {
  const struct {
    int age;
    int red;
  } cases[] = {{30, Added(200)}, {10, Added(255)}, {49, Added(10)}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.age);
    // A ring turned upwards: drawn 30 px (times 2.2) right of its centre and
    // 4 px (times 2.2) down.
    EnemyBulletRecord& ring = Spawned(22700, 300.0f, 200.0f, 0.0f, 180.0f);
    ring.age = c.age;
    Fill(0);
    DrawEnemyBullet(ring);
    EXPECT_EQ(Red(366, 208), c.red);
    EXPECT_EQ(ring.header.state, 1);
  }
  EnemyBulletRecord& ring = Spawned(22700, 300.0f, 200.0f, 0.0f, 180.0f);
  ring.age = 50;
  DrawEnemyBullet(ring);
  EXPECT_EQ(ring.header.state, 0);
}

TEST_F(BulletDrawingTest, FadesAndTheBlendModeLeftForTheNextBullet) {
  // 28600 fades in by alpha and leaves the mode normal.
  EnemyBulletRecord& dirk = Spawned(28600, 300.0f, 200.0f);
  dirk.age = 10;
  Fill(0);
  DrawEnemyBullet(dirk);
  EXPECT_EQ(Red(300, 200), 43);   // alpha 110 of grey 100
  DrawBox(0, 0, 4, 4, GREY, 1);
  EXPECT_EQ(Red(1, 1), 100);

  // Ice shards fade over their last 8 frames only with speedAccel -0.7.
  const struct {
    float speedAccel;
    int red;
  } shards[] = {{-0.7f, 62}, {-0.5f, 100}};
  for (const auto& s : shards) {
    SCOPED_TRACE(s.speedAccel);
    EnemyBulletRecord& shard = Spawned(10300, 300.0f, 200.0f, 0.0f, 0.0f, 20, s.speedAccel);
    shard.age = 15;   // alpha (20 - 15) x 32 - 1 = 159
    Fill(0);
    DrawEnemyBullet(shard);
    EXPECT_EQ(Red(300, 200), s.red);
  }
}

TEST_F(BulletDrawingTest, BulletsWithNoPictureOrAFramePastTheSheetDrawNothing) {
  for (int shotType : {0, 10250}) {
    SCOPED_TRACE(shotType);
    EnemyBulletRecord& b = Spawned(shotType, 300.0f, 200.0f);
    Fill(0);
    DrawEnemyBullet(b);
    EXPECT_TRUE(LitPixels().empty());
    EXPECT_EQ(b.header.state, 1);
  }
}

TEST_F(BulletDrawingTest, BurstingBulletsChainNineTwentySevenEightyOne) {
  Spawned(27700, 320.0f, 240.0f);
  RunBulletFrames(40);
  EXPECT_EQ(ActiveBullets(27700), 0);
  EXPECT_EQ(ActiveBullets(27803), 9);
  // Nine directions 40 degrees apart, at 7 x difficultyFactor before the
  // speed factor: the same real speed at every difficulty.
  std::vector<float> angles;
  for (const EnemyBulletRecord& b : enemyBullets)
    if (b.header.state == 1) angles.push_back(b.angleDeg);
  EXPECT_EQ(angles, (std::vector<float>{0, 40, 80, 120, 160, 200, 240, 280, 320}));
  RunBulletFrames(10);
  EXPECT_EQ(ActiveBullets(27803), 0);
  EXPECT_EQ(ActiveBullets(27903), 27);
  RunBulletFrames(10);
  EXPECT_EQ(ActiveBullets(27903), 0);
  EXPECT_EQ(ActiveBullets(28003), 81);
  RunBulletFrames(20);
  EXPECT_EQ(ActiveBullets(), 0);
}

TEST_F(BulletDrawingTest, TimedBulletsTurnIntoTheirBursts) {
  const struct {
    const char* name;
    int shotType;
    float y;
    int frames;
    int after;
  } cases[] = {
      {"ice crystal at 60", 22200, 200.0f, 60, 22300},
      {"bomb on the floor line", 22000, 390.0f, 1, 22100},
      {"the first ten of 26200 at 40", 26205, 200.0f, 40, 22100},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    EnemyBulletRecord& b = Spawned(c.shotType, 320.0f, c.y);
    RunBulletFrames(c.frames - 1);
    EXPECT_EQ(b.header.state, 1);
    RunBulletFrames(1);
    EXPECT_EQ(b.header.state, 0);
    EXPECT_EQ(ActiveBullets(), 1);
    EXPECT_EQ(ActiveBullets(c.after), 1);
  }
  // Others of the 22200 block are drawn by the plain rule and stay.
  EnemyBulletRecord& other = Spawned(22201, 320.0f, 200.0f);
  RunBulletFrames(80);
  EXPECT_EQ(other.header.state, 1);
}

TEST_F(BulletDrawingTest, EdgeBurstsClearEveryExpiryAndFireThroughEnemyZero) {
  EnemyRecord& e = Emitter();
  e.expiryKind = 3;
  enemies[0].header.facing = 0;
  enemies[0].expiryKind = 11;
  enemies[200].expiryKind = 4;
  EnemyBulletRecord& b = Spawned(25500, 5.0f, 200.0f);
  DrawEnemyBullet(b);
  EXPECT_EQ(b.header.state, 0);
  for (const EnemyRecord& enemy : enemies) EXPECT_EQ(enemy.expiryKind, 0);
  EXPECT_EQ(ActiveBullets(24604), 11);
  // The bullets are enemy 0's, and carry no expiry volley.
  for (int i = 1; i <= 11; ++i) {
    EXPECT_EQ(enemyBullets[i].owner, 0);
    EXPECT_EQ(enemyBullets[i].expirySpawn.patternKind, 0);
  }
}

}  // namespace
