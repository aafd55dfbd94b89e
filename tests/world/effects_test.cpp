#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/render.h"
#include "world/effects.h"
#include "world/items.h"
#include "world/resources.h"
#include "world_fixture.h"

namespace {

using worldtest::Rgb;

constexpr int CX = 100;   // where the tests put their effects
constexpr int CY = 100;

class EffectsTest : public worldtest::WorldFixture {
 protected:
  void SetUp() override {
    WorldFixture::SetUp();
    for (EffectRecord& effect : effects) effect = EffectRecord{};
    FillSheets(LoadPicture("effect/white.bmp", 64, 64, std::vector<uint32_t>(64 * 64, Rgb(255, 255, 255))));
    cameraX = 0.0f;
  }
  void TearDown() override {
    FillSheets(0);
    WorldFixture::TearDown();
  }
  // Every cell of the sheets the tests draw from.
  static void FillSheets(int handle) {
    auto fill = [handle](auto& sheet) { std::fill(std::begin(sheet), std::end(sheet), handle); };
    fill(sheetBomb);
    fill(sheetSpark);
    fill(sheetR2star);
    fill(sheetMuzzle);
    fill(sheetAkame);
    fill(sheet1up);
  }
  static int Red(uint32_t pixel) { return static_cast<int>(pixel >> 16); }

