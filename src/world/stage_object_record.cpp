/*
 * Holds the stage object pool and fills one record at a time through InitStageObject. A fill
 * clears the motion offsets, phase and age, takes a pseudo-random direction when asked, and turns
 * angle and speed into a velocity. For a kind inside one of the LOOKS ranges it then takes
 * picture, sizes, hit box and damage from that row. Doors keep the state their caller set unless a
 * player stands on them, and each fill stores stageObjectCursor as the record's slot before moving
 * the cursor on.
 */
#include "world/stage_object_record.h"

#include "common/frame.h"
#include "platform/crt.h"
#include "world/blocks.h"
#include "world/player_record.h"
#include "world/pools.h"
#include "world/resources.h"

StageObjectRecord stageObjects[STAGE_OBJECT_COUNT];

namespace {

// What a kind range gives a new object. Flames and lightning have a second,
// upright hit box for angles other than exactly 0 and 180.
struct StageObjectLook {
  int first, last;
  int* sheet;
  int frameCount;
  int drawW, drawH;
  float hitW, hitH;
  float uprightHitW, uprightHitH;   // 0 where the kind has one box
  int damage;
  uint8_t damageKind;
};

// Ranges do not overlap, so the first containing row is the only one. A kind outside every row
// keeps damage 10 and kind 1 from the fill, and its header picture and sizes are left as they
// were.
const StageObjectLook LOOKS[] = {
    {10000, 10099, sheetTamahari, 1, 32, 32, 8, 8, 0, 0, 20, 1},
    {22800, 22899, sheetFireball, 32, 80, 64, 28, 42, 0, 0, 30, 2},
    {30600, 30699, sheetFireball, 32, 80, 64, 36, 50, 0, 0, 40, 2},
    {30700, 30799, sheetEleki1, 16, 64, 64, 26, 26, 0, 0, 30, 4},
    {30800, 30899, sheetEleki1, 16, 64, 64, 34, 34, 0, 0, 40, 4},
    {31000, 31099, sheetBurner1, 16, 128, 32, 100, 24, 18, 110, 40, 2},
    {31100, 31199, sheetBurner1, 16, 128, 32, 172, 32, 27, 160, 50, 2},
    {31200, 31299, sheetInazuma1, 8, 256, 64, 122, 22, 16, 132, 40, 4},
    {31300, 31399, sheetInazuma1, 8, 256, 64, 188, 26, 20, 198, 40, 4},
    {32000, 32099, sheetDamageharim, 4, 64, 64, 0, 0, 0, 0, 40, 0},
    {32100, 32199, sheetDamageharib, 4, 128, 128, 0, 0, 0, 0, 40, 0},
    {32200, 32299, sheetHarit, 1, 64, 64, 37, 49, 0, 0, 40, 0},
    {33000, 33003, sheetBane, 8, 32, 64, 32, 32, 0, 0, 0, 0},
    {33004, 33099, sheetBanetoumei, 8, 32, 64, 32, 32, 0, 0, 0, 0},
    // The bands' sheets hold two cells, but they show one.
    {34000, 34099, sheetWave1, 1, 256, 32, 128, 32, 0, 0, 40, 2},
    {34100, 34199, sheetWave2, 1, 32, 256, 32, 128, 0, 0, 40, 2},
    {34200, 34299, sheetWave3, 8, 32, 32, 32, 32, 0, 0, 40, 2},
    {34300, 34399, sheetWave4, 1, 64, 256, 64, 128, 0, 0, 40, 2},
    {34400, 34499, sheetWave5, 1, 128, 256, 128, 128, 0, 0, 40, 2},
    {34500, 34599, sheetWind, 32, 128, 64, 96, 192, 0, 0, 0, 1},
    {34600, 34699, sheetRingswitch, 12, 64, 64, 40, 52, 0, 0, 0, 0},
    {35000, 35099, sheetDoor[0], 8, 128, 128, 22, 23, 0, 0, 0, 0},
    {35100, 35199, sheetDoor[1], 8, 128, 128, 22, 23, 0, 0, 0, 0},
    {35200, 35299, sheetDoor[2], 8, 128, 128, 22, 23, 0, 0, 0, 0},
    {35300, 35399, sheetDoor[3], 8, 128, 128, 22, 23, 0, 0, 0, 0},
    {36000, 36099, sheetSukima, 15, 128, 128, 77, 77, 0, 0, 0, 0},
    // Machines never touch anything: a negative width fails every overlap.
    {50000, 50099, sheetMachinem, 3, 256, 32, -128, 0, 0, 0, 0, 2},
    {50100, 50199, sheetMachineb, 2, 256, 64, -128, 0, 0, 0, 0, 2},
};

// Linear search over the rows; nullptr when no range holds the kind.
const StageObjectLook* LookOf(int kind) {
  for (const StageObjectLook& look : LOOKS)
    if (kind >= look.first && kind <= look.last) return &look;
  return nullptr;
}

constexpr float DEGREES_TO_RADIANS = 3.14159f / 180.0f;
constexpr float SCROLL_START = 16777216.0f;
constexpr float DOOR_CLOSE_DISTANCE = 16.0f;
constexpr int DOOR_HITS_AFTER_ARRIVAL = 6;

// Strictly under 16 pixels on both axes: a 32-pixel square centred on the door's point.
bool PlayerStandsOn(const PlayerRecord& player, float x, float y) {
  return platform::fabsf(player.header.x - x) < DOOR_CLOSE_DISTANCE &&
         platform::fabsf(player.header.y - y) < DOOR_CLOSE_DISTANCE;
}

}  // namespace

