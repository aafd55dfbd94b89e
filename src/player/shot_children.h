// What the shots' own code shares: ShotType ranges, and the shots a shot
// fires (explosions it leaves, trails, bursts), all through player slot 1's
// record as the game has it.
#pragma once

struct ShotRecord;

inline bool ShotTypeIn(int shotType, int first, int last) { return shotType >= first && shotType <= last; }

// One FireShots call; every value not given is 0, and a single shot
// (pattern 1, count 1) unless said otherwise.
struct ShotChildren {
  int shotType = 0;
  int accelTime = 0;
  int damage = 0;
  int kind = 0;
  int pierceRule = 0;
  int pattern = 1;
  int count = 1;
  float spread = 0.0f;
  float speed = 0.0f;
  float angle = 0.0f;
  float speedAccel = 0.0f;
  float xAccel = 0.0f;
  float yAccel = 0.0f;
};

// Fires the children at (x, y) through the parent's link to player slot 1.
// The parent's record may be among the slots the children take.
void FireShotChildren(const ShotRecord& parent, float x, float y, const ShotChildren& children);

// The two ways a shot ends that both its death against the map and its
// timed end share: a 25500 shot bursts into a fast and a slow ring of nine
// 25604 sparks of `damage`, with its sound; a 26200 shot leaves one blast
// (22100, damage 10), with its sound.
void BurstIntoTwoRings(const ShotRecord& parent, float x, float y, int damage);
void LeaveOneBlast(const ShotRecord& parent, float x, float y);
