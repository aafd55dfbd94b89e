// One volley of enemy bullets: fans, rings, layered fans, jittered fans,
// parallel rows, fans snapped to a grid of directions and random sprays, each
// kind with an aimed twin one higher (1 to 4, 11 to 14, 21, 22, 31 to 34, 41,
// 42; other kinds release nothing). Two makers share the geometry: the
// enemies' volleys and the volleys that expiring bullets release. A volley of
// more bullets than the ring's 1023 slots writes only its last 1023, which is
// what the ring would keep of it; its random numbers are all drawn and the
// ring index ends where writing every bullet would leave it.
#pragma once

#include <cstdint>

struct EnemyRecord;

// Frames before a laser volley may play its charge sound again; the in-game
// loop counts it down every frame, a laser volley sets it to 10.
constexpr int LASER_SOUND_COOLDOWN = 10;

// Fires one volley from (x, y) into the bullet ring. Lasers (34700 to 34799)
// fire only while the enemy is within 32 px of the view, from the enemy's
// centre. A right-facing enemy mirrors a stored angle of at most 360;
// aimMode < 0 centres the volley on *aimAngle, aimMode > 0 adds *angleOffset
// to the speed; with aimMode >= 0 the aimed kinds aim at the enemy's target,
// clamped by the codes 1000, 2000 and 3000 in param2. aimAngle and
// angleOffset are only read (callers without aim state pass a scratch value
// with aimMode 0). Each bullet: PrepareEnemyBulletSlot, then InitEnemyBullet.
// A negative spread in the random kinds, or param1 0 in kinds 41 and 42,
// releases nothing and draws no random number.
void FireEnemyBullets(EnemyRecord& enemy, float x, float y, int patternKind, int count, float spreadDeg,
                      float param1, float param2, float aimMode, const float& aimAngle,
                      const float& angleOffset, float speed, float angleDeg, float speedAccel, float xAccel,
                      float yAccel, float angularVel, int accelTime, int shotType, int damage,
                      uint8_t damageKind);

// The bullet at enemyBulletRingIndex becomes the enemy's (owner := its slot)
// and gets its expiry set: the enemy's expiry pattern while its expiryKind is
// not 0 (angle as stored, facing the enemy's), else one that releases nothing.
void PrepareEnemyBulletSlot(EnemyRecord& enemy);

// The volley an expiring bullet releases from (x, y): the geometry of
// FireEnemyBullets without its laser gate, facing, aim modes and clamp codes,
// every step rounded to a float, kinds 41 and 42 always rounding half up
// before truncating; aimed kinds aim at targetPlayer from (x, y). Each bullet
// gets an expiry set that releases nothing, then InitEnemyBullet. Only the
// bullets' update calls it.
void EmitEnemyBulletVolley(int patternKind, float angleDeg, int count, float x, float y, float speed,
                           float speedAccel, float xAccel, float yAccel, float angularVel, int accelTime,
                           int shotType, float spreadDeg, float param1, float param2, int targetPlayer, int damage,
                           uint8_t damageKind);
