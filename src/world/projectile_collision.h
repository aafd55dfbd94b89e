// Projectiles (player shots, stage objects that move through the room)
// against the room map and, for the damped bounce, against the blocks.
#pragma once

#include <cstdint>

struct ShotRecord;

// A projectile's map rule: only rule / 10 counts.
enum ProjectileRule : int {
  PROJECTILE_RULE_END = 0,               // ends at any terrain
  PROJECTILE_RULE_BOUNCE = 10,           // damped bounce; also meets the blocks
  PROJECTILE_RULE_REFLECT = 20,          // mirrors its angle, using up a bounce
  PROJECTILE_RULE_VERTICAL_BOUNCE = 30,  // bounces off floors and ceilings, ends at walls
  PROJECTILE_RULE_TURN = 50,             // stage objects: turns by its kind
};

// What each bounce takes off a shot's accelTime; at 0 or less it ends.
constexpr int BOUNCE_TIME_COST = 10000;

// True when the rule tests the terrain at all (other rules pass through).
bool IsTerrainRule(int rule);

// ProbeMapEdge for projectiles: tests nothing under a rule that passes
// through the terrain, and a deadly cell is an ordinary solid cell.
int ProbeProjectilePoint(float pointX, float pointY, uint8_t ignoreOneWay, int rule, float& stepX,
                         float& stepY);

// Moves the projectile by its step (vx, vy), clipped at the terrain, and
// applies its rule there. slot indexes shots (rules 0 to 30) or stage
// objects (rule 50); a slot outside its pool changes no record but the
// references. The damped bounce then meets the blocks.
void CollideProjectileWithMap(float& x, float& y, float vx, float vy, float hitW, float hitH, int8_t& state,
                              uint8_t& onBlock, int& rule, int slot, uint8_t& airborne, int& ridingBlock);

// The shot's velocity fields become (u, v) from the next frame on: its
// offsets are set so that the polar velocity plus the offsets gives them.
void SetShotVelocity(ShotRecord& shot, float u, float v);
// The shot's angle in radians, with pi held as a float.
float ShotAngleRadians(const ShotRecord& shot);
