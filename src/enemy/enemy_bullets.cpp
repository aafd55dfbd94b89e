/*
 * Sets up and advances enemy bullets. InitEnemyBullet fills a record with its position,
 * difficulty-scaled speed and motion values, then takes its sheet, sizes and default damage from
 * the ShotType table and moves the ring index on. UpdateEnemyBullet runs once a frame in a fixed
 * order: age, accelerations inside the window, move, the ShotType's own rules, the expiry volley,
 * turning back into view, and culling. Each step reads what the earlier ones left, so reordering
 * them changes behaviour. The expiry volley is stored beforehand with SetEnemyBulletExpirySpawn
 * and fires from UpdateEnemyBullet.
 */
#include "enemy/enemy_bullets.h"

#include <cstdint>
#include <cstdlib>

#include "common/frame.h"
#include "enemy/spawn.h"
#include "enemy/volleys.h"
#include "platform/crt.h"
#include "platform/kit.h"
#include "save/run_state.h"
#include "world/pools.h"
#include "world/resources.h"
#include "world/room.h"


namespace {

constexpr float PI_AS_FLOAT = 3.14159f;
// A laser's centre lies half a beam (796 x 0.5) out from where it starts.
constexpr float LASER_HALF_LENGTH = 398.0f;

constexpr int WALL_HIT_SOUND = 0;
constexpr int WALL_KNIFE_SOUND = 3;
constexpr int WALL_BOUNCE_SOUND = 4;

float Radians(float angleDeg) { return angleDeg * PI_AS_FLOAT / 180.0f; }

// What a ShotType's block gives a bullet. A damage or kind of -1 keeps the
// caller's.
struct ShotTypeBlock {
  // An inclusive ShotType range. The search takes the first row whose range contains the ShotType,
  // so an overlapping row placed later would never be reached.
  int first, last;
  int* sheet;
  int drawW, drawH;
  float hitW, hitH;
  int frameCount, animDivisor;
  int damage, damageKind;
};

// Rows give sheet, draw size, hit size, frame count, animation divisor, damage and damage kind.
// For example, 29400 and 29500 share a sheet but swap hit width and height, 206 by 14 against 14
// by 206.
constexpr ShotTypeBlock shotTypeBlocks[] = {
    {10000, 10099, sheetTamahari, 32, 32, 8, 8, 1, 1, 20, 1},
    {10100, 10199, sheetRstar, 64, 64, 22, 22, 16, 1, 25, 1},
    {10200, 10299, sheetTamad, 32, 32, 16, 16, 4, 1, 15, 1},
    {10300, 10399, sheetTamakoori, 32, 32, 8, 8, 1, 1, 20, 3},
    {10400, 10499, sheetTamac, 32, 32, 8, 8, 4, 1, 15, 1},
    {10500, 10599, sheetTamafire, 64, 64, 22, 22, 4, 4, 30, 2},
    {10600, 10699, sheetTamaknife, 64, 64, 12, 12, 4, 1, 30, 1},
    {10700, 10799, sheetTamaf, 64, 64, 35, 35, 4, 1, 40, 1},
    {10800, 10899, sheetTamae, 32, 32, 20, 20, 4, 1, 20, 1},
    {10900, 10999, sheetTamag, 64, 64, 23, 23, 4, 1, 40, 1},
    {11000, 11099, sheetTamakunai, 64, 64, 12, 12, 4, 1, 40, 1},
    {11100, 11199, sheetTamayuurei, 64, 64, 30, 30, 4, 1, 30, 1},
    {11200, 11299, sheetTamamissile, 32, 32, 8, 8, 1, 1, 20, 1},
    {11300, 11399, sheetTatumaki, 64, 64, 30, 30, 8, 2, 30, 5},
    {11400, 11499, sheetTamaa, 16, 16, 4, 4, 16, 4, 13, 1},
    {11500, 11599, sheetTamab, 32, 32, 6, 6, 16, 4, 20, 1},
    {31700, 31799, sheetTamab, 32, 32, 6, 6, 16, 4, 20, 1},
    {31900, 31999, sheetTamab, 32, 32, 6, 6, 16, 4, 20, 1},
    {11600, 11699, sheetTamaonnpu, 64, 64, 20, 20, 4, 1, 24, 1},
    {20000, 20099, sheetHoming, 64, 64, 52, 52, 1, 1, -1, -1},
    {22000, 22099, sheetUlvanbomb, 64, 64, 24, 24, 1, 1, 25, 1},
    {22100, 22199, sheetBakudan, 128, 128, 84, 84, 16, 1, 30, 1},
    {22200, 22299, sheetIce, 64, 64, 22, 22, 2, 1, 30, 3},
    {22300, 22399, sheetIcebomb, 128, 128, 96, 96, 16, 1, 30, 3},
    {22500, 22699, sheetDaiya, 96, 32, 8, 8, 128, 1, 20, 1},
    {22700, 22799, sheetRing, 160, 128, 150, 150, 13, 1, 35, 1},
    {22800, 22899, sheetFireball, 80, 64, 21, 21, 16, 1, 30, 2},
    {22900, 22999, sheetWaterball, 64, 64, 26, 26, 16, 1, 25, 3},
    {23400, 23599, sheetKnife, 128, 64, 16, 16, 8, 1, 30, 1},
    {23800, 23899, sheetYshot, 64, 64, 24, 24, 4, 1, 25, 1},
    {31400, 31499, sheetYshot, 64, 64, 24, 24, 4, 1, 25, 1},
    {24100, 24199, sheetYat, 128, 128, 64, 64, 4, 1, 30, 1},
    {24200, 24299, sheetHarvshot, 192, 64, 24, 24, 4, 1, 30, 1},
    {24600, 24699, sheetTolkashot, 96, 32, 8, 8, 5, 1, 20, 1},
    {24800, 24899, sheetZorpshot, 192, 64, 32, 32, 1, 1, 35, 1},
    {25100, 25199, sheetDweskashot, 256, 32, 18, 18, 5, 1, 30, 1},
    {25500, 25699, sheetYshot, 64, 64, 24, 24, 4, 1, 25, 1},
    {25900, 25999, sheetNinnjinn, 64, 32, 10, 10, 1, 1, -1, -1},
    {26000, 26099, sheetNurored, 128, 128, 68, 68, 1, 1, 30, 1},
    {26200, 26299, sheetPirlaxshot, 128, 32, 14, 14, 9, 1, 25, 1},
    {26400, 26499, sheetVostashot, 128, 32, 22, 22, 17, 1, 30, 1},
    {26600, 26699, sheetBigtama, 96, 96, 28, 28, 4, 1, 30, 1},
    {27500, 27599, sheetBrelshot, 128, 64, 70, 70, 16, 1, 40, 2},
    {27700, 27799, sheetBigtama, 96, 96, 50, 50, 4, 1, 30, 1},
    {27800, 27899, sheetBigtama, 96, 96, 32, 32, 4, 1, 30, 2},
    {27900, 27999, sheetBigtama, 96, 96, 24, 24, 4, 1, 30, 2},
    {28000, 28099, sheetBigtama, 96, 96, 16, 16, 4, 1, 30, 2},
    {28600, 28699, sheetDirkoshot, 32, 32, 16, 16, 1, 1, 25, 1},
    {29400, 29499, sheetTrelpost, 256, 32, 206, 14, 1, 1, 30, 1},
    {29500, 29599, sheetTrelpost, 256, 32, 14, 206, 1, 1, 30, 1},
    {29900, 29999, sheetTivolkshot, 128, 128, 38, 38, 4, 1, 40, 1},
    {30000, 30099, sheetTetunowa, 128, 128, 66, 66, 2, 1, 40, 1},
    // Never touches a player.
    {30100, 30199, sheetTetunowa, 128, 128, -120, -120, 2, 1, 40, 1},
    {30200, 30299, sheetYshot, 64, 64, 14, 14, 4, 1, 20, 1},
    {30300, 30399, sheetYat, 128, 128, 36, 36, 4, 1, 25, 1},
    {30400, 30499, sheetBigtama2, 96, 96, 32, 32, 4, 1, 35, 1},
    {30500, 30599, sheetSpinshot, 32, 32, 14, 14, 4, 1, 20, 1},
    {31500, 31699, sheetSpinshot, 32, 32, 14, 14, 4, 1, 20, 1},
    {31800, 31899, sheetRstar, 64, 64, 7, 7, 16, 1, 20, 1},
    {32500, 32599, sheetFuda, 32, 32, 7, 7, 4, 1, 25, 1},
    {34700, 34799, sheetLazerm, 832, 16, 8, 8, 4, 1, 40, 1},
    {36100, 36199, sheetYshot, 64, 64, 24, 24, 4, 1, 35, 1},
    {36200, 36399, sheetToumei, 4, 4, 4, 4, 1, 1, 30, 1},
    {36400, 36499, sheetBigtama3, 32, 32, 6, 6, 5, 1, 25, 3},
};

// A linear search that returns nullptr for a ShotType in no row, such as 12000, which falls
// between the 11600 and 20000 blocks.
const ShotTypeBlock* FindShotTypeBlock(int shotType) {
  for (const ShotTypeBlock& block : shotTypeBlocks)
    if (shotType >= block.first && shotType <= block.last) return &block;
  return nullptr;
}

// animFrame goes back to 0 even when no row matches. An unmatched bullet gets no graphics, a zero
// draw size and the no-body hit size, but keeps the damage it was given.
void ApplyShotTypeBlock(EnemyBulletRecord& bullet) {
  ObjectHeader& h = bullet.header;
  h.animFrame = 0;
  const ShotTypeBlock* block = FindShotTypeBlock(bullet.shotType);
  if (block == nullptr) {
    h.graphics = nullptr;
    h.drawW = h.drawH = 0;
    h.hitW = h.hitH = NO_BODY_HIT_SIZE;
    h.frameCount = h.animDivisor = 1;
    return;
  }
  h.graphics = block->sheet;
  h.drawW = block->drawW;
  h.drawH = block->drawH;
  h.hitW = block->hitW;
  h.hitH = block->hitH;
  h.frameCount = block->frameCount;
  h.animDivisor = block->animDivisor;
  if (block->damage >= 0) bullet.damage = block->damage;
  if (block->damageKind >= 0) bullet.damageKind = static_cast<uint8_t>(block->damageKind);
  // Two diamonds of the block are stronger or icy.
  if (bullet.shotType == 22507) bullet.damage = 35;
  if (bullet.shotType == 22504) bullet.damageKind = 3;
}

// The enemy-bullet speed factor of each difficulty (difficultyFactor is its
// reciprocal); a difficulty beyond the table takes the last.
float DifficultySpeedFactor() {
  // Speed 4 at difficulty 2 becomes 4 x 1.17 = 4.68. Difficulty 7 takes 1.34, like 3.
  constexpr float factors[4] = {0.85f, 1.0f, 1.17f, 1.34f};
  return factors[difficulty < 4 ? difficulty : 3];
}

void PlayStageSound(int sound) { PlaySoundMem(stageSounds[sound], DX_PLAYTYPE_BACK, 1); }

// The offsets hold the sum of xAccel and yAccel, so they push on top of the heading. A yAccel of
// 0.1 adds 1.0 px a frame downward after ten accelerated frames.
void RecomputeVelocity(EnemyBulletRecord& bullet) {
  ObjectHeader& h = bullet.header;
  const float r = Radians(bullet.angleDeg);
  h.vx = platform::cosf(r) * h.speed + bullet.offsetX;
  h.vy = platform::sinf(r) * h.speed + bullet.offsetY;
}

// Stages 1291 and 1351 straighten their lasers' turn by `step` a frame.
void DecayLaserTurn(EnemyBulletRecord& bullet) {
  float step = 0.0f;
  if (currentStage == 1291) step = 0.07f;
  if (currentStage == 1351) step = 0.04f;
  // With angularVel 0.3 in stage 1291 the turn goes 0.23, then 0.16, then 0.09, which the last
  // test snaps to 0. A value smaller than one step crosses zero, is pushed back by the second test
  // and then snaps as well.
  if (step == 0.0f || !IsLaserShotType(bullet.shotType)) return;
  if (bullet.angularVel > 0.0f) bullet.angularVel -= step;
  if (bullet.angularVel < 0.0f) bullet.angularVel += step;
  if (bullet.angularVel > -0.1f && bullet.angularVel < 0.1f) bullet.angularVel = 0.0f;
}

// The view is 640 px wide from cameraX, while its vertical range 0 to 480 ignores the camera.
bool OutsideView(const ObjectHeader& h) {
  return h.x < cameraX || h.x > cameraX + 640.0f || h.y < 0.0f || h.y > 480.0f;
}

// One bounce off the view's edges back into it: sideways ones turn the
// direction about the vertical, the others about the horizontal.
void BounceOffViewEdge(EnemyBulletRecord& bullet) {
  // The 16 px nudge puts the bullet back inside, so the next frame does not flip it again. A 30°
  // heading leaving the right edge becomes 150°; leaving the top, -30° becomes 30°.
  ObjectHeader& h = bullet.header;
  if (h.x < cameraX) {
    bullet.angleDeg = 180.0f - bullet.angleDeg;
    h.x += 16.0f;
  } else if (h.x > cameraX + 640.0f) {
    bullet.angleDeg = 180.0f - bullet.angleDeg;
    h.x -= 16.0f;
  } else {
    bullet.angleDeg = -bullet.angleDeg;
    if (h.y < 0.0f)
      h.y += 16.0f;
    else
      h.y -= 16.0f;
  }
}

// A diamond that bounces once off the sides or the top, never the bottom.
// True when it bounced.
bool BounceDiamondOnce(EnemyBulletRecord& bullet) {
  ObjectHeader& h = bullet.header;
  // Age 10000 is the once-only mark: at or past it the diamond never bounces again. Jumping age
  // also moves it relative to accelTime, which drives the acceleration window and the expiry
  // check.
  if (!OutsideView(h) || bullet.age >= 10000) return false;
  if (h.x < cameraX || h.x > cameraX + 640.0f || h.y < 0.0f) {
    BounceOffViewEdge(bullet);
    bullet.age = 10000;
    return true;
  }
  return false;
}

// Bouncing red eggs: off the view's sides and the floor at y 352, quietly
// ending with a thud from age 320 on.
void BounceRedEgg(EnemyBulletRecord& bullet) {
  ObjectHeader& h = bullet.header;
  auto bounced = [&] {
    if (bullet.age < 320) {
      PlayStageSound(WALL_BOUNCE_SOUND);
    } else {
      h.state = 0;
      PlayStageSound(WALL_HIT_SOUND);
    }
  };
  // Sides flip the direction and clamp 3 px inside. The floor flips only offsetY, the accumulated
  // vertical push, not the heading. A side and the floor in one frame play two sounds.
  const float fromLeft = h.x - cameraX;
  if (fromLeft < 0.0f || fromLeft > 640.0f) {
    bullet.angleDeg = 180.0f - bullet.angleDeg;
    h.x = fromLeft < 0.0f ? cameraX + 3.0f : cameraX + 637.0f;
    bounced();
  }
  if (h.y > 352.0f) {
    bullet.offsetY = -bullet.offsetY;
    bounced();
  }
}

// Knives bounce inside a box (a smaller one in stage 550), ending once they
// are 640 frames old.
void BounceKnifeInBox(EnemyBulletRecord& bullet) {
  ObjectHeader& h = bullet.header;
  const bool stage550 = currentStage == 550;
  // Stage 550's box runs x 32 to 608 from the camera and y 32 to 416; otherwise x 0 to 640 and y
  // 64 to 384.
  const float left = cameraX + (stage550 ? 32.0f : 0.0f);
  const float right = cameraX + (stage550 ? 608.0f : 640.0f);
  const float bottom = stage550 ? 416.0f : 384.0f;
  const float top = stage550 ? 32.0f : 64.0f;
  auto bounced = [&] {
    PlayStageSound(WALL_KNIFE_SOUND);
    if (bullet.age >= 640) h.state = 0;
  };
  // Each wall pushes the knife back by its speed on that axis before turning it. A corner can run
  // two branches in one frame.
  if (h.x < left) {
    h.x += std::abs(h.vx);
    bullet.angleDeg = 180.0f - bullet.angleDeg;
    bounced();
  }
  if (h.x > right) {
    h.x -= std::abs(h.vx);
    bullet.angleDeg = 180.0f - bullet.angleDeg;
    bounced();
  }
  if (h.y > bottom) {
    h.y -= std::abs(h.vy);
    bullet.angleDeg = -bullet.angleDeg;
    bounced();
  }
  if (h.y < top) {
    h.y += std::abs(h.vy);
    bullet.angleDeg = -bullet.angleDeg;
    bounced();
  }
}

// The ShotTypes' own rules after the move, each on the ShotType as it stands.
void ApplyShotTypeRules(EnemyBulletRecord& bullet) {
  ObjectHeader& h = bullet.header;
  int type = bullet.shotType;
  // In stage 1631 a diamond off either side within y 0 to 192 re-aims at player 0 every frame it
  // stays there. 57.295826 turns radians into degrees.
  if (type >= 22500 && type <= 22699 && currentStage == 1631 && (h.x < cameraX || h.x > cameraX + 640.0f) &&
      h.y > 0.0f && h.y < 192.0f)
    bullet.angleDeg = AngleToPlayer(0, h.x, h.y) * 57.295826f;
  // 672 px is the view plus 16 px either side. A knife at cameraX - 17 reappears at cameraX + 655,
  // and the age mark stops a second wrap.
  if (type == 23401 && currentStage == 1991 && bullet.age < 10000) {
    // Leaving the view sideways wraps it round once.
    if (h.x < cameraX - 16.0f) {
      bullet.age = 10000;
      h.x += 672.0f;
    } else if (h.x > cameraX + 656.0f) {
      bullet.age = 10000;
      h.x -= 672.0f;
    }
  }
  // Each bounce adds 1000 to age, and no bounce happens from 7000 on, so a ring bounces at most
  // seven times.
  if (type == 30000 && OutsideView(h) && bullet.age < 7000) {
    BounceOffViewEdge(bullet);
    bullet.age += 1000;
    PlayStageSound(WALL_KNIFE_SOUND);
  }
  // The changed ShotType is read again, so later rules see 22500, which none of them match. The
  // block is not reapplied, so damage kind 3 stays.
  if (type == 22504 && currentStage == 1991 && BounceDiamondOnce(bullet)) bullet.shotType = 22500;
  type = bullet.shotType;
  if (type == 22507) BounceDiamondOnce(bullet);
  if (type >= 26000 && type <= 26099) BounceRedEgg(bullet);
  if (type >= 23500 && type <= 23599) BounceKnifeInBox(bullet);
  // They end one frame after accelTime; their drawing fades them over the frames before.
  if ((type == 11300 || type == 11100) && bullet.age > bullet.accelTime) h.state = 0;
}

// The expiry volley, released once, on the update where age equals accelTime.
void ReleaseExpiryVolley(EnemyBulletRecord& bullet) {
  ExpirySpawn& e = bullet.expirySpawn;
  // A patternKind of 0 means the bullet carries no expiry volley.
  if (e.patternKind == 0 || bullet.age != bullet.accelTime) return;
  // Facing 1 mirrors about the vertical, so 30° becomes 150°. Angles above 360 are left as they
  // are.
  if (bullet.header.facing == 1 && e.angleDeg <= 360.0f) e.angleDeg = 180.0f - e.angleDeg;
  // Aimed expiry kinds aim at player 0, whichever player the enemy targets.
  EmitEnemyBulletVolley(e.patternKind, e.angleDeg, e.count, bullet.header.x, bullet.header.y, e.speed,
                        e.speedAccel, e.xAccel, e.yAccel, e.angularVel, e.accelTime, e.shotType, e.spreadDeg,
                        e.param1, e.param2, 0, bullet.damage, bullet.damageKind);
  // The bullet ends as its volley leaves.
  bullet.header.state = 0;
}

// Outside the view during the acceleration phase: knives bounce back in, red
// eggs below the view turn upwards.
void TurnBackIntoView(EnemyBulletRecord& bullet) {
  ObjectHeader& h = bullet.header;
  // Only inside the acceleration window, while age is at most accelTime.
  if (!OutsideView(h) || bullet.age > bullet.accelTime) return;
  const int type = bullet.shotType;
  if (type >= 23500 && type <= 23599) {
    PlayStageSound(WALL_KNIFE_SOUND);
    BounceOffViewEdge(bullet);
  }
  if (type >= 26000 && type <= 26099 && h.y > 480.0f) {
    // The vertical velocity reverses at the next frame's recomputation.
    const float s = platform::sinf(Radians(bullet.angleDeg)) * h.speed;
    // With s 2 and offsetY 3, vy was 5. The new offset is -5 - 2 = -7, so the next recomputation
    // gives 2 - 7 = -5.
    bullet.offsetY = -(bullet.offsetY + s) - s;
    h.y -= 8.0f;
  }
}

// Removed beyond the view by half the bullet's width plus a margin; the
// width serves for the vertical margins too, so long lasers live far off.
void CullOutsideView(EnemyBulletRecord& bullet) {
  ObjectHeader& h = bullet.header;
  // Integer halving of drawW. A laser 832 wide has half 416, so it lives until x is 448 px beyond
  // either view side or y passes -493 or 896.
  const float half = static_cast<float>(h.drawW / 2);
  if (h.x < cameraX - half - 32.0f || h.x > cameraX + 640.0f + half + 32.0f || h.y < -(half + 77.0f) ||
      h.y > 480.0f + half)
    h.state = 0;
}

}  // namespace

