/*
 * Runs single shots through the fixture's Step, which is an UpdateShot followed by an
 * AnimateAndDrawShot. It checks what they draw, how their fields change and which shots they add
 * to the ring. Tests that draw fill the sheets with one white picture and the screen with black,
 * so a pixel's red channel reads the brightness drawn. Fire uses the slot at shotRingIndex, so
 * tests that compare slots reset or read that index first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "app/app.h"
#include "platform/render.h"
#include "world/float_to_int.h"
#include "shot_fixture.h"

namespace {

using shottest::Rgb;
using shottest::ShotFixture;
using shottest::ShotSpec;

class ShotDrawingTest : public ShotFixture {
 protected:
  void SetUp() override {
    ShotFixture::SetUp();
    frameCounter = 37;
  }
  void TearDown() override {
    FillSheets(0);
    ShotFixture::TearDown();
  }
  // Every cell of the sheets the tests draw from: one white square.
  void WhiteSheets(int size) {
    FillSheets(LoadPicture("effect/white.bmp", size, size, std::vector<uint32_t>(size * size, Rgb(255, 255, 255))));
  }
  static void FillSheets(int handle) {
    auto fill = [handle](auto& sheet) { std::fill(std::begin(sheet), std::end(sheet), handle); };
    fill(sheetBakudan);
    fill(sheetRstar);
    fill(sheetUlmshot);
  }
  // Red is taken as the bits from 16 up; for white drawn over black, that is the brightness the
  // shot was drawn with.
  static int Red(uint32_t pixel) { return static_cast<int>(pixel >> 16); }

  // Frames of one shot alone (its children are not run); how many shots
  // each frame added to the ring.
  static std::vector<int> Children(ShotRecord& shot, int frames) {
    std::vector<int> added;
    for (int i = 0; i < frames; ++i) {
      const int before = shotRingIndex;
      Step(shot);
      // The ring has 255 slots, so the difference is taken mod 255, with 255 added to keep it
      // non-negative. An index moving from 250 to 3 gives (3 - 250 + 255) % 255 = 8.
      added.push_back((shotRingIndex - before + 255) % 255);
    }
    return added;
  }
};

TEST_F(ShotDrawingTest, ExplosionsFadeOutOver16Frames) {
  WhiteSheets(128);
  ShotRecord& blast = Fire({.x = 100.0f, .y = 100.0f, .shotType = 22100, .accelTime = 60});
  std::vector<int> drawn;
  for (int frame = 0; frame < 18; ++frame) {
    Fill(0);
    Step(blast);
    drawn.push_back(Red(Pixel(100, 100)));
  }
  std::vector<int> expected;
  // Age 1 gives 25 x 15 = 375, drawn as 255. Age 6 gives 250, the first level below full, and age
  // 16 gives 0.
  for (int age = 1; age <= 16; ++age) expected.push_back(std::min(25 * (16 - age), 255));
  expected.push_back(0);   // gone
  expected.push_back(0);
  EXPECT_EQ(drawn, expected);
  // Step skips a shot whose state is 0, so the two frames after its end leave age at 16.
  EXPECT_EQ(blast.header.state, 0);
  EXPECT_EQ(blast.age, 16);
}

TEST_F(ShotDrawingTest, AStarOfAccelTime25FadesAndEnds) {
  WhiteSheets(64);
  ShotRecord& fading = Fire({.x = 100.0f, .y = 100.0f, .shotType = 10150, .accelTime = 25});
  std::vector<int> drawn;
  // Runs until the star ends, capped at age 40, so the vector holds one brightness per frame it
  // lived.
  while (fading.header.state == 1 && fading.age < 40) {
    Fill(0);
    Step(fading);
    drawn.push_back(Red(Pixel(100, 100)));
  }
  ASSERT_EQ(drawn.size(), 25u);
  EXPECT_EQ(drawn[0], 255);                    // 20 x 24 = 480, clamped
  EXPECT_EQ(drawn[14], 20 * (25 - 15));         // the subtracted shadow is drawn on black first
  EXPECT_EQ(drawn[24], 0);
  // One more frame of accelTime keeps the same type alive past 60 frames, so only the 25 case
  // ends.
  ShotRecord& lasting = Fire({.x = 300.0f, .y = 100.0f, .shotType = 10150, .accelTime = 26});
  for (int i = 0; i < 60; ++i) Step(lasting);
  EXPECT_EQ(lasting.header.state, 1);
}

TEST_F(ShotDrawingTest, TheScaleOfMember21sWhirlwindsFollowsTheirTime) {
  WhiteSheets(64);
  struct Case {
    int accelTime;
    float scale;
  };
  // Each frame of accelTime adds 0.5 to the scale. A 64-pixel picture at 2.1 spans about 134
  // pixels of row 240; at 3.1 it spans about 198.
  for (const Case& c : {Case{39, 2.1f}, Case{40, 2.6f}, Case{41, 3.1f}}) {
    SCOPED_TRACE(c.accelTime);
    ShotRecord& shot = Fire({.x = 320.0f, .y = 240.0f, .shotType = 28750, .accelTime = c.accelTime});
    Fill(0);
    Step(shot);
    int width = 0;
    for (int x = 0; x < 640; ++x) width += Pixel(x, 240) != 0 ? 1 : 0;
    EXPECT_NEAR(width, 64.0f * c.scale, 2.0f);
  }
}

TEST_F(ShotDrawingTest, FramesByType) {
  struct Case {
    int shotType;
    int counter;
    int frame;
  };
  // frameCounter 41, slot 0.
  frameCounter = 41;
  const Case cases[] = {
      {10000, 0, 0},  {10150, 0, 10}, {10500, 0, 2},  {11350, 0, 4},  {11401, 0, 6},  {20100, 0, 9},
      {20200, 0, 1},  {22150, 21, 5}, {22516, 0, 25}, {27316, 0, 25}, {22700, 0, 2},  {23150, 0, 4},
      {24050, 0, 1},  {28450, 0, 1},  {24650, 0, 50}, {22850, 0, 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shotType);
    shotRingIndex = 0;
    ShotRecord& shot = Fire({.shotType = c.shotType, .accelTime = 100});
    shot.counter = c.counter;
    // Only AnimateAndDrawShot runs, so counter and age stay as set here when the frame is chosen.
    shot.age = 1;
    AnimateAndDrawShot(shot);
    EXPECT_EQ(shot.header.animFrame, c.frame);
  }
}

TEST_F(ShotDrawingTest, RingCarrierFiresEverySixthFrameUntilItsTime) {
  ShotRecord& carrier = Fire({.x = 300.0f, .y = 200.0f, .shotType = 27200, .accelTime = 160});
  // Runs only the carrier for 70 frames; the rings it fires are neither moved nor drawn.
  const std::vector<int> added = Children(carrier, 70);
  std::vector<int> rings;
  for (size_t i = 0; i < added.size(); ++i)
    if (added[i] != 0) {
      EXPECT_EQ(added[i], 8);
      rings.push_back(static_cast<int>(i) + 1);
    }
  EXPECT_EQ(rings, (std::vector<int>{6, 12, 18, 24, 30, 36, 42, 48, 54, 60}));
  EXPECT_EQ(carrier.header.state, 0);
  // The pictures step through the diamond runs, 27300 + 16 x ((age / 2) mod 7).
  EXPECT_EQ(shots[1].shotType, 27348);
  EXPECT_EQ(shots[9].shotType, 27396);
  EXPECT_EQ(shots[17].shotType, 27332);
  // accelTime mod 10 is 0: each ring turns by its age, fanned over 315.
  EXPECT_EQ(shots[1].angleDeg, 6.0f - 157.5f);
  EXPECT_EQ(shots[1].header.speed, 6.0f);
  EXPECT_EQ(shots[1].damage, 26);
  EXPECT_EQ(shots[1].pierceRule, 23);
  // With accelTime 161, mod 10 is 1, so the ring turns the other way: -6 at age 6.
  ShotRecord& other = Fire({.x = 300.0f, .y = 200.0f, .shotType = 27200, .accelTime = 161});
  const int first = shotRingIndex;
  Children(other, 6);
  EXPECT_EQ(shots[first].angleDeg, -6.0f - 157.5f);
}

TEST_F(ShotDrawingTest, TheBigBlastSpawnsItsRingsOnlyAtAge1) {
  ShotRecord& blast = Fire({.x = 300.0f, .y = 200.0f, .shotType = 29200, .accelTime = 60});
  const std::vector<int> added = Children(blast, 20);
  std::vector<int> expected(20, 0);
  // All 31 children come on the first frame: one type-29002 shot in slot 1, then rings of 15, 10
  // and 5.
  expected[0] = 1 + 15 + 10 + 5;
  EXPECT_EQ(added, expected);
  EXPECT_EQ(blast.header.state, 0);
  EXPECT_EQ(blast.age, 16);
  EXPECT_EQ(shots[1].shotType, 29002);
  EXPECT_EQ(ActiveOfType(29300).size(), 15u);
  EXPECT_EQ(ActiveOfType(29301).size(), 10u);
  EXPECT_EQ(ActiveOfType(29302).size(), 5u);
  EXPECT_EQ(ActiveOfType(29302)[0]->header.speed, 24.0f);
  EXPECT_EQ(ActiveOfType(29302)[0]->speedAccel, -1.2f);
}

TEST_F(ShotDrawingTest, EmitterDrawsItsRandsAngleFirst) {
  roster[12].powerLevel = 2;   // multiplier 1.1: damage trunc(1.2 x 25 x 1.1) = 33
  RecomputeCharacterMultipliers();
  ShotRecord& emitter = Fire({.x = 300.0f, .y = 200.0f, .shotType = 24900, .accelTime = 60});
  // At age 1 the generator still holds the state ResetRand gave it in SetUp.
  Step(emitter);
  EXPECT_EQ(platform::GetRandState(), 1u);   // odd ages fire nothing
  Step(emitter);
  // Replays the generator from its start, so r1 and r2 are the two draws the age-2 emitter made.
  platform::ResetRand();
  const int r1 = platform::rand();
  const int r2 = platform::rand();
  const std::vector<const ShotRecord*> fired = ActiveOfType(25003);
  ASSERT_EQ(fired.size(), 1u);
  // r1 % 5 runs from 0 to 4, so the angle lies from -92 to -88. r2 % 20 gives speeds from 13.1 to
  // 15.0.
  EXPECT_EQ(fired[0]->angleDeg, static_cast<float>(r1 % 5 - 92));
  EXPECT_EQ(fired[0]->header.speed, 15.0f - static_cast<float>(r2 % 20) / 10.0f);
  EXPECT_EQ(fired[0]->yAccel, 0.7f);
  EXPECT_EQ(fired[0]->damage, 33);
  EXPECT_EQ(fired[0]->pierceRule, 12);
}

TEST_F(ShotDrawingTest, AWaterStarBurstsAtAge30) {
  Listen({34});
  ShotRecord& star = Fire({.x = 300.0f, .y = 200.0f, .shotType = 25500, .accelTime = 60});
  for (int i = 0; i < 29; ++i) Step(star);
  EXPECT_EQ(star.header.state, 1);
  EXPECT_TRUE(ActiveOfType(25604).empty());
  // Age 30 ends the star and fires 18 fragments, each with damage 11, along with one play of
  // shot34.wav.
  Step(star);
  EXPECT_EQ(star.header.state, 0);
  const std::vector<const ShotRecord*> fragments = ActiveOfType(25604);
  ASSERT_EQ(fragments.size(), 18u);
  for (const ShotRecord* fragment : fragments) EXPECT_EQ(fragment->damage, 11);
  EXPECT_EQ(Plays("shot34.wav"), 1);
}

TEST_F(ShotDrawingTest, IceBurstsIntoAnIcyExplosionAt80) {
  Listen({25});
  roster[3].powerLevel = 1;   // multiplier 1.07
  RecomputeCharacterMultipliers();
  struct Case {
    int shotType;
    int burstType;
    int burstDamage;
    int burstAccelTime;
  };
  // trunc(1.07 x 60) = 64 and trunc(1.07 x 30) = 32, taken from characterMultipliers[3] so the
  // float rounding matches.
  const int large = TruncToInt(characterMultipliers[3] * 60.0f);
  const int small = TruncToInt(characterMultipliers[3] * 30.0f);
  for (const Case& c : {Case{20300, 22400, large, 58}, Case{22250, 22300, small, 60}}) {
    SCOPED_TRACE(c.shotType);
    soundLog().clear();
    // With an accelTime of 100000, age 80 is the only end in reach.
    ShotRecord& ice = Fire({.x = 300.0f, .y = 200.0f, .shotType = c.shotType, .accelTime = 100000});
    // Ages 1 to 79 fire no burst; the 80th update ends the ice and fires exactly one.
    for (int i = 0; i < 79; ++i) Step(ice);
    EXPECT_TRUE(ActiveOfType(c.burstType).empty());
    Step(ice);
    EXPECT_EQ(ice.header.state, 0);
    const std::vector<const ShotRecord*> burst = ActiveOfType(c.burstType);
    ASSERT_EQ(burst.size(), 1u);
    EXPECT_EQ(burst[0]->damage, c.burstDamage);
    EXPECT_EQ(burst[0]->accelTime, c.burstAccelTime);
    EXPECT_EQ(burst[0]->kind, 3);
    EXPECT_EQ(Plays("shot25.wav"), 1);
  }
}

TEST_F(ShotDrawingTest, GridBurnsSnapTheirFlamesToTheCells) {
  struct Case {
    float x;
    float y;
    int accelTime;
    float flameX;
    float flameY;
  };
  // At -5 the floor and the truncation differ: x goes down to -32 while y goes up to 0.
  const Case cases[] = {
      {100.7f, 130.0f, 0, 96.0f, 96.0f},
      {100.7f, 130.0f, 5, 80.0f, 120.0f},
      {-5.0f, -5.0f, 0, -32.0f, 0.0f},   // x is floored, y truncated
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << ", " << c.y << ", accelTime " << c.accelTime);
    // Clears the ring and restarts at slot 0, so the one flame found belongs to this burn. cameraX
    // -300 keeps every case in view.
    for (ShotRecord& shot : shots) shot.header.state = 0;
    shotRingIndex = 0;
    cameraX = -300.0f;
    ShotRecord& burn = Fire({.x = c.x, .y = c.y, .shotType = 26800, .accelTime = c.accelTime});
    burn.age = 2;   // even ages burn
    const uint32_t before = platform::GetRandState();
    AnimateAndDrawShot(burn);
    EXPECT_NE(platform::GetRandState(), before);   // drawn, though its value changes nothing
    const std::vector<const ShotRecord*> flames = ActiveOfType(26600);
    ASSERT_EQ(flames.size(), 1u);
    EXPECT_EQ(flames[0]->header.x, c.flameX);
    EXPECT_EQ(flames[0]->header.y, c.flameY);
  }
  // It ends once older than 12.
  ShotRecord& burn = Fire({.shotType = 26800});
  burn.age = 12;
  // Only AnimateAndDrawShot runs here, so the end comes from the drawing step: age 12 keeps the
  // burn and age 13 ends it.
  AnimateAndDrawShot(burn);
  EXPECT_EQ(burn.header.state, 1);
  burn.age = 13;
  AnimateAndDrawShot(burn);
  EXPECT_EQ(burn.header.state, 0);
}

TEST_F(ShotDrawingTest, EveryTypeLeavesTheBlendNormalAndTheBrightnessFull) {
  Listen({6, 25, 28, 30, 34, 38, 48});
  for (int shotType = 9950; shotType <= 30250; shotType += 25) {
    SCOPED_TRACE(shotType);
    for (ShotRecord& shot : shots) shot.header.state = 0;
    shotRingIndex = 0;
    ShotRecord& shot = Fire({.x = 320.0f, .y = 200.0f, .shotType = shotType, .accelTime = 40});
    for (int frame = 0; frame < 90 && shot.header.state == 1; ++frame) {
      Step(shot);
      const platform::BlendState blend = platform::CurrentBlend();
      // ASSERT stops at the first frame of the first type that leaves another blend mode or a
      // dimmed brightness behind.
      ASSERT_EQ(blend.mode, DX_BLENDMODE_NOBLEND);
      ASSERT_TRUE(blend.brightFull);
    }
  }
}

}  // namespace
