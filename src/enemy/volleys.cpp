#include "enemy/volleys.h"

#include <cmath>

#include "enemy/enemies.h"
#include "enemy/enemy_bullets.h"
#include "enemy/spawn.h"
#include "platform/crt.h"
#include "platform/kit.h"
#include "world/float_to_int.h"
#include "world/pools.h"
#include "world/resources.h"
#include "world/room.h"

namespace {

constexpr float PI_AS_FLOAT = 3.14159f;
constexpr int CHARGE_LASER_SOUND = 16;
// The bullet ring's slots: a volley's later bullets overwrite its earlier
// ones beyond this many.
constexpr int64_t RING_SLOTS = ENEMY_BULLET_COUNT - 1;

// What a volley's kind shapes: how many bullets, where and how fast.
struct VolleyShape {
  int patternKind;
  int count;
  float spreadDeg;   // a spread of exactly 360 is replaced once, for the rest of the volley
  float param1;
  float param2;
  float x;
  float y;
  float speed;
};

// What every bullet of a volley carries, and who prepares its slot: the
// firing enemy, or nobody (an expiry set that releases nothing).
struct VolleyBullets {
  EnemyRecord* owner;
  int accelTime;
  float speedAccel;
  float xAccel;
  float yAccel;
  float angularVel;
  int shotType;
  int damage;
  uint8_t damageKind;
};

double Sin(double r) { return platform::sin(r); }
double Cos(double r) { return platform::cos(r); }
float Sin(float r) { return platform::sinf(r); }
float Cos(float r) { return platform::cosf(r); }

// The geometry of every kind in one arithmetic: Real is double for the
// enemies' volleys, whose angles and row offsets are worked out in extended
// precision and only stored as floats, and float for the expiry volleys,
// which round every step. Speeds are floats in both.
template <typename Real>
class VolleyMaker {
 public:
  VolleyMaker(VolleyShape& shape, const VolleyBullets& bullets) : s_(shape), b_(bullets) {}

  // base: the volley's direction; snapBias: what kinds 41 and 42 add before
  // truncating.
  //
  // The ring keeps the last RING_SLOTS bullets a volley writes, each slot
  // the last bullet written into it. A volley of more (the layered kinds
  // multiply their count by up to 360 layers or rows) writes only those:
  // the ring moves past the slots the earlier ones would have taken, and
  // whole layers and rows before them are passed over without their
  // geometry. Every random number is still drawn in its order, so the ring,
  // its index and the generator end as if every bullet had been written.
  void Release(Real base, Real snapBias) {
    const float p1 = s_.param1;
    const int64_t writes = Writes();
    if (writes > RING_SLOTS) {
      skip_ = writes - RING_SLOTS;
      PassRingSlots(skip_);
    }
    switch (s_.patternKind) {
      case 1:
      case 2:
        Fan(base, [&](Real a) { Bullet(s_.x, s_.y, s_.speed, a); });
        break;
      case 11:
      case 12:
        for (int64_t layer = 0; layer < Layers(); ++layer) {
          if (PassedOver(FanSize())) continue;
          const float speed = s_.speed * (1.0f - s_.param2 * static_cast<float>(layer));
          Fan(base, [&](Real a) { Bullet(s_.x, s_.y, speed, a); });
        }
        break;
      case 21:
      case 22:
        Fan(base, [&](Real a) {
          const int r = platform::rand() % 11;
          if (PassedOver(1)) return;
          Prepare();
          Make(s_.x, s_.y, s_.speed, a + static_cast<Real>(r - 5) * static_cast<Real>(p1) / Real{10});
        });
        break;
      case 31:
      case 32:
        for (int64_t row = 0; row < Layers(); ++row) {
          if (PassedOver(FanSize())) continue;
          const Real offset = RowOffset(row);
          Fan(base, [&](Real a) { RowBullet(offset, a, s_.speed); });
        }
        break;
      case 41:
      case 42:
        if (p1 == 0.0f) break;
        Fan(base, [&](Real a) {
          const Real step = static_cast<Real>(p1);
          Bullet(s_.x, s_.y, s_.speed, step * std::trunc(a / step + snapBias));
        });
        break;
      case 3:
      case 4:
        if (!RandomSpreadUsable()) break;
        for (int i = 0; i < s_.count; ++i) {
          Real angle;
          float speed;
          RandomPair(base, angle, speed);
          if (PassedOver(1)) continue;
          Prepare();
          Make(s_.x, s_.y, speed, angle);
        }
        break;
      case 13:
      case 14:
        if (!RandomSpreadUsable()) break;
        for (int group = 0; group < s_.count; ++group) {
          Real angle;
          float speed;
          RandomPair(base, angle, speed);
          if (PassedOver(Layers())) continue;
          for (int64_t layer = 0; layer < Layers(); ++layer)
            Bullet(s_.x, s_.y, (1.0f - static_cast<float>(layer) * s_.param2) * speed, angle);
        }
        break;
      case 33:
      case 34:
        if (!RandomSpreadUsable()) break;
        for (int group = 0; group < s_.count; ++group) {
          Real angle;
          float speed;
          RandomPair(base, angle, speed);
          if (PassedOver(Layers())) continue;
          for (int64_t row = 0; row < Layers(); ++row) RowBullet(RowOffset(row), angle, speed);
        }
        break;
      default:
        break;
    }
  }

