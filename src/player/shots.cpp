/*
 * Turns a free shot record into a live shot and fires follow-up shots from a dying one. FillShot
 * writes motion and values, ApplyLook then gives the ShotType's sheet, sizes and hit box from the
 * first table row whose range holds it (the common rows are searched first), and TakeRingSlot
 * stamps the ring position last. InitShot searches the full table, InitBasicShot the short basic
 * one. FireShotChildren and its two wrappers send child shots through FireShots from a given
 * point, on behalf of the parent's first linked player or player 0.
 */
#include "player/shots.h"

#include "platform/crt.h"
#include "platform/kit.h"
#include "player/firing.h"
#include "player/player.h"
#include "player/shot_children.h"
#include "world/pools.h"
#include "world/projectile_collision.h"
#include "world/resources.h"

namespace {

// What a ShotType range gives a shot: its sheet, draw size, hit box and
// animation divisor, and for four ranges a damage and kind of their own.
struct ShotLook {
  // Both bounds are inclusive, so a row covering a single ShotType has first equal to last.
  int first;
  int last;
  // Stored as the header's graphics pointer as it is, so several rows can share one sheet.
  int* sheet;
  int drawW;
  int drawH;
  float hitW;
  float hitH;
  int animDivisor;
  int forcedDamage;   // -1: the caller's damage and kind stand
  // Read only when forcedDamage is set; otherwise ignored.
  int forcedKind;
};

// Any other forcedDamage value replaces the caller's damage and kind.
constexpr int NOT_FORCED = -1;

// The rows both the full and the plain shot know.
const ShotLook commonShotLooks[] = {
    {10000, 10099, sheetTamahari, 32, 32, 8, 8, 1, NOT_FORCED, 0},
    {10100, 10199, sheetRstar, 64, 64, 28, 28, 1, NOT_FORCED, 0},
    {10200, 10299, sheetTamad, 32, 32, 24, 24, 1, NOT_FORCED, 0},
    {10300, 10399, sheetTamakoori, 32, 32, 12, 12, 1, NOT_FORCED, 0},
    {10400, 10499, sheetTamac, 32, 32, 12, 12, 1, NOT_FORCED, 0},
    {10500, 10599, sheetTamafire, 64, 64, 28, 28, 4, NOT_FORCED, 0},
    {10600, 10699, sheetTamaknife, 64, 64, 20, 20, 1, NOT_FORCED, 0},
    {10700, 10799, sheetTamaf, 64, 64, 52, 52, 1, NOT_FORCED, 0},
    {10800, 10899, sheetTamae, 32, 32, 26, 26, 1, NOT_FORCED, 0},
    {10900, 10999, sheetTamag, 64, 64, 26, 26, 1, NOT_FORCED, 0},
    {11000, 11099, sheetTamakunai, 64, 64, 20, 20, 1, NOT_FORCED, 0},
    {11100, 11199, sheetTamayuurei, 64, 64, 40, 40, 4, NOT_FORCED, 0},
    {11200, 11299, sheetTamamissile, 32, 32, 12, 12, 1, 20, 1},
    {11300, 11399, sheetTatumaki, 64, 64, 40, 40, 2, NOT_FORCED, 0},
    {11400, 11499, sheetTamaa, 16, 16, 6, 6, 4, 10, 1},
    {11500, 11599, sheetTamab, 32, 32, 16, 16, 4, 20, 1},
    {11600, 11699, sheetTamaonnpu, 64, 64, 28, 28, 1, 24, 1},
};

// Every other ShotType the game fires lies in one of these rows.
const ShotLook shotLooks[] = {
    {20000, 20099, sheetHoming, 64, 64, 52, 52, 1, NOT_FORCED, 0},
    {20100, 20199, sheetSpark, 320, 128, 640, 90, 1, NOT_FORCED, 0},
    {20200, 20299, sheetUlvants, 128, 128, 100, 70, 1, NOT_FORCED, 0},
    {20300, 20399, sheetIce, 64, 64, 46, 46, 1, NOT_FORCED, 0},
    {22000, 22099, sheetUlvanbomb, 64, 64, 30, 30, 1, NOT_FORCED, 0},
    {22100, 22199, sheetBakudan, 128, 128, 110, 110, 1, NOT_FORCED, 0},
    {22200, 22299, sheetIce, 64, 64, 26, 26, 1, NOT_FORCED, 0},
    {22300, 22399, sheetIcebomb, 128, 128, 110, 110, 1, NOT_FORCED, 0},
    {22400, 22499, sheetIcebomb, 128, 128, 250, 250, 1, NOT_FORCED, 0},
    {22500, 22699, sheetDaiya, 96, 32, 40, 40, 1, NOT_FORCED, 0},
    {22700, 22799, sheetRing, 160, 128, 90, 90, 1, NOT_FORCED, 0},   // 22701 and 22702: larger, below
    {22800, 22899, sheetFireball, 80, 64, 40, 40, 1, NOT_FORCED, 0},
    {22900, 22999, sheetWaterball, 96, 64, 34, 34, 1, NOT_FORCED, 0},
    {23000, 23099, sheetBakudan, 128, 128, 80, 80, 1, NOT_FORCED, 0},
    {23100, 23199, sheetTatumaki, 64, 64, 50, 50, 1, NOT_FORCED, 0},
    {23200, 23299, sheetFireball, 80, 64, 70, 70, 1, NOT_FORCED, 0},
    {23300, 23399, sheetBakudan, 128, 128, 230, 230, 1, NOT_FORCED, 0},
    {23400, 23599, sheetKnife, 128, 64, 17, 17, 1, NOT_FORCED, 0},
    {23600, 23699, sheetFaskfire, 64, 32, 17, 17, 1, NOT_FORCED, 0},
    {23700, 23799, sheetFaskya, 256, 128, 140, 70, 1, NOT_FORCED, 0},
    {23800, 23999, sheetYshot, 64, 64, 32, 32, 1, NOT_FORCED, 0},
    {24000, 24099, sheetTamayuurei, 64, 64, 54, 54, 1, NOT_FORCED, 0},
    {24100, 24199, sheetYat, 128, 128, 110, 110, 1, NOT_FORCED, 0},
    {24200, 24299, sheetHarvshot, 192, 64, 28, 28, 1, NOT_FORCED, 0},
    {24300, 24399, sheetWaterball, 96, 64, 38, 38, 1, NOT_FORCED, 0},
    {24400, 24499, sheetWaterball, 96, 64, 52, 52, 1, NOT_FORCED, 0},
    {24500, 24599, sheetWaterball, 96, 64, 28, 28, 1, NOT_FORCED, 0},
    {24600, 24699, sheetTolkashot, 96, 32, 20, 20, 1, NOT_FORCED, 0},
    {24700, 24799, sheetTolkashot, 96, 32, 30, 30, 1, NOT_FORCED, 0},
    {24800, 24899, sheetZorpshot, 192, 64, 46, 46, 1, NOT_FORCED, 0},
    {24900, 24999, sheetToumeishot, 4, 4, 4, 4, 1, NOT_FORCED, 0},
    {25000, 25099, sheetTolkashot, 96, 32, 24, 24, 1, NOT_FORCED, 0},
    {25100, 25299, sheetDweskashot, 256, 32, 30, 30, 1, NOT_FORCED, 0},
    {25400, 25499, sheetDwestame, 256, 256, 310, 310, 1, NOT_FORCED, 0},
    {25500, 25599, sheetYshot, 64, 64, 38, 38, 1, NOT_FORCED, 0},
    {25600, 25699, sheetTolkashot, 96, 32, 30, 30, 1, NOT_FORCED, 0},
    {25700, 25799, sheetYshot, 64, 64, 34, 34, 1, NOT_FORCED, 0},
    {25900, 25999, sheetNinnjinn, 64, 32, 16, 16, 1, NOT_FORCED, 0},
    {26000, 26099, sheetNurored, 128, 128, 78, 78, 1, NOT_FORCED, 0},
    {26100, 26199, sheetToumeishot, 4, 4, 4, 4, 1, NOT_FORCED, 0},
    {26200, 26399, sheetPirlaxshot, 128, 32, 28, 28, 1, NOT_FORCED, 0},
    {26400, 26499, sheetVostashot, 128, 32, 38, 24, 1, NOT_FORCED, 0},
    {26500, 26599, sheetToumeishot, 4, 4, 10, 10, 1, NOT_FORCED, 0},
    {26600, 26699, sheetBigtama, 96, 96, 28, 28, 1, NOT_FORCED, 0},
    {26700, 26799, sheetBigtama, 96, 96, 50, 50, 1, NOT_FORCED, 0},
    {26800, 26999, sheetToumeishot, 4, 4, 10, 10, 1, NOT_FORCED, 0},
    {27000, 27099, sheetBigtama, 96, 96, 32, 32, 1, NOT_FORCED, 0},
    {27100, 27199, sheetWaterball, 96, 64, 34, 34, 1, NOT_FORCED, 0},
    {27200, 27299, sheetToumeishot, 4, 4, 10, 10, 1, NOT_FORCED, 0},
    {27300, 27499, sheetDaiya, 96, 32, 40, 40, 1, NOT_FORCED, 0},
    {27500, 27599, sheetBrelshot, 128, 64, 84, 84, 1, NOT_FORCED, 0},
    {27600, 27699, sheetBigtama, 96, 96, 32, 32, 1, NOT_FORCED, 0},
    {27700, 27799, sheetBigtama, 96, 96, 70, 70, 1, NOT_FORCED, 0},
    {27800, 27899, sheetBigtama, 96, 96, 50, 50, 1, NOT_FORCED, 0},
    {27900, 27999, sheetBigtama, 96, 96, 32, 32, 1, NOT_FORCED, 0},
    {28000, 28099, sheetBigtama, 96, 96, 24, 24, 1, NOT_FORCED, 0},
    {28100, 28299, sheetWaterball, 96, 64, 32, 32, 1, NOT_FORCED, 0},
    {28400, 28499, sheetUlmshot, 64, 64, 85, 50, 1, NOT_FORCED, 0},
    {28500, 28599, sheetTatumaki, 64, 64, 70, 70, 1, NOT_FORCED, 0},
    {28600, 28699, sheetDirkoshot, 32, 32, 14, 14, 1, NOT_FORCED, 0},
    {28700, 28799, sheetUlmshot, 64, 64, 76, 46, 1, NOT_FORCED, 0},
    {28800, 28899, sheetOmikuji, 32, 32, 28, 28, 1, NOT_FORCED, 0},
    {28900, 28999, sheetBakudan, 128, 128, 110, 110, 1, NOT_FORCED, 0},
    {29000, 29099, sheetKuji, 256, 256, 1, 1, 1, NOT_FORCED, 0},
    {29100, 29199, sheetBakudan, 128, 128, 150, 150, 1, NOT_FORCED, 0},
    {29200, 29299, sheetBakudan, 128, 128, 210, 210, 1, NOT_FORCED, 0},
    {29300, 29399, sheetBigtama, 96, 96, 28, 28, 1, NOT_FORCED, 0},
    {29400, 29499, sheetTrelpost, 256, 32, 230, 28, 1, NOT_FORCED, 0},
    {29500, 29599, sheetToumeishot, 4, 4, 4, 4, 1, NOT_FORCED, 0},
    {29600, 29699, sheetKnife, 128, 64, 28, 28, 1, NOT_FORCED, 0},
    {29800, 29899, sheetWaterball, 96, 64, 26, 26, 1, NOT_FORCED, 0},
    {29900, 29999, sheetTivolkshot, 128, 128, 46, 46, 1, NOT_FORCED, 0},
    {30000, 30199, sheetTetunowa, 128, 128, 80, 80, 1, NOT_FORCED, 0},
};

// The plain shot knows fewer rows, and gives its knives a larger hit box.
const ShotLook basicShotLooks[] = {
    {22000, 22099, sheetUlvanbomb, 64, 64, 30, 30, 1, NOT_FORCED, 0},
    {23400, 23499, sheetKnife, 128, 64, 32, 32, 1, NOT_FORCED, 0},
};

// A ShotType in no row: a shot without a picture or a hit box.
constexpr ShotLook NO_LOOK = {0, 0, nullptr, 0, 0, 0, 0, 1, NOT_FORCED, 0};

// Returns the first matching row in table order, as a reference into static storage, so callers
// can test for a miss by address. For example, 23450 with the basic table misses every common row,
// then hits 23400–23499 and gets a 32 by 32 hit box instead of the full table's 17.
template <int N>
const ShotLook& LookOf(const ShotLook (&rows)[N], int shotType, bool withCommonRows = false) {
  if (withCommonRows) {
    // Called without withCommonRows, so the recursion stops after one level.
    const ShotLook& common = LookOf(commonShotLooks, shotType);
    // Common rows win over the caller's table whenever both hold the ShotType.
    if (&common != &NO_LOOK) return common;
  }
  for (const ShotLook& row : rows)
    if (shotType >= row.first && shotType <= row.last) return row;
  // A miss gives a null sheet and a zero hit box, with animDivisor still 1.
  return NO_LOOK;
}

void ApplyLook(ShotRecord& shot, const ShotLook& look) {
  ObjectHeader& h = shot.header;
  h.graphics = look.sheet;
  h.drawW = look.drawW;
  h.drawH = look.drawH;
  h.hitW = look.hitW;
  h.hitH = look.hitH;
  h.animDivisor = look.animDivisor;
  // A refilled record starts its animation again from the first frame.
  h.animFrame = 0;
  // Runs after FillShot has stored the caller's values. For example, 11400 ends with damage 10 and
  // kind 1, whatever the caller passed.
  if (look.forcedDamage != NOT_FORCED) {
    shot.damage = look.forcedDamage;
    shot.kind = static_cast<int8_t>(look.forcedKind);
  }
}

// Steps 1 to 3 shared by both fills: motion, values and the record made
// active. The counter is each caller's.
void FillShot(ShotRecord& shot, int accelTime, float x, float y, float speed, float angleDeg, float speedAccel,
              float xAccel, float yAccel, float angularVel, int shotType, int damage, int8_t kind,
              int pierceRule) {
  ObjectHeader& h = shot.header;
  // Accelerate in UpdateShot adds xAccel and yAccel into these offsets and then into velocity, so
  // they must start from zero for each new shot.
  shot.offX = 0.0f;
  shot.offY = 0.0f;
  h.x = x;
  h.y = y;
  shot.accelTime = accelTime;
  h.speed = speed;
  shot.angleDeg = angleDeg;
  shot.speedAccel = speedAccel;
  shot.xAccel = xAccel;
  shot.yAccel = yAccel;
  shot.angularVel = angularVel;
  shot.damage = damage;
  shot.kind = kind;
  shot.pierceRule = pierceRule;
  shot.shotType = shotType;
  // UpdateShot raises age before any check, so the first update sees age 1.
  shot.age = 0;
  h.onBlock = 0;
  // The offsets are zero here, so the first velocity comes from speed and angle alone.
  const float r = ShotAngleRadians(shot);
  h.vx = speed * platform::cosf(r);
  h.vy = speed * platform::sinf(r);
  // Set last, once every field holds the new shot.
  h.state = 1;
}

// The record remembers the ring slot it was filled at; the ring moves on.
void TakeRingSlot(ShotRecord& shot) {
  // Accelerate uses this slot to pick a sway pace, and map collision receives it too.
  shot.slot = shotRingIndex;
  AdvanceShotRingIndex();
}

}  // namespace