EnemyBulletRecord& EnemyBulletAtRingIndex() {
  // An index below 0, or at or past ENEMY_BULLET_COUNT - 1, restarts at 0, so this never returns
  // the final array slot.
  if (enemyBulletRingIndex < 0 || enemyBulletRingIndex >= ENEMY_BULLET_COUNT - 1) enemyBulletRingIndex = 0;
  return enemyBullets[enemyBulletRingIndex];
}

// Offsets start at 0, and a direction at or above PSEUDO_RANDOM_DIRECTION is replaced. A laser's
// position moves 398 px along its direction, so the header holds the beam's centre. Velocity uses
// the difficulty-scaled speed. slot records the ring index before it advances. The block runs
// last, so its damage overrides the caller's unless it is -1. expirySpawn, facing and owner are
// not written and keep the record's previous values.
void InitEnemyBullet(EnemyBulletRecord& bullet, int accelTime, float x, float y, float speed, float angleDeg,
                     float speedAccel, float xAccel, float yAccel, float angularVel, int shotType, int damage,
                     uint8_t damageKind) {
  ObjectHeader& h = bullet.header;
  bullet.offsetX = 0.0f;
  bullet.offsetY = 0.0f;
  bullet.accelTime = accelTime;
  bullet.shotType = shotType;
  bullet.age = 0;
  bullet.angleDeg = angleDeg >= PSEUDO_RANDOM_DIRECTION ? PseudoRandomDirection(frameCounter) : angleDeg;
  const float r = Radians(bullet.angleDeg);
  if (IsLaserShotType(shotType)) {
    x = x + platform::cosf(r) * LASER_HALF_LENGTH;
    y = y + platform::sinf(r) * LASER_HALF_LENGTH;
  }
  h.x = x;
  h.y = y;
  h.speed = speed * DifficultySpeedFactor();
  bullet.speedAccel = speedAccel;
  bullet.damage = damage;
  bullet.xAccel = xAccel;
  bullet.damageKind = damageKind;
  bullet.yAccel = yAccel;
  bullet.angularVel = angularVel;
  h.vx = platform::cosf(r) * h.speed;
  h.vy = platform::sinf(r) * h.speed;
  h.state = 1;
  bullet.slot = enemyBulletRingIndex;
  ApplyShotTypeBlock(bullet);
  AdvanceEnemyBulletRingIndex();
}

