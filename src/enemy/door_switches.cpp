// Doors and ring switches: the stage objects that the players' shots
// operate. Both run in the drawing of the object, after its update.
#include <cstdint>

#include "common/frame.h"
#include "common/screen.h"
#include "enemy/enemy_damage.h"
#include "enemy/stage_objects.h"
#include "platform/kit.h"
#include "player/player_drawing.h"
#include "save/areas.h"
#include "save/run_state.h"
#include "world/blocks.h"
#include "world/door_table.h"
#include "world/draw_helpers.h"
#include "world/float_to_int.h"
#include "world/number_drawing.h"
#include "world/player_record.h"
#include "world/resources.h"
#include "world/room.h"
#include "world/shot_record.h"

namespace {

constexpr int SWITCH_SOUND = 8;
constexpr int DOOR_OPENS_SOUND = 10;
constexpr int DOOR_CLOSES_SOUND = 11;
constexpr int DOOR_UNSEALED_SOUND = 12;
// A counted hit makes the door flash for 20 frames, and ShootDoor counts no further hits until the
// flash runs out.
constexpr int DOOR_FLASH_FRAMES = 20;
constexpr int DOOR_LAST_OPENING_FRAME = 6;
constexpr int DOOR_OPEN_FRAME = 7;
constexpr int ARRIVAL_DROP = 13;
constexpr int LABEL_BELOW_ABOVE_Y = 116;
constexpr int ARROW_CELL = 4;
// Stage objects whose kind % 100 is 20 or more ignore shots; among the switches these are the ones
// that step by themselves.
constexpr int SHOT_REACTING_VARIANTS = 20;
// A hit sets the cooldown to 21, and shots count again once it is down to 10, which is 11 frames
// later.
constexpr int SWITCH_COOLDOWN = 21;
constexpr int SWITCH_READY_AT = 10;
constexpr float DEGREES_TO_RADIANS = 3.14159f / 180.0f;
constexpr int MEMBER_OF_STAGE_301 = 4;

void PlayStageSound(int index) { PlaySoundMem(stageSounds[index], DX_PLAYTYPE_BACK, 1); }

// The shots that can work a door or switch: active, of kind 0, touching it.
ShotRecord* ShotAt(const StageObjectRecord& o, int index) {
  ShotRecord* shot = o.shots[index];
  if (shot == nullptr || shot->header.state == 0 || shot->kind != 0) return nullptr;
  return HitBoxesOverlap(HitBoxOf(shot->header), HitBoxOf(o.header)) ? shot : nullptr;
}

bool DoorHeldShut() {
  // While any of these holds, a closed door never opens, though hits on it still count down.
  return bossPractice != 0 || bossRoom != 0 || (currentStage == 301 && roster[MEMBER_OF_STAGE_301].joined == 0);
}

// The room the door leads to, as the door's passage ends. A destination
// outside the table changes nothing.
void ChangeRoom(const StageObjectRecord& door) {
  // Both the destination and the current stage must fit the door table before anything changes.
  if (!IsDoorTableIndex(door.destStage, door.destDoor) || currentStage < 0 || currentStage >= DOOR_TABLE_STAGES)
    return;
  const DoorEntry& arrival = doorTable[door.destStage][door.destDoor];
  leftRoomEntryX = entryX;
  leftRoomEntryY = entryY;
  entryKind = ENTRY_AT_POSITION;
  screenState = SCREEN_AREA_CARD;
  screenTimer = 1;
  entryX = static_cast<float>(arrival.x);
  entryY = static_cast<float>(arrival.y + ARRIVAL_DROP);
  // Marked before currentStage changes, so the link runs from the area being left to the new one.
  // Areas are stages / 10; for example, stage 512 is area 51.
  areas[currentStage / 10].linkKnown[door.destStage / 10] = 1;
  currentStage = door.destStage;
  entryFlag = 0;
  entryFacing = door.header.facing;
}

void StepDoorState(StageObjectRecord& door) {
  ObjectHeader& h = door.header;
  switch (h.state) {
    case DOOR_CLOSED:
      h.animFrame = 0;
      break;
    case DOOR_OPENING:
      // Counts up one step per update; past 6 it resets to 0 and the door stands open on frame 7.
      h.animFrame = door.doorCounter % 8;
      door.doorCounter += 1;
      if (door.doorCounter > DOOR_LAST_OPENING_FRAME) {
        door.doorCounter = 0;
        h.state = DOOR_OPEN;
      }
      break;
    case DOOR_OPEN:
      h.animFrame = DOOR_OPEN_FRAME;
      break;
    case DOOR_ENTERED:
      // Plays the opening animation backwards, with the closing sound at 1; below 0 the room
      // changes.
      h.animFrame = door.doorCounter % 8;
      door.doorCounter -= 1;
      if (door.doorCounter == 1) PlayStageSound(DOOR_CLOSES_SOUND);
      if (door.doorCounter < 0) {
        door.doorCounter = 0;
        ChangeRoom(door);
      }
      break;
    default:
      break;
  }
}

void DrawDestinationLabel(const StageObjectRecord& door) {
  const ObjectHeader& h = door.header;
  const int area = currentStage / 10;
  const int destArea = door.destStage / 10;
  int colourSet = 2;
  // Set 3 is used when the link is known in either direction; set 2 is used otherwise, or when
  // either area is out of range.
  if (area >= 0 && area < AREA_COUNT && destArea >= 0 && destArea < AREA_COUNT &&
      (areas[area].linkKnown[destArea] != 0 || areas[destArea].linkKnown[area] != 0))
    colourSet = 3;
  // Doors above y 116 put the label at y + 77 and the arrow at y + 55 turned 90 degrees; lower
  // doors use y - 77, y - 55 and 270 degrees.
  const bool high = h.y < static_cast<float>(LABEL_BELOW_ABOVE_Y);
  const int labelY = high ? TruncToDrawPosition(h.y) + 77 : TruncToDrawPosition(h.y) - 77;
  DrawNumberAtWorld(TruncToInt(h.x), destArea, labelY, colourSet);
  const int arrowY = high ? TruncToInt(h.y + 55.0f) : TruncToInt(h.y - 55.0f);
  const float angle = (high ? 90.0f : 270.0f) * DEGREES_TO_RADIANS;
  DrawRotaGraph(TruncToInt(h.x - cameraX), arrowY, 1.0, angle, sheetPlayer12[ARROW_CELL], 1, 0);
}

void DrawDoor(StageObjectRecord& door) {
  ObjectHeader& h = door.header;
  DrawGraph(TruncToDrawPosition(h.x - 64.0f - cameraX), TruncToDrawPosition(h.y) - 64, sheetDoorback[0], 1);
  // During a transition through this door, the players are drawn between the backdrop and the door
  // itself.
  if (doorTransition != 0 && door.doorEntering == 1) {
    if (playMode == PLAY_MODE_FIRST || playMode == PLAY_MODE_BOTH) DrawPlayer(players[0]);
    if (playMode == PLAY_MODE_BOTH || playMode == PLAY_MODE_SECOND) DrawPlayer(players[1]);
  }
  DrawDestinationLabel(door);
  if (door.doorFlash == 0) {
    DrawObject(h);
    return;
  }
  // The shake offset cycles through 1, 0 and -1 as the flash counts down.
  const int shake = 1 - door.doorFlash % 3;
  DrawObjectOffset(h, shake, 0);
  if (door.doorFlash > 0) {
    const int phase = door.doorFlash % 8;
    // The add blend rises and falls every 8 frames. Flash 20 gives w 4 and an alpha of 256; flash
    // 18 gives w 2 and an alpha of 115.
    const int w = phase <= 4 ? phase : 8 - phase;
    SetDrawBlendMode(DX_BLENDMODE_ADD, door.doorFlash * w * 256 / 20 / 4);
    DrawObjectOffset(h, shake, 0);
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
  }
}

void ShootDoor(StageObjectRecord& door) {
  ObjectHeader& h = door.header;
  if (door.stageObjectKind % 100 >= SHOT_REACTING_VARIANTS) return;
  for (int i = 0; i < SHOT_COUNT; ++i) {
    ShotRecord* shot = ShotAt(door, i);
    if (shot == nullptr) continue;
    // A closed door that is not flashing counts one hit per flash; a shot that only counts a hit
    // stays active.
    if (h.state == DOOR_CLOSED && door.doorFlash <= 0) {
      if (door.doorHitsToOpen > 0) {
        door.doorHitsToOpen -= 1;
        door.doorFlash = DOOR_FLASH_FRAMES;
        PlayShotImpactSound();
      } else if (!DoorHeldShut()) {
        door.doorCounter = 0;
        h.state = DOOR_OPENING;
        PlayStageSound(DOOR_OPENS_SOUND);
        SpawnShotImpactSpark(door.header, shot->header);
        shot->header.state = 0;
        PlayShotImpactSound();
      }
    } else if (h.state == DOOR_SEALED) {
      door.doorCounter = 0;
      h.state = DOOR_CLOSED;
      door.doorFlash = DOOR_FLASH_FRAMES;
      PlayStageSound(DOOR_UNSEALED_SOUND);
      SpawnShotImpactSpark(door.header, shot->header);
      shot->header.state = 0;
      PlayShotImpactSound();
    }
  }
}

// ---- ring switches ---------------------------------------------------------------

bool IsSwitchIndex(int index) { return index >= 0 && index < SWITCH_STATE_COUNT; }

// One colour on, the others off: the stepping switches' shared selection.
void LightOneColour() {
  for (int& state : switchStates) state = 0;
  if (IsSwitchIndex(beltsReversed)) switchStates[beltsReversed] = 1;
}

void StepSelection(int kind) {
  beltsReversed += 1;
  // The selection wraps after the last digit of kind; for example, kind 12 cycles 0, 1, 2, 0.
  if (beltsReversed > kind % 10) beltsReversed = 0;
}

int SteppingFrame(bool glint) { return 3 * beltsReversed + 1 + (glint ? 1 : 0); }

}  // namespace