// The two trailing unnamed floats are accepted but never read.
void InitShot(ShotRecord& shot, int accelTime, float x, float y, float speed, float angleDeg, float speedAccel,
              float xAccel, float yAccel, float angularVel, int shotType, int damage, int8_t kind, int pierceRule,
              float, float) {
  FillShot(shot, accelTime, x, y, speed, angleDeg, speedAccel, xAccel, yAccel, angularVel, shotType, damage, kind,
           pierceRule);
  // Only the full fill clears counter; InitBasicShot leaves it as it was.
  shot.counter = 0;
  ApplyLook(shot, LookOf(shotLooks, shotType, true));
  // The two larger rings of member 4's special.
  if (shotType == 22701) shot.header.hitW = shot.header.hitH = 130.0f;
  // Placed after ApplyLook, which would otherwise put back the 90 by 90 box of the 22700–22799
  // row.
  if (shotType == 22702) shot.header.hitW = shot.header.hitH = 180.0f;
  // Last, so the slot belongs to a record that is already filled.
  TakeRingSlot(shot);
}

void InitBasicShot(ShotRecord& shot, int accelTime, float x, float y, float speed, float angleDeg,
                   float speedAccel, float xAccel, float yAccel, float angularVel, int shotType, int damage,
                   int8_t kind) {
  // The plain shot always gets pierceRule 0.
  FillShot(shot, accelTime, x, y, speed, angleDeg, speedAccel, xAccel, yAccel, angularVel, shotType, damage, kind,
           0);
  // A ShotType outside the common rows and the two basic rows gets NO_LOOK here, even when the
  // full table has a row for it.
  ApplyLook(shot, LookOf(basicShotLooks, shotType, true));
  TakeRingSlot(shot);
}

