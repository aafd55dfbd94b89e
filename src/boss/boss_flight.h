// How the hovering bosses move through the air: the leap toward a point of
// the room that a hover begins with, the stop at its top, and the scripted
// flights' legs. Speeds only: the enemy update's motion step moves the boss.
#pragma once

#include <span>

#include "boss/boss_timeline.h"
#include "world/enemy_record.h"

// xSpeed := (x - the boss's x) / frames, and on the ground only jump(vy) with
// yAccel := ay (in the air the jump and the yAccel are left out, the xSpeed
// not).
void LeapTowardX(EnemyRecord& boss, float x, float frames, float vy, float ay);
// The hover's stop at the top of the leap is StopAloft (boss_timeline.h).

// A scripted flight: legs that start every 50 frames from `start`, each
// setting ySpeed and xSpeed, and each stopped 20 frames after it started
// (ySpeed 0, xSpeed -0.0, the negative zero the flights write). Other
// phases change nothing.
struct FlightLeg {
  float vy;
  float vx;
};
constexpr int FLIGHT_LEG_FRAMES = 50;
constexpr int FLIGHT_LEG_MOVING_FRAMES = 20;
void FlyLegs(EnemyRecord& boss, int phase, int start, std::span<const FlightLeg> legs);