  // One frame as the loop runs it, on a black screen; the red level of the
  // effect's centre afterwards.
  static int Frame(EffectRecord& effect) {
    Fill(0);
    MoveEffect(effect);
    DrawEffect(effect);
    return Red(Pixel(CX, CY));
  }

};

TEST_F(EffectsTest, BlendParameterAndLifetimeByKind) {
  struct Case {
    int kind;
    int* sheet;
    int draws;
    int ageStep;
    int (*param)(int age);   // the additive parameter at the age drawn
  };
  const Case cases[] = {
      {0, sheetBomb, 31, 1, [](int a) { return 255 - 8 * a; }},
      {1, sheetMuzzle, 7, 1, [](int a) { return 255 - 32 * a; }},
      {2, sheetSpark, 15, 1, [](int a) { return (16 - a) * 32; }},
      {3, sheetSpark, 15, 1, [](int a) { return (16 - a) * 32; }},
      {7, sheetAkame, 11, 3, [](int a) { return 255 - 8 * a; }},
      {8, sheetSpark, 15, 1, [](int a) { return (16 - a) * 32; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind);
    for (EffectRecord& effect : effects) effect = EffectRecord{};
    SpawnEffect(CX, CY, 0.0f, 1.0f, c.sheet, 0.0f, 0.0f, c.kind);
    EffectRecord& effect = effects[0];
    int draws = 0;
    while (effect.header.state != 0 && draws < 100) {
      const int red = Frame(effect);
      ++draws;
      EXPECT_EQ(effect.age, draws * c.ageStep);
      // Parameters above 255 act as 255 (kind 2: 480, 448, ... until age 9).
      EXPECT_EQ(red, std::clamp(c.param(effect.age), 0, 255)) << "age " << effect.age;
    }
    EXPECT_EQ(draws, c.draws);
    const platform::BlendState blend = platform::CurrentBlend();
    EXPECT_EQ(blend.mode, DX_BLENDMODE_NOBLEND);
    EXPECT_TRUE(blend.brightFull);
  }
}

TEST_F(EffectsTest, MuzzleFlashTintAndScaleBySource) {
  struct Case {
    int sourceType;
    int colourVariant;
    int r, g, b;
    float scale;
  };
  const Case cases[] = {
      {26000, 0, 255, 0, 77, 3.5f},   {29950, 0, 255, 111, 0, 2.1f},  {22800, 0, 255, 111, 0, 1.5f},
      {22801, 0, 0, 77, 255, 1.5f},   {30600, 0, 255, 111, 0, 1.9f},  {30650, 0, 0, 77, 255, 1.9f},
      {30700, 0, 0, 255, 77, 1.2f},   {30712, 0, 255, 0, 77, 1.2f},   {30800, 0, 0, 255, 77, 1.7f},
      {30899, 0, 255, 0, 77, 1.7f},   {12345, 3, 0, 111, 255, 1.7f},  {12345, 5, 111, 0, 255, 1.5f},
      {30600, 3, 255, 111, 0, 1.9f},  {12345, 2, 255, 0, 0, 1.0f},    {0, 0, 255, 0, 0, 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "source " << c.sourceType << ", variant " << c.colourVariant);
    for (EffectRecord& effect : effects) effect = EffectRecord{};
    SpawnEffectEx(CX, CY, 0.0f, 1.0f, sheetMuzzle, 0.0f, 0.0f, 1, c.colourVariant, c.sourceType);
    Frame(effects[0]);
    // The first frame adds at 255 - 32 = 223 with the tint as brightness.
    const uint32_t expected = Rgb(platform::Div255Round(c.r * 223), platform::Div255Round(c.g * 223),
                                  platform::Div255Round(c.b * 223));
    EXPECT_EQ(Pixel(CX, CY), expected);
    EXPECT_EQ(effects[0].scale, c.scale);   // the new scale stays in the record
    EXPECT_TRUE(platform::CurrentBlend().brightFull);
  }
}

TEST_F(EffectsTest, SparkleFrameAndAngleBySlot) {
  struct Case {
    int slot, age;
    int frame;     // of the added layer; the subtracted one shows frame + 8
    float angle;   // with a spawn angle of 10
  };
  const Case cases[] = {
      {0, 1, 0, 21.0f},                       // spins 11 a frame, no turn
      {0, 6, 2, 76.0f},
      {1, 1, 4, -6.0f + 37.3f + 10.0f},       // 11 - 17 = -6 a frame
      {2, 3, 8, 0.0f * 3 + 74.6f + 10.0f},    // 34 mod 23 = 11: no spin
      {3, 2, 11, 12.0f + 111.9f + 10.0f},     // 51 mod 23 = 5: 6 a frame
      {63, 30, 1, (11 - 1071 % 23) * 30 + 63 * 37.3f + 10.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "slot " << c.slot << ", age " << c.age);
    EXPECT_EQ(SparkleFrame(c.slot, c.age), c.frame);
    EXPECT_NEAR(SparkleAngle(c.slot, c.age, 10.0f), c.angle, 1e-3);
  }

  // Drawn in slot 1, the effect ends on the added layer's frame; it lives 31
  // frames, rising at first (vy -1.7 + age / 5 with no speed of its own).
  effects[0].header.state = 1;
  SpawnEffectEx(CX, CY, 10.0f, 1.0f, sheetR2star, 0.0f, 0.0f, 4, 0, 0);
  EffectRecord& sparkle = effects[1];
  std::vector<float> vys;
  int draws = 0;
  while (sparkle.header.state != 0 && draws < 100) {
    Frame(sparkle);
    vys.push_back(sparkle.header.vy);
    ++draws;
    if (sparkle.header.state != 0) {
      EXPECT_EQ(sparkle.header.animFrame, SparkleFrame(1, sparkle.age));
    }
  }
  EXPECT_EQ(draws, 31);
  EXPECT_FLOAT_EQ(vys[0], -1.7f);
  EXPECT_FLOAT_EQ(vys[5], -0.7f);
  EXPECT_FLOAT_EQ(vys[30], 4.3f);
}

TEST_F(EffectsTest, NumbersAndTheExtraLifeSignStopAcceleratingAtAge20) {
  for (int kind : {0, 5, 6}) {
    SCOPED_TRACE(kind);
    for (EffectRecord& effect : effects) effect = EffectRecord{};
    SpawnEffect(300.0f, 300.0f, -90.0f, 1.0f, sheetBomb, 12.0f, -0.6f, kind);
    EffectRecord& effect = effects[0];
    std::vector<float> speeds;
    for (int frame = 0; frame < 30 && effect.header.state != 0; ++frame) {
      Frame(effect);
      speeds.push_back(effect.header.speed);
    }
    ASSERT_EQ(speeds.size(), 30u);
    // The move at age 19 is the last to change the speed of kinds 5 and 6.
    for (int i = 20; i < 30; ++i) {
      if (kind == 0) {
        EXPECT_LT(speeds[i], speeds[i - 1]);
      } else {
        EXPECT_EQ(speeds[i], speeds[19]);
      }
    }
    EXPECT_NEAR(speeds[19], 12.0f - 20 * 0.6f, 1e-4);
  }
}

TEST_F(EffectsTest, ExtraLifeSignFadesInAtItsCorner) {
  cameraX = 50.0f;
  SpawnEffect(200.5f, 100.7f, 0.0f, 1.0f, sheetBomb, 0.0f, 0.0f, 6);
  Fill(0);
  DrawEffect(effects[0]);
  // Alpha 64 at age 1, the picture's top-left at (200.5 - 32 - 50, 100 - 32).
  const auto lit = LitPixels(0);
  ASSERT_EQ(lit.size(), 64u * 64u);
  EXPECT_EQ(*lit.begin(), std::make_pair(118, 68));
  EXPECT_EQ(Pixel(118, 68), Rgb(64, 64, 64));
}

TEST_F(EffectsTest, SpawnsTakeTheLowestFreeSlotAndFillTheirOwnFields) {
  effects[0].header.state = 1;
  effects[2].header.state = 1;
  effects[1].sourceType = 7;
  effects[1].colourVariant = 8;
  effects[1].value = 9;
  SpawnExplosion(10.0f, 20.0f, 30.0f, 2.0f);
  const EffectRecord& bomb = effects[1];
  EXPECT_EQ(bomb.header.state, 1);
  EXPECT_EQ(bomb.slot, 1);
  EXPECT_EQ(bomb.kind, 0);
  EXPECT_EQ(bomb.header.graphics, sheetBomb);
  EXPECT_EQ(bomb.angle, 30.0f);
  EXPECT_EQ(bomb.scale, 2.0f);
  EXPECT_EQ(bomb.header.speed, 0.0f);
  EXPECT_EQ(bomb.accel, 0.0f);
  // An explosion leaves the record's source, colour and value as they were.
  EXPECT_EQ(bomb.sourceType, 7);
  EXPECT_EQ(bomb.colourVariant, 8);
  EXPECT_EQ(bomb.value, 9);

  nextItemValue = 500;
  effects[3].value = 1;
  SpawnEffect(0.0f, 0.0f, 0.0f, 1.0f, sheetSpark, 1.0f, 2.0f, 5);
  EXPECT_EQ(effects[3].value, 500);
  EXPECT_EQ(effects[3].sourceType, 0);
  EXPECT_EQ(effects[3].colourVariant, 0);
  effects[4].value = 77;
  SpawnEffectEx(0.0f, 0.0f, 0.0f, 1.0f, sheetSpark, 1.0f, 2.0f, 1, 3, 30650);
  EXPECT_EQ(effects[4].value, 77);
  EXPECT_EQ(effects[4].colourVariant, 3);
  EXPECT_EQ(effects[4].sourceType, 30650);
  EXPECT_EQ(effects[4].age, 0);

  // A full pool drops every spawn.
  for (EffectRecord& effect : effects) effect.header.state = 1;
  SpawnEffect(1.0f, 1.0f, 0.0f, 1.0f, sheetSpark, 0.0f, 0.0f, 7);
  SpawnExplosion(1.0f, 1.0f, 0.0f, 1.0f);
  SpawnEffectEx(1.0f, 1.0f, 0.0f, 1.0f, sheetSpark, 0.0f, 0.0f, 7, 0, 0);
  for (const EffectRecord& effect : effects) EXPECT_NE(effect.kind, 7);
}

TEST_F(EffectsTest, KindWithoutALifetimeEndsAtOnce) {
  SpawnEffect(CX, CY, 0.0f, 1.0f, sheetBomb, 0.0f, 0.0f, 9);
  EXPECT_EQ(Frame(effects[0]), 0);
  EXPECT_EQ(effects[0].header.state, 0);
}

}  // namespace