 private:
  // The layers (or rows) of the layered kinds: the whole numbers from 0
  // below param1.
  int64_t Layers() const {
    const float p1 = s_.param1;
    if (!(p1 > 0.0f)) return 0;
    return p1 >= MAX_LAYERS ? static_cast<int64_t>(MAX_LAYERS) : static_cast<int64_t>(std::ceil(p1));
  }

  int64_t FanSize() const { return s_.count > 0 ? s_.count : 0; }

  // How many bullets the volley writes, in the order Release writes them.
  int64_t Writes() const {
    switch (s_.patternKind) {
      case 1:
      case 2:
      case 21:
      case 22:
        return FanSize();
      case 41:
      case 42:
        return s_.param1 == 0.0f ? 0 : FanSize();
      case 11:
      case 12:
      case 31:
      case 32:
        return Layers() * FanSize();
      case 3:
      case 4:
        return RandomSpreadUsable() ? FanSize() : 0;
      case 13:
      case 14:
      case 33:
      case 34:
        return RandomSpreadUsable() ? FanSize() * Layers() : 0;
      default:
        return 0;
    }
  }

  // True (and counted) when the next `writes` bullets all come before the
  // ones the ring keeps; a block that reaches into them is written, its
  // earlier bullets passed over one by one in Bullet.
  bool PassedOver(int64_t writes) {
    if (passed_ + writes > skip_) return false;
    passed_ += writes;
    return true;
  }

  // The ring index as `writes` bullets would leave it, from where the first
  // write would take it.
  static void PassRingSlots(int64_t writes) {
    EnemyBulletAtRingIndex();
    enemyBulletRingIndex = static_cast<int>((enemyBulletRingIndex + writes % RING_SLOTS) % RING_SLOTS);
  }

  // The directions of one fan around `base`: n = 1 fires along base whatever
  // the spread; for n >= 2 a spread of exactly 360 becomes 360 / n x (n - 1),
  // so a ring of n has even spacing and no doubled bullet.
  template <typename Each>
  void Fan(Real base, Each each) {
    const int n = s_.count;
    if (n <= 0) return;
    if (n == 1) {
      each(base);
      return;
    }
    for (int i = 0; i < n; ++i) {
      if (s_.spreadDeg == 360.0f)
        s_.spreadDeg = static_cast<float>(Real{360} / static_cast<Real>(n) * static_cast<Real>(n - 1));
      const Real spread = s_.spreadDeg;
      each(base - spread / Real{2} + spread * static_cast<Real>(i) / static_cast<Real>(n - 1));
    }
  }

