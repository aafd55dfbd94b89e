// The HUD: where it sits, the member panels and the boss gauge.
#include "app/hud.h"

#include <set>

#include "app/screens_fixture.h"
#include "enemy/enemies.h"
#include "platform/backend.h"

namespace {

using screenstest::ScreensFixture;

// These are the solid colours SetUp paints into the two cap pictures and the area plate, so
// reading one pixel tells which picture was drawn there.
constexpr uint32_t LEFT_CAP = 0x00C00000;
constexpr uint32_t RIGHT_CAP = 0x0000C000;
constexpr uint32_t PLATE = 0x000000C0;

// SetUp swaps the cap and plate sheets for solid pictures, clears every enemy and all the boss
// gauge state, and puts every player at y 300. HudTopFor(300) is 1, so the HUD starts at its
// normal place. TearDown clears the handles and the boss state again before the base fixture tears
// down.
class HudTest : public ScreensFixture {
 protected:
  void SetUp() override {
    ScreensFixture::SetUp();
    sheetLifec[0] = SolidPicture("effect/capl.bmp", 8, 16, LEFT_CAP);
    sheetLifec[1] = SolidPicture("effect/capr.bmp", 8, 16, RIGHT_CAP);
    sheetStagem[0] = SolidPicture("effect/stagem.bmp", 64, 32, PLATE);
    bossupSound = LoadSoundMem("sddata\\beep.wav", 3, -1);
    for (EnemyRecord& e : enemies) e = EnemyRecord{};
    bossRoom = 0;
    bossGaugeIntroFrames = 0;
    bossGaugeHp = bossGaugeMaxHp = 0;
    frameCounter = 100;
    for (PlayerRecord& p : players) p.header.y = 300.0f;
  }
  void TearDown() override {
    sheetLifec[0] = sheetLifec[1] = sheetStagem[0] = 0;
    bossupSound = 0;
    bossRoom = 0;
    for (EnemyRecord& e : enemies) e = EnemyRecord{};
    ScreensFixture::TearDown();
  }
  // The gauge reads the boss from enemy slot 1, and each call restarts the intro count at 0.
  void StartBossRoom(int bossHp) {
    bossRoom = 1;
    bossGaugeIntroFrames = 0;
    enemies[1].hp = bossHp;
  }
  // Runs the HUD until the gauge's intro is over.
  static void RunIntro() {
    while (bossGaugeIntroFrames < BOSS_GAUGE_FIGHT_FRAME) DrawHud();
  }
};

// From 80 down, the HUD top becomes y truncated toward zero, minus 79. For example 40.2 gives 40 -
// 79 = -39, and -10.5 gives -10 - 79 = -89. Any y of 80 or more gives 1.
TEST_F(HudTest, TheHudSlidesUpAsTheFollowedPlayerNearsTheTop) {
  struct Case {
    float y;
    int top;
  };
  const Case cases[] = {{79.5f, 0}, {80.0f, 1}, {300.0f, 1}, {-10.5f, -89}, {0.0f, -79}, {79.0f, 0}};
  for (const Case& c : cases) EXPECT_EQ(HudTopFor(c.y), c.top) << c.y;

  // Two players: the one higher on the screen decides.
  playMode = PLAY_MODE_BOTH;
  players[0].header.y = 300.0f;
  players[1].header.y = 40.2f;
  DrawHud();
  EXPECT_EQ(hudTop, -39);
  // In second-player mode only player 1 counts. Player 0 at y 10 would give -69, but player 1 at y
  // 500 gives 1.
  playMode = PLAY_MODE_SECOND;
  players[1].header.y = 500.0f;
  players[0].header.y = 10.0f;
  DrawHud();
  EXPECT_EQ(hudTop, 1);
}

TEST_F(HudTest, AnEmptyBarKeepsItsLengthAndItsCaps) {
  roster[0].maxHp = 120;
  roster[0].hp = 0;
  roster[1].maxHp = 120;
  roster[1].hp = 0;
  playMode = PLAY_MODE_BOTH;
  FillScreen(0);
  DrawHud();
  // Left panel: the right cap at 62 + 120; right panel: the left cap at
  // 578 - 120 - 8.
  EXPECT_EQ(Pixel(185, 1), RIGHT_CAP);
  // Pixel 181 is the last of the left bar's 120 pixels (62 to 181), and it shows the empty-bar
  // colour.
  EXPECT_EQ(Pixel(181, 1), GetColor(3, 3, 3));
  EXPECT_EQ(Pixel(62, 1), GetColor(3, 3, 3));   // hp 0: the empty bar only
  // The left cap of the right panel covers 450 to 457, so 453 lies inside it and 458 is the first
  // pixel of that bar.
  EXPECT_EQ(Pixel(453, 1), LEFT_CAP);
  EXPECT_EQ(Pixel(458, 1), GetColor(3, 3, 3));
  // Both players: no area plate.
  EXPECT_NE(Pixel(380, 0), PLATE);

  playMode = PLAY_MODE_FIRST;
  // At hp 60 of 120, half the 120-pixel bar is filled: 62 through 121 are red and 122 is the first
  // empty pixel.
  roster[0].hp = 60;
  FillScreen(0);
  DrawHud();
  EXPECT_EQ(Pixel(380, 0), PLATE);
  EXPECT_EQ(Pixel(62 + 59, 1), GetColor(131, 3, 17));
  EXPECT_EQ(Pixel(62 + 60, 1), GetColor(3, 3, 3));
  // With only the second player, the area plate moves to the left edge and the right panel keeps
  // its cap.
  playMode = PLAY_MODE_SECOND;
  FillScreen(0);
  DrawHud();
  EXPECT_EQ(Pixel(5, 0), PLATE);
  EXPECT_EQ(Pixel(453, 1), LEFT_CAP);
}

// In the ending, pixel 380 stays black because no panel or plate is drawn, but the gauge intro
// still advances one frame per draw.
TEST_F(HudTest, TheEndingHidesThePanelsButNotTheBossGauge) {
  endingMode = 1;
  StartBossRoom(4500);
  FillScreen(0);
  DrawHud();
  EXPECT_EQ(Pixel(380, 0), 0u);
  EXPECT_EQ(bossGaugeIntroFrames, 1);
  endingMode = 0;
}

// The gauge shows hp divided by 20 (4500 gives 225). It holds that value until frame 58, drops to
// 0 until 74, then rises as (t - 74) * 225 / 64 and reaches 225 at t = 138. The sound is stopped
// before each draw, so Heard reports only a play started in that frame.
TEST_F(HudTest, TheBossGaugeFillsOverItsIntroAndFollowsTheBoss) {
  StartBossRoom(4500);
  std::set<int> fillSounds;
  while (bossGaugeIntroFrames < BOSS_GAUGE_FIGHT_FRAME) {
    StopSoundMem(bossupSound);
    DrawHud();
    const int t = bossGaugeIntroFrames;
    if (Heard(bossupSound)) fillSounds.insert(t);
    if (t < 74) {
      EXPECT_EQ(bossGaugeHp, t < 58 ? 225 : 0) << t;   // the boss's own, then the fill from 0
    } else {
      EXPECT_EQ(bossGaugeHp, (t - 74) * 225 / 64) << t;
    }
  }
  EXPECT_EQ(bossGaugeMaxHp, 225);
  std::set<int> expected;
  // The fill sound plays every fourth frame from 60 through 136, which is 20 plays.
  for (int t = 60; t <= 136; t += 4) expected.insert(t);
  EXPECT_EQ(fillSounds, expected);

  // The fight: the bar follows the boss; the intro counter stops at 139.
  enemies[1].hp = 3000;
  DrawHud();
  DrawHud();
  EXPECT_EQ(bossGaugeIntroFrames, 139);
  EXPECT_EQ(bossGaugeHp, 150);
  EXPECT_EQ(bossGaugeMaxHp, 225);
}

// 1500 hp is gauge 75, exactly a third of 225, and is drawn steady green. 1499 truncates to 74 and
// flickers. At frameCounter 1001, for example, red is 7998999 * 32 % 256 = 224 and green is 1001 *
// 32 % 256 = 32, so the pixel is GetColor(224, 32, 3).
TEST_F(HudTest, TheLastThirdFlickers) {
  StartBossRoom(4500);
  RunIntro();
  const uint32_t green = GetColor(3, 111, 17);
  enemies[1].hp = 75 * 20;
  FillScreen(0);
  DrawHud();
  EXPECT_EQ(Pixel(101, 450), green);
  enemies[1].hp = 74 * 20 + 19;
  for (int f = 0; f < 8; ++f) {
    frameCounter = 1000 + f;
    FillScreen(0);
    DrawHud();
    const uint32_t expected = GetColor((8000000 - frameCounter) * 32 % 256, frameCounter * 32 % 256, 3);
    EXPECT_EQ(Pixel(101, 450), expected);
  }
}

// A short wave file is written so the music handle loads and is audible before the boss drops
// below 20 hp.
TEST_F(HudTest, BelowTwentyHitPointsTheGaugeEmptiesAndTheMusicStops) {
  testsupport::WriteHostFile(root_ + "/sddata/bgm01.wav", screenstest::ShortWav());
  bgmHandle = LoadSoundMem("sddata\\bgm01.wav", 3, -1);
  PlaySoundMem(bgmHandle, DX_PLAYTYPE_LOOP, 1);
  StartBossRoom(4500);
  RunIntro();
  enemies[1].hp = 19;
  // Under 20 hp the draw empties the gauge, sets the boss's hp to 0, leaves the boss room and
  // stops the music. After that the intro counter no longer moves.
  DrawHud();
  EXPECT_EQ(bossGaugeHp, 0);
  EXPECT_EQ(enemies[1].hp, 0);
  EXPECT_EQ(bossRoom, 0);
  EXPECT_FALSE(Heard(bgmHandle));
  const int intro = bossGaugeIntroFrames;
  DrawHud();   // no gauge any more
  EXPECT_EQ(bossGaugeIntroFrames, intro);
}

// A practice started before the room placed its boss finds slot 1 empty.
TEST_F(HudTest, ABossRoomWithoutABossEmptiesAtOnce) {
  // With hp 0 in slot 1, the first draw leaves the boss room and the gauge maximum is never set.
  StartBossRoom(0);
  DrawHud();
  EXPECT_EQ(bossRoom, 0);
  EXPECT_EQ(bossGaugeMaxHp, 0);
}

}  // namespace