void UpdateEnemyBullet(EnemyBulletRecord& bullet) {
  ObjectHeader& h = bullet.header;
  bullet.age += 1;
  // The window covers ages 1 to accelTime + 1: accelTime 10 accelerates through age 11, and
  // accelTime 0 still gets one step. Widening keeps accelTime + 1 from wrapping for a very large
  // accelTime.
  if (int64_t{bullet.age} <= int64_t{bullet.accelTime} + 1) {
    bullet.offsetX += bullet.xAccel;
    bullet.offsetY += bullet.yAccel;
    h.speed += bullet.speedAccel;
    bullet.angleDeg += bullet.angularVel;
    RecomputeVelocity(bullet);
  }
  DecayLaserTurn(bullet);
  // Knives keep steering by their direction, so that bounces change course.
  if (bullet.shotType >= 23500 && bullet.shotType <= 23599) RecomputeVelocity(bullet);
  h.x += h.vx;
  h.y += h.vy;
  // The rules see the moved position. The expiry check follows, so a bullet ended by a rule still
  // releases its volley if age equals accelTime; culling comes last.
  ApplyShotTypeRules(bullet);
  ReleaseExpiryVolley(bullet);
  TurnBackIntoView(bullet);
  CullOutsideView(bullet);
}

void ResetEnemyBulletExpirySpawn(EnemyBulletRecord& bullet, float spreadDeg, float speed, float angleDeg,
                                 float speedAccel, float xAccel, float yAccel, float angularVel, float param1,
                                 float param2, float aimMode) {
  // Stores a blank expiry, patternKind 0 with count 1, accelTime 1 and ShotType 1, so nothing is
  // released. It keeps the bullet's current facing.
  const int facing = bullet.header.facing;
  SetEnemyBulletExpirySpawn(bullet, 0, 1, spreadDeg, speed, angleDeg, speedAccel, xAccel, yAccel, angularVel, 1, 1,
                            param1, param2, aimMode, facing);
}

void SetEnemyBulletExpirySpawn(EnemyBulletRecord& bullet, int patternKind, int count, float spreadDeg, float speed,
                               float angleDeg, float speedAccel, float xAccel, float yAccel, float angularVel,
                               int accelTime, int shotType, float param1, float param2, float aimMode,
                               int facing) {
  ExpirySpawn& e = bullet.expirySpawn;
  e.accelTime = accelTime;
  e.speed = speed;
  e.angleDeg = angleDeg;
  e.speedAccel = speedAccel;
  e.xAccel = xAccel;
  e.yAccel = yAccel;
  e.angularVel = angularVel;
  e.patternKind = patternKind;
  e.count = count;
  e.shotType = shotType;
  e.spreadDeg = spreadDeg;
  e.param1 = param1;
  e.param2 = param2;
  e.aimMode = aimMode;
  // Facing is written here, and the release reads it to mirror the stored angle.
  bullet.header.facing = facing;
}