  // Row L of p1 rows, p2 apart, centred on the volley's origin.
  Real RowOffset(int64_t row) const {
    const Real p1 = s_.param1;
    return (static_cast<Real>(row) - (p1 - Real{1}) / Real{2}) * static_cast<Real>(s_.param2);
  }

  // A bullet of direction `angle` on the row at `offset`, across its travel
  // (for angle 0 a positive offset is above the origin).
  void RowBullet(Real offset, Real angle, float speed) {
    const Real r = angle * static_cast<Real>(PI_AS_FLOAT) / Real{180};
    Bullet(static_cast<Real>(s_.x) + offset * Sin(r), static_cast<Real>(s_.y) - offset * Cos(r), speed, angle);
  }

  // The random kinds draw rand() mod trunc(spread + 1): a negative spread
  // has no modulus and releases nothing.
  bool RandomSpreadUsable() const { return s_.spreadDeg >= 0.0f && TruncToInt(s_.spreadDeg + 1.0f) >= 1; }

  // Two draws, in this order: whole degrees from the spread's lower edge,
  // then a speed factor of 0.80 to 1.20.
  void RandomPair(Real base, Real& angle, float& speed) {
    const int m = TruncToInt(s_.spreadDeg + 1.0f);
    const int r1 = platform::rand();
    angle = base - static_cast<Real>(s_.spreadDeg) / Real{2} + static_cast<Real>(r1 % m);
    const int r2 = platform::rand();
    speed = s_.speed * (static_cast<float>(r2 % 41 + 80) / 100.0f);
  }

  void Bullet(Real x, Real y, float speed, Real angle) {
    if (PassedOver(1)) return;
    Prepare();
    Make(x, y, speed, angle);
  }

  void Prepare() {
    if (b_.owner != nullptr) {
      PrepareEnemyBulletSlot(*b_.owner);
    } else {
      ResetEnemyBulletExpirySpawn(EnemyBulletAtRingIndex(), 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f,
                                  1.0f);
    }
  }

  void Make(Real x, Real y, float speed, Real angle) {
    InitEnemyBullet(EnemyBulletAtRingIndex(), b_.accelTime, static_cast<float>(x), static_cast<float>(y), speed,
                    static_cast<float>(angle), b_.speedAccel, b_.xAccel, b_.yAccel, b_.angularVel, b_.shotType,
                    b_.damage, b_.damageKind);
  }

  // Beyond this many layers a float no longer counts them one by one.
  static constexpr float MAX_LAYERS = 16777216.0f;

  VolleyShape& s_;
  const VolleyBullets& b_;
  int64_t skip_ = 0;     // the first writes, which the ring would not keep
  int64_t passed_ = 0;   // of them, those passed over so far
};

bool IsAimedKind(int patternKind) {
  const int digit = patternKind % 10;
  return digit == 2 || digit == 4;
}

// The clamp codes of an aimed volley, read off param2 (and taken off it).
void ClampAim(float& angleDeg, float& param2) {
  if (param2 >= 1000.0f && param2 < 2000.0f) {
    // Within 45 degrees of straight left.
    param2 -= 1000.0f;
    if (angleDeg >= -135.0f && angleDeg < 0.0f) angleDeg = -135.0f;
    if (angleDeg >= 0.0f && angleDeg <= 135.0f) angleDeg = 135.0f;
  }
  if (param2 >= 2000.0f && param2 < 3000.0f) {
    // Downward aims become horizontal.
    param2 -= 2000.0f;
    if (angleDeg >= 0.0f && angleDeg < 90.0f) angleDeg = 0.0f;
    else if (angleDeg >= 90.0f && angleDeg < 180.0f) angleDeg = 180.0f;
  }
  if (param2 >= 3000.0f && param2 < 4000.0f) {
    // Upward aims become horizontal.
    param2 -= 3000.0f;
    if (angleDeg >= -90.0f && angleDeg < 0.0f) angleDeg = 0.0f;
    else if (angleDeg >= -180.0f && angleDeg < -90.0f) angleDeg = -180.0f;
  }
}

}  // namespace

