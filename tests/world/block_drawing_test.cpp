#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "app/app.h"
#include "block_fixture.h"

namespace {

using worldtest::BlockFixture;

constexpr uint32_t WHITE = 0xFFFFFF;

// A plain colour for cell i of a sheet: no two cells alike (blue alone
// tells them apart), none the key colour.
uint32_t CellColour(int i) {
  const auto u = static_cast<uint32_t>(i);
  return (16u + 7u * u) % 250u << 16 | (32u + 5u * u) % 250u << 8 | (48u + 3u * u);
}

class BlockDrawingTest : public BlockFixture {
 protected:
  void SetUp() override {
    BlockFixture::SetUp();
    std::copy(std::begin(sheetBlock32), std::end(sheetBlock32), savedBlock32_);
    std::copy(std::begin(sheetSuujired), std::end(sheetSuujired), savedDigits_);
    std::copy(std::begin(sheetYajirusired), std::end(sheetYajirusired), savedArrows_);
    savedShaft_ = sheetBlockhk[0];
    frameCounter = 0;
  }
  void TearDown() override {
    std::copy(std::begin(savedBlock32_), std::end(savedBlock32_), sheetBlock32);
    std::copy(std::begin(savedDigits_), std::end(savedDigits_), sheetSuujired);
    std::copy(std::begin(savedArrows_), std::end(savedArrows_), sheetYajirusired);
    sheetBlockhk[0] = savedShaft_;
    BlockFixture::TearDown();
  }

  int Picture(const std::string& name, int w, int h, uint32_t colour) {
    return LoadPicture(name, w, h, std::vector<uint32_t>(static_cast<size_t>(w) * h, colour));
  }

  // A 32 x 32 block (shape 0) whose picture is white, top-left at (x, y).
  BlockRecord& WhiteBlock(float x, float y, int8_t motion = 0) {
    sheetBlock32[0] = Picture("block/white.bmp", 32, 32, WHITE);
    SpawnBlock(x, y, 0, motion, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.0f, 0, 0, 0, 0);
    return blocks[lastBlockIndex];
  }

  // One drawing pass of the frame loop over one block.
  static void DrawFrame(BlockRecord& block) {
    blockCycleSoundPlayed = 0;
    Fill(0);
    DrawBlock(block);
  }

