// The enemy room of EnemyFixture with an empty bullet ring at index 0, the
// laser sound's cooldown run out, and helpers to fire from a plain emitter
// and to read back what a volley made.
#pragma once

#include <vector>

#include "enemy/enemy_bullets.h"
#include "enemy/volleys.h"
#include "enemy_fixture.h"

namespace enemytest {

// What a test reads of one bullet.
struct Shot {
  float x, y, angleDeg, speed;
};

class FireFixture : public EnemyFixture {
 protected:
  void SetUp() override {
    EnemyFixture::SetUp();
    for (EnemyBulletRecord& b : enemyBullets) b = EnemyBulletRecord{};
    enemyBulletRingIndex = 0;
    enemyBulletSoundCooldown = 0;
    difficultyFactor = 1.0f;
  }

  // An active, left-facing invisible emitter at (x, y) (its muzzle there too)
  // that fires 10000s.
  static EnemyRecord& Emitter(float x = 320.0f, float y = 200.0f, int bulletKind = 10000) {
    EnemyRecord& e = Spawn({.x = x, .y = y, .kind = 49, .aiClass = 31, .solid = 0, .maxXSpeed = 111.1f,
                            .yAccel = 0.0f, .bulletKind = bulletKind});
    e.header.state = ENEMY_STATE_ACTIVE;
    e.header.x = x;
    e.header.y = y;
    e.header.facing = 0;
    e.muzzleX = x;
    e.muzzleY = y;
    return e;
  }

  // The bullets made since the ring stood at `from`, in the order made.
  static std::vector<Shot> MadeSince(int from) {
    std::vector<Shot> made;
    for (int i = from; i != enemyBulletRingIndex; i = (i + 1) % (ENEMY_BULLET_COUNT - 1)) {
      const EnemyBulletRecord& b = enemyBullets[i];
      made.push_back({b.header.x, b.header.y, b.angleDeg, b.header.speed});
    }
    return made;
  }

  static int ActiveBullets(int shotType = -1) {
    int n = 0;
    for (const EnemyBulletRecord& b : enemyBullets)
      if (b.header.state == 1 && (shotType < 0 || b.shotType == shotType)) ++n;
    return n;
  }

  // The bullets' layer of a world frame: each active bullet updated, then
  // drawn, in pool order.
  static void RunBulletFrames(int n) {
    for (int i = 0; i < n; ++i) {
      for (EnemyBulletRecord& b : enemyBullets) {
        if (b.header.state != 1) continue;
        UpdateEnemyBullet(b);
        DrawEnemyBullet(b);
      }
      ++frameCounter;
      --enemyBulletSoundCooldown;
    }
  }
};

}  // namespace enemytest