void FireEnemyBullets(EnemyRecord& enemy, float x, float y, int patternKind, int count, float spreadDeg,
                      float param1, float param2, float aimMode, const float& aimAngle,
                      const float& angleOffset, float speed, float angleDeg, float speedAccel, float xAccel,
                      float yAccel, float angularVel, int accelTime, int shotType, int damage,
                      uint8_t damageKind) {
  const ObjectHeader& body = enemy.header;
  if (IsLaserShotType(shotType)) {
    if (body.x < cameraX - 32.0f || body.x > cameraX + 640.0f + 32.0f) return;
    x = body.x;
    y = body.y;
    if (enemyBulletSoundCooldown <= 0) {
      PlaySoundMem(stageSounds[CHARGE_LASER_SOUND], DX_PLAYTYPE_BACK, 1);
      enemyBulletSoundCooldown = LASER_SOUND_COOLDOWN;
    }
  }
  if (body.facing == 1 && angleDeg <= 360.0f) angleDeg = 180.0f - angleDeg;

  double base = angleDeg;
  if (aimMode < 0.0f) base = aimAngle;
  if (aimMode > 0.0f) speed = speed + angleOffset;
  if (aimMode >= 0.0f) {
    if (IsAimedKind(patternKind)) {
      const double radians = AngleToPlayer(enemy.targetPlayer, x, y);
      angleDeg = static_cast<float>(radians * 180.0 / static_cast<double>(PI_AS_FLOAT));
      ClampAim(angleDeg, param2);
    }
    base = angleDeg;
  }
  // Snapped fans round half away from zero by the sign of the direction
  // worked out above, also when the volley is centred on aimAngle.
  const double snapBias = angleDeg >= 0.0f ? 0.5 : -0.5;

  VolleyShape shape{patternKind, count, spreadDeg, param1, param2, x, y, speed};
  const VolleyBullets bullets{&enemy, accelTime, speedAccel, xAccel, yAccel, angularVel, shotType, damage,
                              damageKind};
  VolleyMaker<double>(shape, bullets).Release(base, snapBias);
}

void PrepareEnemyBulletSlot(EnemyRecord& enemy) {
  EnemyBulletRecord& bullet = EnemyBulletAtRingIndex();
  bullet.owner = enemy.slot;
  ResetEnemyBulletExpirySpawn(bullet, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f);
  if (enemy.expiryKind == 0) return;
  const ShotPattern& e = enemy.expiryPattern;
  // The expiry pattern's firstFrame holds the released bullets' ShotType;
  // its angle stays as stored until the release mirrors it.
  SetEnemyBulletExpirySpawn(bullet, enemy.expiryKind, e.count[0], e.spreadDeg[0], e.speed[0], e.angleDeg[0],
                            e.speedAccel[0], e.xAccel[0], e.yAccel[0], e.angularVel[0], e.accelTime[0],
                            e.firstFrame[0], e.param1[0], e.param2[0], e.aimMode[0], enemy.header.facing);
}

void EmitEnemyBulletVolley(int patternKind, float angleDeg, int count, float x, float y, float speed,
                           float speedAccel, float xAccel, float yAccel, float angularVel, int accelTime,
                           int shotType, float spreadDeg, float param1, float param2, int targetPlayer, int damage,
                           uint8_t damageKind) {
  float base = angleDeg;
  if (IsAimedKind(patternKind)) base = AngleToPlayer(targetPlayer, x, y) * 180.0f / PI_AS_FLOAT;
  VolleyShape shape{patternKind, count, spreadDeg, param1, param2, x, y, speed};
  const VolleyBullets bullets{nullptr, accelTime, speedAccel, xAccel, yAccel, angularVel, shotType, damage,
                              damageKind};
  VolleyMaker<float>(shape, bullets).Release(base, 0.5f);
}