 private:
  int savedBlock32_[8] = {};
  int savedDigits_[10] = {};
  int savedArrows_[16] = {};
  int savedShaft_ = 0;
};

TEST_F(BlockDrawingTest, RepeatingCycleFadesInShowsFadesOutAndHides) {
  stageSounds[19] = LoadSound("appear.wav");
  Listen();
  BlockRecord& block = WhiteBlock(100.0f, 100.0f);
  SetLastBlockCycle(BLOCK_CYCLE_REPEAT, 180, 120, 0, 0.0f);
  for (int frame = 1; frame <= 360; ++frame) {
    DrawFrame(block);
    const int t = frame % 180;
    int alpha = 255;
    if (t < 16) alpha = std::min(48 * t, 255);
    else if (t >= 104) alpha = std::clamp(16 * (120 - t), 0, 255);
    const uint32_t a = static_cast<uint32_t>(alpha);
    ASSERT_EQ(Pixel(110, 110), a << 16 | a << 8 | a) << frame;
    ASSERT_EQ(block.header.state, t <= 120 ? 1 : BLOCK_HIDDEN) << frame;
  }
  EXPECT_EQ(CountSounds("sddata\\appear.wav"), 2);   // at frames 180 and 360
}

TEST_F(BlockDrawingTest, AppearSoundOncePerFrameAndOnlyNearTheView) {
  stageSounds[19] = LoadSound("appear.wav");
  Listen();
  struct Case {
    float x1, x2;
    int sounds;
  };
  // Centres 16 to the right of x; the sound needs -16 <= centre - cameraX <= 656.
  const Case cases[] = {{100.0f, 200.0f, 1}, {-32.0f, 900.0f, 1}, {-33.0f, 641.0f, 0}};
  for (const Case& c : cases) {
    ResetPools();
    SoundLog().clear();
    BlockRecord& a = WhiteBlock(c.x1, 100.0f);
    SetLastBlockCycle(BLOCK_CYCLE_REPEAT, 60, 30, 59, 0.0f);
    BlockRecord& b = WhiteBlock(c.x2, 100.0f);
    SetLastBlockCycle(BLOCK_CYCLE_REPEAT, 60, 30, 59, 0.0f);
    blockCycleSoundPlayed = 0;
    DrawBlock(a);
    DrawBlock(b);
    EXPECT_EQ(CountSounds("sddata\\appear.wav"), c.sounds) << c.x1 << " " << c.x2;
  }
}

TEST_F(BlockDrawingTest, VanishingBlockDropsItsRidersAndAOnceCycleFreesIt) {
  for (int mode : {BLOCK_CYCLE_REPEAT, BLOCK_CYCLE_ONCE}) {
    ResetPools();
    WhiteBlock(300.0f, 100.0f);   // slot 0, another block's rider
    BlockRecord& block = WhiteBlock(100.0f, 100.0f);
    SetLastBlockCycle(mode, 180, 120, 0, 0.0f);
    players[0].header.onBlock = 1;
    players[0].header.ridingBlock = block.slot;
    players[1].header.onBlock = 1;
    players[1].header.ridingBlock = 0;
    block.bluePressed = 1;
    for (int frame = 1; frame <= 120; ++frame) DrawFrame(block);
    EXPECT_EQ(players[0].header.onBlock, 1);
    EXPECT_EQ(block.header.state, 1);
    DrawFrame(block);
    EXPECT_EQ(players[0].header.onBlock, 0) << mode;
    EXPECT_EQ(players[1].header.onBlock, 1) << mode;
    EXPECT_EQ(block.bluePressed, 0) << mode;
    EXPECT_EQ(block.header.state, mode == BLOCK_CYCLE_ONCE ? 0 : BLOCK_HIDDEN) << mode;
  }
}

TEST_F(BlockDrawingTest, CountDownDigitAndArrowOverAWaitingBlock) {
  countSound = LoadSound("count.wav");
  Listen();
  for (int i = 0; i < 10; ++i) sheetSuujired[i] = Picture("block/d" + std::to_string(i) + ".bmp", 64, 32, CellColour(i));
  for (int i = 0; i < 16; ++i)
    sheetYajirusired[i] = Picture("block/a" + std::to_string(i) + ".bmp", 32, 32, CellColour(20 + i));
  // Overlay 31: red digit left of the block, red arrow at its centre. It
  // moves right (baseVx 1): arrow row 2.
  SpawnBlock(200.0f, 200.0f, 0, BLOCK_MOTION_WAIT_STILL, 1.0f, 0, 10.0f, 0, 0, 0, 0, 0, 0, 0, 0, 0.0f, 31, 0, 100, 0);
  BlockRecord& block = blocks[lastBlockIndex];
  // The block's centre is (216, 216): digit at x 176, arrow at x 216, both from y 200.
  auto digit = [] { return Pixel(180, 210); };
  auto arrow = [] { return Pixel(244, 210); };
  DrawFrame(block);
  EXPECT_EQ(digit(), CellColour(5));
  EXPECT_EQ(arrow(), CellColour(20 + 8));   // resting on the row's first cell

  block.redPressed = 1;
  std::vector<int> countedAt;
  for (int frame = 1; block.switchTimer < 100; ++frame) {
    frameCounter = frame;
    UpdateBlock(block);
    SoundLog().clear();
    DrawFrame(block);
    if (CountSounds("sddata\\count.wav") > 0) countedAt.push_back(block.switchTimer);
    const int n = 100 - block.switchTimer + 19;
    ASSERT_EQ(digit(), CellColour((n / 20) % 10)) << block.switchTimer;
    ASSERT_EQ(arrow(), CellColour(20 + 8 + (frame / 4) % 4)) << frame;
  }
  EXPECT_EQ(countedAt, (std::vector<int>{19, 39, 59, 79, 99}));
  EXPECT_EQ(digit(), CellColour(0));   // moving now
  EXPECT_NE(block.header.vx, 0.0f);
}

TEST_F(BlockDrawingTest, DigitOutsideItsSheetDrawsNothing) {
  for (int i = 0; i < 10; ++i) sheetSuujired[i] = Picture("block/d" + std::to_string(i) + ".bmp", 64, 32, CellColour(i));
  // A negative delay the block has not reached: the count is negative.
  SpawnBlock(200.0f, 200.0f, 0, BLOCK_MOTION_NONE, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.0f, 3, 0, -500, 0);
  DrawFrame(blocks[lastBlockIndex]);
  EXPECT_EQ(Pixel(190, 210), 0u);
}

TEST_F(BlockDrawingTest, BeltCellsTurnWithItsSpeed) {
  struct Case {
    float speed;
    int reversed;
    int age;
    int cell;
  };
  const Case cases[] = {
      {-2.0f, 0, 5, 5},   {-2.0f, 0, 6, 6},   {-1.0f, 0, 5, 2},  {2.0f, 0, 5, (1000000 - 5) % 8},
      {2.0f, 0, 6, (1000000 - 6) % 8},   {2.0f, 1, 5, 13},   {2.0f, 1, 6, 14},  {2.0f, 1, 11, 11},
      {-2.0f, 1, 5, 8 + (1000000 - 5) % 8},
      {-2.0f, 0, -3, 5},   // a count below zero stays in the sheet
  };
  for (const Case& c : cases) {
    ResetPools();
    SpawnBlock(100.0f, 100.0f, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, c.speed, 0, 0, 0, 0);
    BlockRecord& belt = blocks[lastBlockIndex];
    beltsReversed = c.reversed;
    belt.age = c.age;
    DrawFrame(belt);
    EXPECT_EQ(belt.header.animFrame, c.cell) << c.speed << " " << c.reversed << " " << c.age;
  }
}

TEST_F(BlockDrawingTest, ColourAndFlippingCells) {
  // A colour block shows its colour's cell while its switch is on, the
  // switched-off look 4 cells on while it is off.
  SpawnBlock(100.0f, 100.0f, 20, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.0f, 0, 2, 0, 0);
  BlockRecord& colour = blocks[lastBlockIndex];
  DrawFrame(colour);
  EXPECT_EQ(colour.header.animFrame, 6);
  switchStates[2] = 1;
  DrawFrame(colour);
  EXPECT_EQ(colour.header.animFrame, 2);

  // A flipping platform steps through its group on even frames while
  // stepped on, and rests on the group's first cell otherwise.
  SpawnBlock(300.0f, 100.0f, 19, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.0f, 0, 5, 0, 0);
  BlockRecord& flip = blocks[lastBlockIndex];
  DrawFrame(flip);
  EXPECT_EQ(flip.header.animFrame, 4);
  flip.redPressed = 1;
  std::vector<int> cells;
  for (int frame = 0; frame < 10; ++frame) {
    frameCounter = frame;
    DrawFrame(flip);
    cells.push_back(flip.header.animFrame);
  }
  EXPECT_EQ(cells, (std::vector<int>{5, 5, 6, 6, 7, 7, 4, 4, 5, 5}));
}

TEST_F(BlockDrawingTest, CrusherHangsOnItsShaftAndLaunchersAreNotDrawn) {
  sheetBlockhk[0] = Picture("block/shaft.bmp", 16, 480, CellColour(3));
  cameraX = 50.0f;
  BlockRecord& crusher = WhiteBlock(300.0f, 500.0f, BLOCK_MOTION_CRUSHER);   // centre (316, 516)
  DrawFrame(crusher);
  // The shaft's top-left is (316 - 50 - 8, 516 - 496) = (258, 20).
  EXPECT_EQ(Pixel(258, 20), CellColour(3));
  EXPECT_EQ(Pixel(273, 479), CellColour(3));
  EXPECT_EQ(Pixel(257, 20), 0u);
  EXPECT_EQ(Pixel(258, 19), 0u);

  BlockRecord& launcher = WhiteBlock(100.0f, 100.0f, BLOCK_MOTION_LAUNCH_LONG);
  DrawFrame(launcher);
  EXPECT_TRUE(LitPixels().empty());
}

}  // namespace
