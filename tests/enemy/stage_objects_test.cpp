/*
 * Tests the stage-object routines: object creation, update and draw, emitters, doors and ring
 * switches. The fixture clears the object pool, the shot pool, the switch states, the belt
 * direction and the frame counter before each test, and clears the pools and returns the screen to
 * play afterwards. Helpers create an object at the pool cursor, run one update-then-draw frame, or
 * place a live 8 by 8 shot. A derived fixture builds doors with a fixed destination. Most tests
 * step an object frame by frame and compare its state or the game globals against traced values.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <vector>

#include "common/frame.h"
#include "common/screen.h"
#include "enemy/enemy_fixture.h"
#include "enemy/stage_objects.h"
#include "save/areas.h"
#include "world/blocks.h"
#include "world/door_table.h"
#include "world/resources.h"
#include "world/shot_record.h"
#include "world/stage_object_record.h"

namespace {

using enemytest::EnemyFixture;

// Every test starts from empty object and shot pools with the cursor at 0, so the first object
// made lands in stageObjects[0].
class StageObjects : public EnemyFixture {
 protected:
  // The base setup runs first. LinkObjectPools is called only after both pools are cleared.
  void SetUp() override {
    EnemyFixture::SetUp();
    for (StageObjectRecord& o : stageObjects) o.header.state = 0;
    for (ShotRecord& s : shots) s = ShotRecord{};
    LinkObjectPools();
    stageObjectCursor = 0;
    for (int& s : switchStates) s = 0;
    beltsReversed = 0;
    frameCounter = 0;
  }
  // Door tests switch the screen to the area card and set its timer, so the screen is put back to
  // play here before the base teardown runs.
  void TearDown() override {
    for (StageObjectRecord& o : stageObjects) o.header.state = 0;
    for (ShotRecord& s : shots) s.header.state = 0;
    screenState = SCREEN_PLAY;
    screenTimer = 0;
    EnemyFixture::TearDown();
  }

  // InitStageObject on the record at the cursor with the values a room
  // passes for its kind; returns the record.
  static StageObjectRecord& Make(int kind, float x, float y, float speed = 0.0f, float angle = 0.0f,
                                 int motionMode = 0, int accelTime = 10000000, int mapRule = 0) {
    // The slot at the cursor is used without checking whether it is free. InitStageObject moves
    // the cursor, and the emitter test relies on that to detect a spawn.
    StageObjectRecord& o = stageObjects[stageObjectCursor];
    // The seven zero arguments between angle and accelTime are never set by any test here.
    InitStageObject(o, motionMode, mapRule, x, y, speed, angle, 0, 0, 0, 0, 0, 0, 0, accelTime, kind);
    return o;
  }
  // One test frame: the update runs before the draw, so the draw sees this frame's age and state.
  // Tests count frames by calls to this helper.
  static void Frame(StageObjectRecord& o) {
    UpdateStageObject(o);
    DrawStageObject(o);
  }
  // A kind-0 shot is the kind that doors and ring switches react to; ShotsOfOtherKindsPassThrough
  // shows that kind 2 passes through a door.
  static ShotRecord& ShotAt(int slot, float x, float y, int kind = 0) {
    ShotRecord& s = shots[slot];
    s.header.state = 1;
    s.header.x = x;
    s.header.y = y;
    s.header.hitW = 8.0f;
    s.header.hitH = 8.0f;
    s.kind = static_cast<int8_t>(kind);
    return s;
  }
};

// Angles below 1000000 are kept as given. From 1000000 up, the angle is PseudoRandomDirection of
// frameCounter: frame 1 gives 23/17.7 and frame 0 gives 0.
TEST_F(StageObjects, AnAngleOfAMillionOrMoreIsPseudoRandom) {
  for (auto [frame, angle, expected] : {std::tuple{1, 1000000.0f, 23.0f / 17.7f}, std::tuple{0, 2e6f, 0.0f},
                                        std::tuple{1, 999999.0f, 999999.0f}}) {
    frameCounter = frame;
    const StageObjectRecord& o = Make(10000, 0, 0, 0.0f, angle);
    EXPECT_FLOAT_EQ(o.angleDeg, expected);
  }
  float largest = 0.0f;
  // Across frames 0 to 4319, the largest direction is the one at frame 4319, which is 4319/17.7,
  // about 244.0.
  for (int f = 0; f < 4320; ++f) largest = std::max(largest, PseudoRandomDirection(f));
  EXPECT_FLOAT_EQ(largest, 4319.0f / 17.7f);
  EXPECT_GE(PseudoRandomDirection(2147483647), -244.1f);   // no overflow at the counter's end
}

// Only angles exactly equal to 0 or 180 get the 100 by 24 box. 360 and -180 point the same way but
// get 18 by 110, so the test is on the raw value, not on a wrapped angle.
TEST_F(StageObjects, FlamesLieFlatOnlyAtExactlyZeroAnd180Degrees) {
  for (auto [angle, w, h] : {std::tuple{0.0f, 100.0f, 24.0f}, std::tuple{180.0f, 100.0f, 24.0f},
                             std::tuple{360.0f, 18.0f, 110.0f}, std::tuple{-180.0f, 18.0f, 110.0f}}) {
    const StageObjectRecord& o = Make(31000, 0, 0, 0.0f, angle);
    EXPECT_EQ(o.header.hitW, w) << angle;
    EXPECT_EQ(o.header.hitH, h) << angle;
  }
}

// The switch index is the kind's last digit. An odd accelTime starts the switch at 1 and an even
// one at 0, so 10000001 gives 1 and 10000000 gives 0.
TEST_F(StageObjects, ToggleSwitchesStartByTheParityOfAccelTime) {
  Make(34601, 0, 0, 0, 0, 0, 10000001);
  EXPECT_EQ(switchStates[1], 1);
  Make(34602, 0, 0, 0, 0, 0, 10000000);
  EXPECT_EQ(switchStates[2], 0);
  switchStates[3] = 7;
  Make(34613, 0, 0, 0, 0, 0, 10000001);   // a stepping switch writes nothing
  EXPECT_EQ(switchStates[3], 7);
}

// With no free slot, creation overwrites the record the cursor names, and the cursor stays at 40.
TEST_F(StageObjects, AFullPoolOverwritesTheObjectAtTheCursor) {
  for (StageObjectRecord& o : stageObjects) o.header.state = 1;
  stageObjectCursor = 40;
  Make(10000, 5, 5);
  EXPECT_EQ(stageObjects[40].stageObjectKind, 10000);
  EXPECT_EQ(stageObjectCursor, 40);
}

// An emitter's firing is detected as a move of the pool cursor, and the emitter's age is recorded
// at each move.
TEST_F(StageObjects, EmittersFireOnTheirPeriodBurstAndSpacing) {
  struct Case {
    int period, burst, spacing, delay;
    std::vector<int> ages;
  };
  // In the second case, a period of 120 with burst 60 and spacing 20 gives 60/20 = 3 shots per
  // period: 10, 30 and 50 after the delay of 10, then 130, 150 and 170. With delay 0 the first
  // shot comes at 20, not 0. A burst equal to the spacing gives one shot per period.
  const Case cases[] = {
      {120, 80, 80, 40, {40, 160, 280}},
      {120, 60, 20, 10, {10, 30, 50, 130, 150, 170, 250, 270, 290}},
      {120, 60, 20, 0, {20, 40, 120, 140, 160, 240, 260, 280}},
      {0, 60, 20, 0, {}},    // a period of 0 fires nothing
      {120, 60, 0, 0, {}},   // nor does a spacing of 0
  };
  for (const Case& c : cases) {
    for (StageObjectRecord& o : stageObjects) o.header.state = 0;
    stageObjectCursor = 0;
    StageObjectRecord& emitter = stageObjects[0];
    // The emitter settings go into slot 0 first. Make then initialises that same record, slot 0,
    // as kind 50001.
    SetStageObjectEmitter(emitter, c.period, c.burst, c.spacing, c.delay, 0.0f, 0, 0, 0, 0, 10000);
    Make(50001, 600, 200, 0, 0, 0, 1000000);
    std::vector<int> ages;
    for (int frame = 0; frame < 300; ++frame) {
      const int cursor = stageObjectCursor;
      UpdateStageObject(emitter);
      if (stageObjectCursor != cursor) {
        ages.push_back(emitter.age);
        stageObjects[cursor].header.state = 0;   // keep the pool from filling
        // Resetting the cursor to 1 puts every spawn in slot 1, so the emitter in slot 0 is never
        // overwritten and each spawn moves the cursor again.
        stageObjectCursor = 1;
      }
    }
    EXPECT_EQ(ages, c.ages) << c.period << " " << c.burst << " " << c.spacing << " " << c.delay;
  }
}

// With angle -90 the flame appears 74 px above the emitter's point (600, 200 - 74) and takes the
// emitter's accelTime of 1000000.
TEST_F(StageObjects, FlameEmittersFireFromTheirMuzzle) {
  StageObjectRecord& emitter = stageObjects[0];
  SetStageObjectEmitter(emitter, 120, 80, 80, 1, 0.0f, 0, 0, 0, 0, 31000);
  Make(50001, 600, 200, 0, -90.0f, 0, 1000000);
  UpdateStageObject(emitter);
  const StageObjectRecord& flame = stageObjects[1];
  ASSERT_EQ(flame.header.state, 1);
  EXPECT_EQ(flame.stageObjectKind, 31000);
  EXPECT_EQ(flame.header.x, 600.0f);
  EXPECT_EQ(flame.header.y, 200.0f - 74.0f);
  EXPECT_EQ(flame.accelTime, 1000000);
}

// The flame stays live through age 57, and the frame that brings it to age 58 clears it.
TEST_F(StageObjects, FlamesFadeInOutAndEndAt58) {
  StageObjectRecord& flame = Make(31000, 600, 200);
  for (int age = 1; age <= 57; ++age) Frame(flame);
  EXPECT_EQ(flame.header.state, 1);
  Frame(flame);
  EXPECT_EQ(flame.age, 58);
  EXPECT_EQ(flame.header.state, 0);
}

// Here motionMode 40 is the delay and accelTime 80 the cycle. The length grows by 8 per frame from
// age 41 to 64 at age 48, holds through 59, sinks back to 0 by age 68, and starts growing again at
// 121 = 41 + 80.
TEST_F(StageObjects, SpikeTrapsGrowHoldAndSinkAfterTheirDelay) {
  StageObjectRecord& trap = Make(32000, 600, 300, 0, 0, 40, 80);
  struct Step {
    int age, length;
  };
  const Step steps[] = {{39, 0}, {40, 0}, {41, 8}, {47, 56}, {48, 64}, {59, 64}, {61, 56}, {68, 0}, {119, 0},
                        {121, 8}};
  int age = 0;
  for (const Step& s : steps) {
    while (age < s.age) {
      Frame(trap);
      ++age;
    }
    EXPECT_EQ(SpikeTrapLength(trap), s.length) << "age " << s.age;
    // The hit box is checked only from age 40. After that its height is 2.2 times the length, so a
    // length of 64 gives 140.8.
    if (age >= 40) {
      EXPECT_FLOAT_EQ(trap.header.hitH, 2.2f * static_cast<float>(s.length)) << "age " << s.age;
    }
  }
  StageObjectRecord& still = Make(32100, 600, 300, 0, 0, 0, 0);   // a cycle of 0 never shows
  for (int i = 0; i < 10; ++i) Frame(still);
  EXPECT_EQ(SpikeTrapLength(still), 0);
}

TEST_F(StageObjects, SpringsBounceThroughTheirFrames) {
  StageObjectRecord& spring = Make(33000, 600, 300);
  // motionMode works as the bounce counter. Each draw lowers it by one, so 16 takes sixteen draws
  // to reach 0, after which the frame rests at 4.
  spring.motionMode = 16;
  DrawStageObject(spring);
  EXPECT_EQ(spring.header.animFrame, 7);   // 4 + 8 cos 0 = 12, clamped
  EXPECT_EQ(spring.motionMode, 15);
  for (int i = 0; i < 15; ++i) DrawStageObject(spring);
  EXPECT_EQ(spring.motionMode, 0);
  DrawStageObject(spring);
  EXPECT_EQ(spring.header.animFrame, 4);
}

// With angle 4.0, two frames, one for each layer pass, lower scrollOffset by 8 in all, and each
// frame ages the current once.
TEST_F(StageObjects, TallCurrentsScrollTwiceTheirStrengthEachFrame) {
  StageObjectRecord& current = Make(34100, 600, 300, 0, 4.0f);
  const float start = current.scrollOffset;
  // layerPass is set to 0 and then 1, one value for each of the two frames.
  for (int pass = 0; pass < 2; ++pass) {
    current.layerPass = pass;
    Frame(current);
  }
  EXPECT_EQ(current.scrollOffset, start - 8.0f);
  EXPECT_EQ(current.age, 2);
}

// The room starts at cameraMinX 640. A fireball 137 px left of it is removed, while a flame
// further left, at 161 px, stays. An object one pixel past 544 + 16 below is removed.
TEST_F(StageObjects, ObjectsBeyondTheRoomEnd) {
  cameraMinX = 640.0f;
  cameraMaxX = 1280.0f;
  StageObjectRecord& fireball = Make(22800, 640.0f - 40.0f - 97.0f, 200.0f);
  StageObjectRecord& flame = Make(31000, 640.0f - 64.0f - 97.0f, 200.0f);
  StageObjectRecord& low = Make(10000, 600.0f, 544.0f + 16.0f + 1.0f);
  UpdateStageObject(fireball);
  UpdateStageObject(flame);
  UpdateStageObject(low);
  EXPECT_EQ(fireball.header.state, 0);
  EXPECT_EQ(flame.header.state, 1);
  EXPECT_EQ(low.header.state, 0);
}

// With accelTime 0, accelX of 1.0 is added on the first frame only. vx then stays at 1, and x goes
// from 600 to 602 over two frames.
TEST_F(StageObjects, AccelTimeZeroMovesOnceThenKeepsItsVelocity) {
  StageObjectRecord& o = Make(10000, 600, 200, 0.0f, 0.0f, 0, 0);
  o.accelX = 1.0f;
  Frame(o);
  EXPECT_EQ(o.header.vx, 1.0f);
  Frame(o);
  EXPECT_EQ(o.header.vx, 1.0f);
  EXPECT_EQ(o.header.x, 602.0f);
}

// Slot 18 is swapped for a loaded sound and played sounds are logged. The first 76 frames play
// nothing, and the 77th plays exactly one sound.
TEST_F(StageObjects, TheGapPortalAppearsAt77) {
  StageObjectRecord& portal = Make(36000, 600, 200);
  const int saved = stageSounds[18];
  stageSounds[18] = LoadSound("dweskawarp.wav");
  Listen();
  for (int i = 0; i < 76; ++i) Frame(portal);
  EXPECT_TRUE(soundLog().empty());
  Frame(portal);
  EXPECT_EQ(portal.age, 77);
  EXPECT_EQ(soundLog().size(), 1u);
  // Restore the sound slot so later tests see the fixture's own sound.
  stageSounds[18] = saved;
}

// ---- doors ---------------------------------------------------------------------

class Doors : public StageObjects {
 protected:
  // State and destination (stage 110, door 1) are written before InitStageObject as kind 35000,
  // and the hit count after it. The tests rely on the state set here still being in place.
  StageObjectRecord& Door(int8_t state, int hitsToOpen = 0) {
    StageObjectRecord& door = stageObjects[stageObjectCursor];
    door.header.state = state;
    door.destStage = 110;
    door.destDoor = 1;
    InitStageObject(door, 0, 0, 600, 300, 0, 0, 0, 0, 0, 0, 0, 0, 0, 10000000, 35000);
    door.doorHitsToOpen = hitsToOpen;
    return door;
  }
};

// With hitsToOpen 6, each of the first six hits flashes the door for 20 frames and lets the shot
// fly on. The seventh hit consumes the shot and starts opening, and the door is fully open seven
// frames later.
TEST_F(Doors, SixHitsOnlyFlashTheSeventhOpens) {
  StageObjectRecord& door = Door(DOOR_CLOSED, 6);
  for (int hit = 1; hit <= 7; ++hit) {
    ShotRecord& s = ShotAt(0, 600, 300);
    Frame(door);
    if (hit < 7) {
      EXPECT_EQ(door.header.state, DOOR_CLOSED) << hit;
      EXPECT_EQ(s.header.state, 1) << "the shot flies on";
      EXPECT_EQ(door.doorFlash, 20);
      // The shot is removed by hand so it cannot hit the door again during the flash.
      s.header.state = 0;
      for (int f = 0; f < 20; ++f) Frame(door);   // no hit counts while it flashes
    } else {
      EXPECT_EQ(door.header.state, DOOR_OPENING);
      EXPECT_EQ(s.header.state, 0);
    }
  }
  for (int f = 0; f < 7; ++f) Frame(door);
  EXPECT_EQ(door.header.state, DOOR_OPEN);
}

// Only the shot in the lower slot opens the door and is consumed. The shot in slot 1 stays live.
TEST_F(Doors, TwoShotsInOneFrameOpenOnce) {
  StageObjectRecord& door = Door(DOOR_CLOSED);
  ShotAt(0, 600, 300);
  ShotAt(1, 600, 300);
  Frame(door);
  EXPECT_EQ(door.header.state, DOOR_OPENING);
  EXPECT_EQ(shots[0].header.state, 0);
  EXPECT_EQ(shots[1].header.state, 1);
}

TEST_F(Doors, ShotsOfOtherKindsPassThrough) {
  StageObjectRecord& door = Door(DOOR_CLOSED);
  ShotAt(0, 600, 300, 2);
  Frame(door);
  EXPECT_EQ(door.header.state, DOOR_CLOSED);
}

// A hit still fails to open the door in a boss room, in practice, or in stage 301 while roster[4]
// has not joined. Stage 11 opens normally, and so does stage 301 once member four has joined.
TEST_F(Doors, HeldShutInABossFightInPracticeAndInStage301WithoutMemberFour) {
  struct Case {
    int bossRoom, practice, stage, memberFourJoined;
    bool opens;
  };
  for (const Case& c : {Case{1, 0, 11, 0, false}, Case{0, 1, 11, 0, false}, Case{0, 0, 301, 0, false},
                        Case{0, 0, 301, 1, true}, Case{0, 0, 11, 0, true}}) {
    bossRoom = static_cast<uint8_t>(c.bossRoom);
    bossPractice = c.practice;
    currentStage = c.stage;
    roster[4].joined = static_cast<uint8_t>(c.memberFourJoined);
    stageObjectCursor = 0;
    StageObjectRecord& door = Door(DOOR_CLOSED);
    ShotAt(0, 600, 300);
    Frame(door);
    EXPECT_EQ(door.header.state == DOOR_OPENING, c.opens) << c.bossRoom << c.practice << c.stage;
  }
  // Only the boss flags are cleared here. currentStage and roster[4] stay as the last case left
  // them.
  bossRoom = 0;
  bossPractice = 0;
}

// A hit on a sealed door consumes the shot and makes the door closed, not opening, with a 20-frame
// flash.
TEST_F(Doors, ASealedDoorUnsealsToClosed) {
  StageObjectRecord& door = Door(DOOR_SEALED);
  ShotAt(0, 600, 300);
  Frame(door);
  EXPECT_EQ(door.header.state, DOOR_CLOSED);
  EXPECT_EQ(door.doorFlash, 20);
  EXPECT_EQ(shots[0].header.state, 0);
}

// The door counts doorCounter down from 6. Six frames leave the stage unchanged, and the seventh
// switches to the area card for stage 110. The entry point (1152, 33) comes from the built door
// table, the door's facing is copied, and the old entry point is kept in leftRoomEntryX and
// leftRoomEntryY.
TEST_F(Doors, PassingThroughChangesTheRoomSevenFramesLater) {
  BuildDoorTable();
  currentStage = 12;
  entryX = 100.0f;
  entryY = 200.0f;
  // The link flag starts at 0 so the test can see that passing through the door sets it.
  areas[1].linkKnown[11] = 0;
  StageObjectRecord& door = Door(DOOR_ENTERED);
  door.doorCounter = 6;
  door.doorEntering = 1;
  door.header.facing = 1;
  for (int f = 0; f < 6; ++f) Frame(door);
  EXPECT_EQ(currentStage, 12);
  Frame(door);
  EXPECT_EQ(screenState, SCREEN_AREA_CARD);
  EXPECT_EQ(screenTimer, 1);
  EXPECT_EQ(currentStage, 110);
  EXPECT_EQ(entryX, 1152.0f);
  EXPECT_EQ(entryY, 33.0f);
  EXPECT_EQ(entryKind, ENTRY_AT_POSITION);
  EXPECT_EQ(entryFacing, 1);
  EXPECT_EQ(leftRoomEntryX, 100.0f);
  EXPECT_EQ(leftRoomEntryY, 200.0f);
  EXPECT_EQ(areas[1].linkKnown[11], 1);
  // Clear the flag again so other tests see the link as unknown.
  areas[1].linkKnown[11] = 0;
}

// With doorCounter already 0, one frame would change the room, but destination 2300 leaves both
// the stage and the screen as they were.
TEST_F(Doors, ADestinationOutsideTheTableChangesNothing) {
  currentStage = 12;
  StageObjectRecord& door = Door(DOOR_ENTERED);
  door.destStage = 2300;
  door.doorCounter = 0;
  Frame(door);
  EXPECT_EQ(currentStage, 12);
  EXPECT_NE(screenState, SCREEN_AREA_CARD);
}

// ---- ring switches --------------------------------------------------------------

TEST_F(Doors, ToggleSwitchesFlipOncePerElevenFrames) {
  // With a shot present on every frame, the switch flips at frame 0 and again at frame 11. Hits in
  // between are ignored.
  StageObjectRecord& s = Make(34602, 600, 300, 0, 0, 0, 100000);
  std::vector<int> flips;
  int last = switchStates[2];
  for (int f = 0; f < 15; ++f) {
    // Each frame uses a new slot and leaves earlier shots live, so a shot overlaps the switch on
    // every frame.
    ShotAt(f % 200, 600, 300);
    Frame(s);
    if (switchStates[2] != last) flips.push_back(f);
    last = switchStates[2];
  }
  EXPECT_EQ(flips, (std::vector<int>{0, 11}));
}

TEST_F(Doors, SteppingSwitchesAdvanceTheLitColour) {
  // Eleven idle frames after each hit let the next hit count, as the toggle test shows.
  StageObjectRecord& s = Make(34612, 600, 300, 0, 0, 0, 100000);
  for (int hit = 0; hit < 4; ++hit) {
    ShotAt(0, 600, 300);
    Frame(s);
    for (int f = 0; f < 11; ++f) Frame(s);
  }
  // Kind % 10 is 2: the lit colour runs 0, 1, 2, 0, 1.
  EXPECT_EQ(beltsReversed, 1);
  // Only the entry for the lit colour is 1.
  EXPECT_EQ(switchStates[0], 0);
  EXPECT_EQ(switchStates[1], 1);
  EXPECT_EQ(switchStates[2], 0);
}

// In stage 11, kind 34653 steps without any shots: first at age 9, then every 76 frames. As with
// the stepping switch, kind % 10 (3 here) is the last value before the count wraps to 0.
TEST_F(Doors, TimedSwitchesStepOnTheirOwn) {
  currentStage = 11;
  StageObjectRecord& s = Make(34653, 600, 300, 0, 0, 0, 100000);
  std::vector<int> steps;
  int last = beltsReversed;
  for (int f = 0; f < 400; ++f) {
    Frame(s);
    if (beltsReversed != last) steps.push_back(s.age);
    last = beltsReversed;
  }
  EXPECT_EQ(steps, (std::vector<int>{9, 85, 161, 237, 313, 389}));
  EXPECT_EQ(beltsReversed, 2);   // 0, 1, 2, 3, 0, 1, 2
  EXPECT_EQ(switchStates[2], 1);
}

}  // namespace
