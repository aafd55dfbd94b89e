// What leaving play saves in the middle of a room change: closed at any frame
// of it, the slot holds the arrival the next room's begin gives the players,
// the same as a game closed once that room has begun.
#include <cstring>
#include <filesystem>
#include <ostream>

#include "app/new_game.h"
#include "player/player_control.h"
#include "save/slots.h"
#include "screens_fixture.h"
#include "stages/stage_table.h"
#include "support/slot_arrival.h"
#include "world/door_table.h"

namespace screenstest {
namespace {

using Arrival = testsupport::SlotArrival;

Arrival SavedArrival() {
  platform::FinishQueuedWrites();
  static uint8_t bytes[SLOT_FILE_SIZE];
  EXPECT_TRUE(ReadSlotFile(0, bytes));
  return testsupport::SlotArrivalOf(bytes);
}

// How a room change begins in play: from a room begun with the player where
// it leaves, the values the exit, door or warp sets.
struct Way {
  const char* what;
  int from;
  float x, y;
  uint8_t stairMode;
  void (*take)(PlayerRecord& player);
};

void ByDoorOfStage12(PlayerRecord&) {
  // As the door object leaves the values when its passage ends.
  for (const DoorEntry& door : doorTable[12]) {
    if (door.present == 0 || door.initialState == 0) continue;
    float x = 0.0f, y = 0.0f;
    ASSERT_TRUE(FindDoorArrival(door.destStage, door.destDoor, x, y));
    currentStage = door.destStage;
    entryKind = ENTRY_AT_POSITION;
    entryX = x;
    entryY = y;
    entryFlag = 0;
    screenState = SCREEN_AREA_CARD;
    screenTimer = 1;
    return;
  }
  FAIL() << "stage 12 has no door";
}

const Way WAYS[] = {
    {"down the stairs", 200, 1134.5775f, 482.71439f, 2,
     [](PlayerRecord& p) { ChangeRoomFrom(p, 202, ENTRY_AT_TOP); }},
    {"up the stairs", 202, 1139.0f, -3.25f, 2, [](PlayerRecord& p) { ChangeRoomFrom(p, 200, ENTRY_AT_BOTTOM); }},
    {"out by the right edge", 10, 2561.5f, 417.0f, 0, [](PlayerRecord& p) { ChangeRoomFrom(p, 11, ENTRY_AT_LEFT_EDGE); }},
    {"into a boss room by its right edge", 10, -1.0f, 300.0f, 0,
     [](PlayerRecord& p) { ChangeRoomFrom(p, 91, ENTRY_AT_RIGHT_EDGE); }},
    {"the warp into a refill room", 172, 900.0f, 417.0f, 0,
     [](PlayerRecord& p) {
       ChangeRoomFrom(p, 173, ENTRY_AT_LEFT_EDGE);
       entryFlag = 0;
     }},
    {"through a door", 12, 2464.0f, 417.0f, 0, ByDoorOfStage12},
};

class LeavingPlayTest : public ScreensFixture {
 protected:
  void SetUp() override {
    ScreensFixture::SetUp();
    std::filesystem::create_directories(root_ + "/file");
    StartNewGame();
    saveSlot = 0;
  }

  // Begins the room the way leaves, takes the way, and runs `frames` frames
  // of the screens that follow (the area card goes on at once).
  static void LeaveBy(const Way& way, int frames) {
    currentStage = way.from;
    entryKind = ENTRY_AT_POSITION;
    entryX = 900.0f;
    entryY = 417.0f;
    entryFlag = 0;
    RunStageSetup(way.from);
    screenState = SCREEN_PLAY;
    screenTimer = 0;
    PlayerRecord& p = players[0];
    p.header.x = way.x;
    p.header.y = way.y;
    p.stairMode = way.stairMode;
    way.take(p);
    for (int frame = 0; frame < frames; ++frame) Step();
  }

  static void Step() {
    if (screenState == SCREEN_AREA_CARD) Press(PAD_B0);
    UpdateScreenState();
  }

  static int FramesUntilPlayPressing(int limit) {
    for (int frame = 1; frame <= limit; ++frame) {
      Step();
      if (screenState == SCREEN_PLAY) return frame;
    }
    return -1;
  }
};

TEST_F(LeavingPlayTest, ClosedAtAnyFrameOfARoomChangeTheSlotHoldsTheArrivalOfTheRoomsBegin) {
  for (const Way& way : WAYS) {
    SCOPED_TRACE(way.what);
    // Closed once the next room has begun and play goes on there.
    LeaveBy(way, 0);
    const int frames = FramesUntilPlayPressing(400);
    ASSERT_GT(frames, 0);
    SaveOnLeavingPlay();
    const Arrival begun = SavedArrival();
    EXPECT_NE(begun.stage, way.from);
    for (int k = 0; k < frames; ++k) {
      SCOPED_TRACE(testing::Message() << "closed after " << k << " frames");
      LeaveBy(way, k);
      SaveOnLeavingPlay();
      EXPECT_EQ(SavedArrival(), begun);
    }
  }
}

}  // namespace
}  // namespace screenstest
