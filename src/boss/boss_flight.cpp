#include "boss/boss_flight.h"

#include <cstddef>

#include "boss/boss_timeline.h"

// Sets the speeds of a leaping or scripted-flying boss. FlyLegs picks the leg from the frames
// since start and acts only on a leg's first frame and its stop frame.
void LeapTowardX(EnemyRecord& boss, float x, float frames, float vy, float ay) {
  boss.xSpeed = (x - boss.header.x) / frames;
  if (JumpFromGround(boss, vy)) boss.yAccel = ay;
}

void FlyLegs(EnemyRecord& boss, int phase, int start, std::span<const FlightLeg> legs) {
  const int t = phase - start;
  if (t < 0) return;
  const size_t leg = static_cast<size_t>(t / FLIGHT_LEG_FRAMES);
  if (leg >= legs.size()) return;
  // With start 100, phase 170 gives t 70: leg 1, 20 frames in, so its speeds are zeroed.
  if (t % FLIGHT_LEG_FRAMES == 0) {
    boss.ySpeed = legs[leg].vy;
    boss.xSpeed = legs[leg].vx;
  } else if (t % FLIGHT_LEG_FRAMES == FLIGHT_LEG_MOVING_FRAMES) {
    boss.ySpeed = 0.0f;
    boss.xSpeed = -0.0f;
  }
}