void InitStageObject(StageObjectRecord& object, int motionMode, int mapRule, float x, float y, float speed,
                     float angleDeg, float phaseSpeed, float waveAmpX, float waveAmpY, float speedAccel,
                     float accelX, float accelY, float angularVel, int accelTime, int stageObjectKind) {
  object.offsetX = 0.0f;
  object.offsetY = 0.0f;
  object.phase = 0.0f;
  object.age = 0;
  object.accelTime = accelTime;
  object.phaseSpeed = phaseSpeed;
  object.waveAmpX = waveAmpX;
  object.waveAmpY = waveAmpY;
  object.motionMode = motionMode;
  object.mapRule = mapRule;
  object.header.x = x;
  object.header.y = y;
  object.scrollOffset = SCROLL_START;

  // An angle at or above the marker is replaced by a direction drawn from the frame counter.
  object.angleDeg = angleDeg >= PSEUDO_RANDOM_DIRECTION ? PseudoRandomDirection(frameCounter) : angleDeg;

  object.damage = 10;
  object.damageKind = 1;
  object.speedAccel = speedAccel;
  object.accelX = accelX;
  object.accelY = accelY;
  object.angularVel = angularVel;
  object.header.speed = speed;

  // Angle 0 with speed 4 gives vx 4, vy 0; angle 90 gives vx near 0 and vy 4.
  const float r = object.angleDeg * DEGREES_TO_RADIANS;
  object.header.vx = platform::cosf(r) * speed;
  object.header.vy = platform::sinf(r) * speed;

  object.stageObjectKind = stageObjectKind;

  // Every kind but a door is made active with state 1.
  if (!IsDoorKind(stageObjectKind)) {
    object.header.state = 1;
  } else {
    object.doorHitsToOpen = 0;
    const int8_t state = object.header.state;
    // A door in the opening, entered or hidden-open state is left as it is, even under a player.
    if ((state == DOOR_CLOSED || state == DOOR_OPEN || state == DOOR_SEALED) &&
        (PlayerStandsOn(players[0], x, y) || PlayerStandsOn(players[1], x, y))) {
      // A player arriving on a closed, open or sealed door finds it closed, with doorHitsToOpen
      // set to 6.
      object.header.state = DOOR_CLOSED;
      object.doorHitsToOpen = DOOR_HITS_AFTER_ARRIVAL;
    }
  }

  // The slot is the cursor before AdvanceStageObjectCursor moves it.
  object.slot = stageObjectCursor;
  object.doorEntering = 0;
  object.doorFlash = 0;

  if (const StageObjectLook* look = LookOf(stageObjectKind)) {
    ObjectHeader& h = object.header;
    h.graphics = look->sheet;
    h.frameCount = look->frameCount;
    h.animFrame = 0;
    h.animDivisor = 1;
    h.drawW = look->drawW;
    h.drawH = look->drawH;
    // Exact comparison: for burner kind 31000 at angle 90 the box is 18 by 110, not 100 by 24, and
    // 179.9 also counts as upright.
    const bool lying = object.angleDeg == 0.0f || object.angleDeg == 180.0f;
    const bool upright = look->uprightHitW != 0.0f && !lying;
    h.hitW = upright ? look->uprightHitW : look->hitW;
    h.hitH = upright ? look->uprightHitH : look->hitH;
    object.damage = look->damage;
    object.damageKind = look->damageKind;
    // The last two digits pick the switch: kind 34602 sets switchStates[2] from accelTime's
    // parity, and variants above 3 change none.
    const int variant = stageObjectKind % 100;
    if (IsRingSwitchKind(stageObjectKind) && variant <= 3) switchStates[variant] = accelTime % 2;
  }

  AdvanceStageObjectCursor();
}