void RunDoor(StageObjectRecord& door) {
  // The flash counts down before the state steps, so a flash of 20 set by a hit is drawn at 19 on
  // the next update.
  if (door.doorFlash > 0) door.doorFlash -= 1;
  StepDoorState(door);
  const int8_t state = door.header.state;
  // Only the states from closed to entered are drawn, but shots are checked in every state.
  if (state >= DOOR_CLOSED && state <= DOOR_ENTERED) DrawDoor(door);
  ShootDoor(door);
}

void RunRingSwitch(StageObjectRecord& s) {
  ObjectHeader& h = s.header;
  if (s.switchCooldown > 0) s.switchCooldown -= 1;
  const bool glint = frameCounter % 12 == 1;
  const int kind = s.stageObjectKind;
  const int k = kind % 100;
  if (k >= 0 && k <= 3) {
    const bool on = switchStates[k] != 0;
    // Fixed switches show frame 3k, plus 1 when on and 1 more on a glint; for example, switch 2 on
    // and glinting shows frame 8.
    h.animFrame = 3 * k + (on ? 1 : 0) + (glint ? 1 : 0);
  } else if (k >= 10 && k <= 19) {
    LightOneColour();
    h.animFrame = SteppingFrame(glint);
  } else if (k >= 20) {
    // Stages 550 and 840 hold each colour twice as long.
    const int hold = currentStage == 550 || currentStage == 840 ? 2 : 1;
    // Kinds from 20 step by themselves whenever age % period is 9. For example, k = 20 gives a
    // period of 10, or 20 on stages 550 and 840.
    const int period = hold * (k - 15) * 2;
    if (s.age % period == 9) {
      StepSelection(kind);
      PlayStageSound(SWITCH_SOUND);
    }
    LightOneColour();
    h.animFrame = SteppingFrame(false);
  }
  DrawObject(h);

  if (k >= SHOT_REACTING_VARIANTS) return;
  for (int i = 0; i < SHOT_COUNT; ++i) {
    // One hit per cooldown: after a hit, the cooldown of 21 ends the loop for the remaining shots.
    if (s.switchCooldown > SWITCH_READY_AT) break;
    ShotRecord* shot = ShotAt(s, i);
    if (shot == nullptr) continue;
    s.switchCooldown = SWITCH_COOLDOWN;
    SpawnShotImpactSpark(h, shot->header);
    shot->header.state = 0;
    PlayShotImpactSound();
    PlayStageSound(SWITCH_SOUND);
    if (k >= 0 && k <= 3) {
      // Kinds 0 to 3 toggle their own colour, while the stepping kinds advance the shared
      // selection.
      switchStates[k] = switchStates[k] == 0 ? 1 : 0;
    } else if (k >= 10) {
      StepSelection(kind);
    }
  }
}
