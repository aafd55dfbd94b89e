/*
 * Checks how enemies are drawn and how their frames are picked: fades, the hit flash and its stage
 * colours, the knock-back tint, animation counters, fairy and boss frames, facing, large-sprite
 * placement, entrance sounds and the debug body box. The fixture fills the sprite sheets with
 * uniformly grey pictures, so one pixel's red byte shows the alpha or blend that was drawn.
 * DrawEnemy draws one frame and also steps the fade, flash and knock-back timers, so calling it
 * repeatedly advances one frame per call. The frame tests call DrawEnemyFrame and read the
 * animFrame, facing and speeds it sets.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "enemy_fixture.h"
#include "world/resources.h"

namespace {

using enemytest::EnemyFixture;
using rendertest::Rgb;

// One uniform colour, so every pixel of a drawn cell reads the same and its red byte of 100 scales
// with the alpha it was drawn at.
constexpr uint32_t GREY = Rgb(100, 100, 100);

class EnemyDrawingTest : public EnemyFixture {
 protected:
  // Loads a 64 px and a 128 px grey picture and points sheet cells at their handles: the first
  // ribbon sheet gets the small one, and the Ulvan, Kesabo and Dopal sheets get the large one.
  void SetUp() override {
    EnemyFixture::SetUp();
    small_ = LoadPicture("small.bmp", 64, 64, std::vector<uint32_t>(64 * 64, GREY));
    large_ = LoadPicture("large.bmp", 128, 128, std::vector<uint32_t>(128 * 128, GREY));
    for (int& cell : sheetRibbonyouseim[0]) cell = small_;
    for (int& cell : sheetUlvan) cell = large_;
    for (int& cell : sheetKesabo) cell = large_;
    for (int& cell : sheetDopal) cell = large_;
  }

  // A ribbon fairy standing at the view's centre.
  EnemyRecord& Fairy() {
    // The spawn at 600 lets it settle on the floor. Moving x to 320 afterwards puts its centre at
    // screen x 320 while cameraX is 0.
    EnemyRecord& e = SpawnStanding({.x = 600.0f, .kind = 4});
    e.header.x = 320.0f;
    return e;
  }

  static uint32_t Centre(const EnemyRecord& e) {
    // World x becomes screen x by subtracting cameraX; y is used as it stands.
    return Pixel(static_cast<int>(e.header.x - cameraX), static_cast<int>(e.header.y));
  }
  // The centre's red level after one frame's drawing on black.
  static int Drawn(EnemyRecord& e) {
    Fill(0);
    DrawEnemy(e);
    // The shift keeps the red byte. Over black with GREY's red of 100, alpha a reads (100·a + 127)
    // / 255; for example alpha 239 gives 94.
    return static_cast<int>(Centre(e) >> 16);
  }

  int small_ = -1;
  int large_ = -1;
};

TEST_F(EnemyDrawingTest, VanishingFadesOutOver16Frames) {
  EnemyRecord& e = Fairy();
  e.header.state = ENEMY_STATE_VANISHED;
  std::vector<int> levels;
  // Seventeen draws cover fifteen fading alphas (239 down to 15 in steps of 16) and then two
  // frames that show nothing.
  for (int frame = 0; frame < 17; ++frame) levels.push_back(Drawn(e));
  std::vector<int> expected;
  // Alpha 239, 223, ... 15 of the grey 100, then nothing.
  for (int alpha = 239; alpha >= 15; alpha -= 16) expected.push_back((100 * alpha + 127) / 255);
  expected.push_back(0);
  expected.push_back(0);
  EXPECT_EQ(levels, expected);
  // The fade timer stops at 16 once the fade is over and does not run on.
  EXPECT_EQ(e.fadeTimer, 16);
}

// fadeTimer 16 on a spawn fades it in over 16 frames, at alpha 15, 31, ... up to 255. The pending
// hitFlash of 2 waits until the fade is done: it stays at 2, then the next draw flashes and lowers
// it to 1.
TEST_F(EnemyDrawingTest, MidEntranceSpawnFadesInBeforeItsFlash) {
  EnemyRecord& e = Fairy();
  e.fadeTimer = 16;
  e.hitFlash = 2;
  std::vector<int> levels;
  for (int frame = 0; frame < 16; ++frame) levels.push_back(Drawn(e));
  std::vector<int> expected;
  for (int alpha = 15; alpha <= 255; alpha += 16) expected.push_back((100 * alpha + 127) / 255);
  EXPECT_EQ(levels, expected);
  EXPECT_EQ(e.hitFlash, 2);
  EXPECT_EQ(Drawn(e), 200);   // now the additive flash doubles it
  EXPECT_EQ(e.hitFlash, 1);
}

TEST_F(EnemyDrawingTest, HitFlashIsBlueLitInTheBlueRooms) {
  const struct {
    int stage;
    uint32_t flashed;
  } cases[] = {{165, Rgb(130, 144, 200)}, {160, Rgb(130, 144, 200)}, {168, Rgb(130, 144, 200)},
               {170, Rgb(200, 200, 200)}, {159, Rgb(200, 200, 200)}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stage);
    currentStage = c.stage;
    EnemyRecord& e = Fairy();
    e.hitFlash = 2;
    // A hitFlash of 2 gives two flashed frames and then plain grey, and leaves hitFlash at 0.
    for (uint32_t want : {c.flashed, c.flashed, GREY}) {
      Fill(0);
      DrawEnemy(e);
      EXPECT_EQ(Centre(e), want);
    }
    EXPECT_EQ(e.hitFlash, 0);
    // The brightness is back for what is drawn next.
    DrawBox(0, 0, 4, 4, GetColor(255, 255, 255), 1);
    EXPECT_EQ(Pixel(1, 1), Rgb(255, 255, 255));
  }
}

TEST_F(EnemyDrawingTest, KnockBackTintIsSubtracted) {
  const uint32_t white[3] = {255, 255, 255};
  const struct {
    int timer, stunned;
    uint32_t bright[3];
    int strength;
  } cases[] = {
      {21, 0, {0, 255, 255}, 201},    // (21 / 10) x 96
      {13, 1, {255, 77, 77}, 249},    // (13 + 13) / 10 x 96
      {16, 0, {0, 255, 255}, 0},      // 16 mod 8 = 0
      {2, 0, {0, 255, 255}, 12},      // 0.2 x 64
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.timer << " stunned " << c.stunned);
    EnemyRecord& e = Fairy();
    e.knockBackTimer = c.timer;
    e.stunned = c.stunned;
    Fill(0);
    DrawEnemy(e);
    // The expected pixel is built in two steps. First the normal pass is drawn at full alpha with
    // white brightness. The tint pass is then blended over it, using the case's strength as alpha
    // and its per-channel brightness: red is zeroed when the enemy is not stunned, and green and
    // blue are dimmed to 77 when it is stunned.
    const uint32_t normal = rendertest::BlendByTheRule(0xFF000000u | GREY, 0, true, 0, 255, white);
    const uint32_t tinted = rendertest::BlendByTheRule(0xFF000000u | GREY, normal, true, 3,
                                                       static_cast<uint32_t>(c.strength), c.bright);
    EXPECT_EQ(Centre(e), tinted);
    // Each draw counts the knock-back timer down by one.
    EXPECT_EQ(e.knockBackTimer, c.timer - 1);
  }
}

TEST_F(EnemyDrawingTest, AnimationCountersDuringKnockBack) {
  // A boss's counter runs on (once per pass: normal and tint); the others stop.
  const struct {
    int kind;
    int advance;
  } cases[] = {{29, 2}, {4, 0}, {1, 0}, {8, 0}, {23, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    EnemyRecord& e = SpawnStanding({.x = 600.0f, .kind = c.kind, .animDivisor = 1});
    e.knockBackTimer = 5;
    e.animCounter = 10;
    DrawEnemy(e);
    EXPECT_EQ(e.animCounter, 10 + c.advance);
    e.knockBackTimer = 0;
    DrawEnemy(e);
    EXPECT_EQ(e.animCounter, 10 + c.advance + 1);
  }
}

TEST_F(EnemyDrawingTest, FairyFrames) {
  const struct {
    const char* name;
    float vx;
    int8_t hold;
    bool airborne, solid;
    int pose, stunnedTimer;
    std::vector<int> frames;
  } cases[] = {
      {"running", 3.0f, HOLD_MODE_FREE, false, true, 0, 0, {21, 22, 23, 24, 25, 26, 27, 20}},
      {"held", 3.0f, HOLD_MODE_TURN_X, false, true, 0, 0, {2, 3, 4, 5, 6, 7, 8, 1}},
      {"slow", 2.0f, HOLD_MODE_FREE, false, true, 0, 0, {2, 3}},
      {"dashing", -4.0f, HOLD_MODE_FREE, false, true, 0, 0, {14, 14}},
      {"standing", 0.0f, HOLD_MODE_FREE, false, true, 0, 0, {0, 0}},
      {"standing, posed", 0.0f, HOLD_MODE_FREE, false, true, 5, 0, {15}},
      {"jumping", 3.0f, HOLD_MODE_FREE, true, true, 0, 0, {13}},
      {"jumping, posed", 3.0f, HOLD_MODE_FREE, true, true, 5, 0, {16}},
      {"flying", 3.0f, HOLD_MODE_FREE, false, false, 0, 0, {17, 18, 18, 17, 17}},
      {"stunned", 3.0f, HOLD_MODE_FREE, false, false, 5, 4, {9, 9}},
  };
  // animCounter is reset to 0 and animDivisor set to 1, so each DrawEnemyFrame call advances one
  // step. For example, the running case walks 21 through 27 and then wraps to 20.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EnemyRecord& e = Fairy();
    e.animCounter = 0;
    e.header.animDivisor = 1;
    e.header.vx = c.vx;
    e.holdMode = c.hold;
    e.header.airborne = c.airborne ? 1 : 0;
    e.solid = c.solid ? 1 : 0;
    e.attackPoseTimer = c.pose;
    e.knockBackTimer = c.stunnedTimer;
    e.stunned = c.stunnedTimer != 0 ? 1 : 0;
    std::vector<int> frames;
    for (size_t i = 0; i < c.frames.size(); ++i) {
      DrawEnemyFrame(e);
      frames.push_back(e.header.animFrame);
    }
    EXPECT_EQ(frames, c.frames);
  }
}

TEST_F(EnemyDrawingTest, FacingFollowsMotionOrTheTarget) {
  EnemyRecord& e = Fairy();
  PlacePlayer(0, 100.0f, 293.0f);   // left
  const struct {
    float vx;
    int knockBack, before, after;
  } cases[] = {{2.0f, 0, 0, 1}, {-2.0f, 0, 1, 0}, {0.0f, 0, 1, 0}, {0.0f, 5, 1, 1}, {-2.0f, 5, 1, 1}};
  for (const auto& c : cases) {
    e.header.vx = c.vx;
    e.knockBackTimer = c.knockBack;
    e.header.facing = c.before;
    DrawEnemyFrame(e);
    EXPECT_EQ(e.header.facing, c.after) << c.vx << " " << c.knockBack;
  }
  PlacePlayer(0, 900.0f, 293.0f);   // right
  e.header.vx = 0.0f;
  e.knockBackTimer = 0;
  DrawEnemyFrame(e);
  EXPECT_EQ(e.header.facing, 1);
  // Ice blocks do not turn.
  EnemyRecord& ice = SpawnStanding({.x = 600.0f, .kind = 39});
  ice.header.facing = 0;
  DrawEnemyFrame(ice);
  EXPECT_EQ(ice.header.facing, 0);
}

TEST_F(EnemyDrawingTest, LargeSpritesStandFourPixelsHigh) {
  EnemyRecord& e = SpawnStanding({.x = 600.0f, .kind = 8});
  // The cell is centred on x, 320 − 64 = 256. Its bottom row is 299, so it ends at y + 60.
  e.header.x = 320.0f;
  e.header.y = 240.0f;
  // With vx 0 the enemy faces the player, so putting the player to the right fixes the sprite's
  // facing for the pixel checks.
  PlacePlayer(0, 900.0f, 240.0f);
  Fill(0);
  DrawEnemy(e);
  // The 128-px cell spans 256..383 across and 172..299 down.
  EXPECT_EQ(Pixel(256, 172), GREY);
  EXPECT_EQ(Pixel(383, 299), GREY);
  EXPECT_EQ(Pixel(383, 300), 0u);
  EXPECT_EQ(Pixel(255, 200), 0u);
}

TEST_F(EnemyDrawingTest, KesaboEntranceSoundsPlayOncePerPass) {
  attackSounds[3] = LoadSound("attack1.wav");
  attackSounds[4] = LoadSound("attack2.wav");
  attackSounds[8] = LoadSound("attack3.wav");
  shotSounds[25] = LoadSound("shot10.wav");
  EnemyRecord& e = SpawnStanding({.x = 600.0f, .kind = 30, .aiClass = 1});
  Listen();
  for (int age = 1; age <= 45; ++age) {
    e.age = age;
    // Setting hitFlash here adds a second drawing pass at age 21. The expected log counts a sound
    // for each pass, so the sound due at that age appears twice.
    if (age == 21) e.hitFlash = 1;   // a second pass on that frame
    DrawEnemy(e);
  }
  const std::vector<std::string> expected = {
      "play sddata\\attack1.wav", "play sddata\\attack1.wav", "play sddata\\attack1.wav",
      "play sddata\\attack1.wav", "play sddata\\attack3.wav", "play sddata\\attack1.wav",
      "play sddata\\shot10.wav",  "play sddata\\attack3.wav", "play sddata\\attack2.wav"};
  EXPECT_EQ(soundLog(), expected);
}

TEST_F(EnemyDrawingTest, BossEntranceFrames) {
  const struct {
    int kind, variantFlag;
    std::vector<std::pair<int, int>> frames;   // (age, frame)
  } cases[] = {
      {29, 0, {{0, 0}, {15, 0}, {16, 9}, {18, 10}, {20, 11}, {22, 12}, {24, 12}, {26, 9}, {34, 12}, {36, 6},
               {39, 6}, {40, 15}, {147, 15}, {148, 0}}},
      {30, 0, {{16, 1}, {24, 5}, {26, 9}, {36, 6}, {40, 15}}},
      {31, 0, {{34, 12}, {36, 15}, {47, 15}, {48, 17}, {147, 17}}},
      {213, 0, {{34, 12}, {36, 0}}},
      {213, 1, {{0, 13}, {39, 13}, {40, 15}}},
      {35, 0, {{36, 13}, {40, 13}}},
  };
  // Each case lists (age, frame) pairs. For example, kind 29 holds 0 through age 15, shows 9 to 12
  // from age 16, holds 15 from age 40 to 147, and is back to 0 at age 148.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    // The flag is global and read by the frame choice, so it is set before each case's spawn. With
    // 1, kind 213 shows 13 from age 0.
    bossVariantFlag = c.variantFlag;
    EnemyRecord& e = SpawnStanding({.x = 600.0f, .kind = c.kind, .aiClass = 1});
    for (const auto& [age, frame] : c.frames) {
      e.age = age;
      DrawEnemyFrame(e);
      EXPECT_EQ(e.header.animFrame, frame) << "age " << age;
    }
  }
}

TEST_F(EnemyDrawingTest, LastBossDropsIntoStage2001) {
  currentStage = 2001;
  EnemyRecord& e = SpawnStanding({.x = 600.0f, .kind = 223, .aiClass = 1});
  e.age = 20;
  // In stage 2001, kind 223 at age 20 while airborne gets the airborne frame 13, and ySpeed and vy
  // are both set to 14. After landing it shows 14.
  MakeEnemyJump(e, -1.0f);
  e.header.animFrame = 3;
  DrawEnemyFrame(e);
  EXPECT_EQ(e.header.animFrame, 13);   // the entrance sets none: the airborne frame
  EXPECT_EQ(e.ySpeed, 14.0f);
  EXPECT_EQ(e.header.vy, 14.0f);
  e.header.airborne = 0;
  DrawEnemyFrame(e);
  EXPECT_EQ(e.header.animFrame, 14);
}

TEST_F(EnemyDrawingTest, BossFramesByTimeline) {
  const struct {
    const char* name;
    int kind, phase;
    float vx;
    bool airborne;
    int pose, before, frame;
  } cases[] = {
      {"prisk in a strike window", 35, 45, 2.0f, false, 0, 3, 12},
      {"prisk at a window's start", 35, 90, 2.0f, false, 0, 3, 9},
      {"prisk between windows", 35, 70, 2.0f, false, 0, 3, 3},
      {"prisk late in its timeline", 35, 450, 2.0f, false, 0, 3, 2},
      {"vosta's stance", 217, 47, 0.0f, false, 0, 3, 10},
      {"vosta standing elsewhere", 217, 100, 0.0f, false, 0, 3, 0},
      {"posed on the ground", 29, 0, 0.0f, false, 5, 3, 15},
      {"prisk posed in the air", 35, 0, 0.0f, true, 16, 3, 8},
      {"prisk posed in the air, later", 35, 0, 0.0f, true, 2, 3, 12},
      {"posed in the air", 29, 0, 0.0f, true, 5, 3, 16},
      {"dorvan's dive", 31, 350, 0.0f, true, 0, 3, 12},
      {"fask's spin", 34, 1050, 0.0f, true, 0, 3, 17},
      {"harveo", 36, 2400, 0.0f, true, 0, 3, 13},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // animDivisor 100 with animCounter 1 keeps the counter from stepping a frame, so the result
    // comes only from patternPhase, the pose, vx and airborne. For example, kind 35 shows 12 at
    // phase 45, 9 at phase 90, keeps its earlier 3 at phase 70, and shows 2 at phase 450.
    EnemyRecord& e = SpawnStanding({.x = 600.0f, .kind = c.kind, .animDivisor = 100, .aiClass = 1});
    e.age = 201;   // past the entrance, no step
    e.animCounter = 1;
    e.patternPhase = c.phase;
    e.header.vx = c.vx;
    e.header.airborne = c.airborne ? 1 : 0;
    e.attackPoseTimer = c.pose;
    e.header.animFrame = c.before;
    DrawEnemyFrame(e);
    EXPECT_EQ(e.header.animFrame, c.frame);
  }
}

TEST_F(EnemyDrawingTest, FallenLastBossTurnsThePlayers) {
  currentStage = 2001;
  EnemyRecord& e = SpawnStanding({.x = 600.0f, .kind = 223, .aiClass = AI_CLASS_DEFEATED_BODY});
  PlacePlayer(0, 500.0f, 293.0f);
  PlacePlayer(1, 800.0f, 293.0f);
  e.forcedFrame = 14;
  // With forcedFrame 14 the body shows 14 until age 69, 18 for ages 70 to 79, 17 for ages 80 to
  // 89, and 18 again at 90.
  for (const auto& [age, frame] : {std::pair{60, 14}, {69, 14}, {70, 18}, {79, 18}, {80, 17}, {89, 17}, {90, 18}}) {
    e.age = age;
    DrawEnemyFrame(e);
    EXPECT_EQ(e.header.animFrame, frame) << age;
  }
  // Both players are turned toward the body at x 600: player 0 at 500 faces 1, and player 1 at 800
  // faces 0.
  EXPECT_EQ(players[0].header.facing, 1);
  EXPECT_EQ(players[1].header.facing, 0);
}

TEST_F(EnemyDrawingTest, DebugBoxOnlyWithTheOverlay) {
  EnemyRecord& e = Fairy();
  Fill(0);
  DrawDebugBodyBox(e.header);
  EXPECT_TRUE(LitPixels().empty());
  debugOverlay = 1;
  DrawDebugBodyBox(e.header);
  debugOverlay = 0;
  // The box is white blended at alpha 177 over black, so each channel reads (255·177 + 127) / 255
  // = 177.
  const uint32_t veil = (255 * 177 + 127) / 255;
  EXPECT_EQ(Pixel(320, static_cast<int>(e.header.y)), Rgb(veil, veil, veil));
  // A filled 22 by 52 box lights exactly 1144 pixels.
  EXPECT_EQ(LitPixels().size(), 22u * 52u);
}

}  // namespace