// Children fire from (x, y) rather than from the parent's header, so callers can pass a position
// they read before the parent's slot was reused.
void FireShotChildren(const ShotRecord& parent, float x, float y, const ShotChildren& c) {
  // The shooter is the parent's first player link, or player 0 when that link is null.
  PlayerRecord& shooter = parent.playerLinks[0] != nullptr ? *parent.playerLinks[0] : players[0];
  // Fresh locals on each call, so any state FireShots keeps through these pointers ends with the
  // call.
  float angleState = 0.0f;
  float offsetState = 0.0f;
  // Fields that ShotChildren lacks go in as zero, along with the trailing arguments.
  FireShots(&angleState, &offsetState, shooter, x, y, c.pattern, c.count, c.spread, 0.0f, c.speed, c.angle,
            c.speedAccel, c.xAccel, c.yAccel, 0.0f, c.accelTime, c.shotType, c.damage, c.kind, c.pierceRule, 0, 0,
            0.0f, 0.0f);
}

// Fires two volleys of nine 25604 shots over a full 360 degrees, with the same type, damage and
// pierce rule.
void BurstIntoTwoRings(const ShotRecord& parent, float x, float y, int damage) {
  PlaySoundMem(shotSounds[34], DX_PLAYTYPE_BACK, 1);
  // First volley: speed 6, braking by 0.2 each accelerating frame.
  ShotChildren burst{.shotType = 25604, .accelTime = 30, .damage = damage, .kind = 1, .pierceRule = 2,
                     .pattern = 3, .count = 9, .spread = 360.0f, .speed = 6.0f, .speedAccel = -0.2f};
  FireShotChildren(parent, x, y, burst);
  // The burst is reused, and only speed and braking change for the second volley: 4 and 0.13.
  burst.speed = 4.0f;
  burst.speedAccel = -0.13f;
  FireShotChildren(parent, x, y, burst);
}

// Fires a 22100 blast with a fixed damage of 10, while the ulvan bomb's 22100 blast scales by
// characterMultipliers[2] from 14.
void LeaveOneBlast(const ShotRecord& parent, float x, float y) {
  // Plays before the child is fired, even if the blast later falls in a slot that is off screen.
  PlaySoundMem(shotSounds[28], DX_PLAYTYPE_BACK, 1);
  FireShotChildren(parent, x, y, {.shotType = 22100, .accelTime = 60, .damage = 10, .kind = 1, .pierceRule = 22});
}
