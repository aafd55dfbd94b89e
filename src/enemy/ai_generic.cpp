// The classes every kind may have, after its family's: plain and staggered
// pattern tickers, fliers that stop on a cycle, a straight flight at a player
// and a homing flight.
#include "enemy/enemy_ai.h"
#include "enemy/shot_patterns.h"
#include "enemy/spawn.h"
#include "platform/crt.h"
#include "player/player.h"
#include "save/run_state.h"
#include "world/float_to_int.h"

using namespace enemyai;

namespace {

// The emitters that boss timelines leave behind end after their room's
// lifetime.
void EndEmitterLifetime(EnemyRecord& e) {
  int lifetime = 0;
  if (currentStage == 512) lifetime = 250;
  if (currentStage == 1391) lifetime = 430;
  if (currentStage == 791) lifetime = e.edgeRule == 1 ? 600 : 400;
  if (lifetime != 0 && e.age >= lifetime) e.header.state = ENEMY_STATE_FREE;
}

// While m is inside the window (maxXSpeed frames of each trunc(maxYSpeed))
// the flier stands and turns by its edge rule's hold.
void HoldOnCycle(EnemyRecord& e, int m) {
  if (m >= 0 && static_cast<float>(m) < e.maxXSpeed) {
    e.holdMode = static_cast<int8_t>(e.edgeRule % 10);
  } else {
    e.holdMode = HOLD_MODE_FREE;
  }
}

// Rotates (x, y) by r radians (its sine and cosine given).
void Rotate(float x, float y, float c, float s, float& outX, float& outY) {
  outX = x * c - y * s;
  outY = x * s + y * c;
}

float Dot(float ax, float ay, float bx, float by) { return ax * bx + ay * by; }

// Steers toward the target player, turning at most ySpeed degrees a frame,
// at speed xSpeed; the heading is this frame's displacement.
void Home(EnemyRecord& e) {
  ObjectHeader& h = e.header;
  if (e.age < 2) {
    const float a = AngleToPlayer(e.targetPlayer, h.x, h.y);
    e.wavePhase = a;
    e.headingX = platform::cosf(a) * e.xSpeed;
    e.headingY = platform::sinf(a) * e.xSpeed;
  }
  e.prevHeadingX = e.headingX;
  e.prevHeadingY = e.headingY;
  const ObjectHeader& target = players[e.targetPlayer == 1 ? 1 : 0].header;
  const float dx = target.x - h.x;
  const float dy = target.y - h.y;
  e.targetDistance = DistanceToPlayer(e.targetPlayer, h.x, h.y);
  if (e.targetDistance == 0.0f) {
    e.desiredX = 0.0f;
    e.desiredY = e.xSpeed;
  } else {
    e.desiredX = dx / e.targetDistance * e.xSpeed;
    e.desiredY = dy / e.targetDistance * e.xSpeed;
  }
  constexpr float PI_AS_FLOAT = 3.14159f;
  e.turnRate = e.ySpeed * PI_AS_FLOAT / 180.0f;
  const float c = platform::cosf(e.turnRate);
  const float s = platform::sinf(e.turnRate);
  Rotate(e.prevHeadingX, e.prevHeadingY, c, s, e.turnLeftX, e.turnLeftY);
  if (Dot(e.prevHeadingX, e.prevHeadingY, e.desiredX, e.desiredY) <
      Dot(e.turnLeftX, e.turnLeftY, e.prevHeadingX, e.prevHeadingY)) {
    // Beyond the turn limit: the limit's side nearer the target (ties left).
    e.turnRightX = e.prevHeadingX * c + e.prevHeadingY * s;
    e.turnRightY = e.prevHeadingY * c - e.prevHeadingX * s;
    if (Dot(e.turnRightX, e.turnRightY, dx, dy) > Dot(e.turnLeftX, e.turnLeftY, dx, dy)) {
      e.headingX = e.turnRightX;
      e.headingY = e.turnRightY;
    } else {
      e.headingX = e.turnLeftX;
      e.headingY = e.turnLeftY;
    }
  } else {
    e.headingX = e.desiredX;
    e.headingY = e.desiredY;
  }
  h.vx = e.headingX;
  h.vy = e.headingY;
  e.xSpeed += e.xAccel;
}

}  // namespace

void RunGenericAi(EnemyRecord& e) {
  switch (e.aiClass) {
    case 31:
      if (e.enemyKind == ENEMY_KIND_INVISIBLE) EndEmitterLifetime(e);
      TickEnemyShotPattern(e);
      break;
    case 38:
      TickEnemyShotPatternStaggered(e);
      break;
    case 32:
      HoldOnCycle(e, SlotTick(e, TruncToInt(e.maxYSpeed)));
      TickEnemyShotPatternStaggered(e);
      break;
    case 42:
      HoldOnCycle(e, Modulo(e.age + 17, TruncToInt(e.maxYSpeed)));
      TickEnemyShotPatternStaggered(e);
      break;
    case 33:
      if (e.age < 2) {
        // A straight flight at where the target stands now.
        const float a = AngleToPlayer(e.targetPlayer, e.header.x, e.header.y);
        e.ySpeed = platform::sinf(a) * e.xSpeed;
        e.xSpeed = platform::cosf(a) * e.xSpeed;
      }
      TickEnemyShotPattern(e);
      break;
    case 34:
      Home(e);
      TickEnemyShotPattern(e);
      break;
    default:
      break;
  }
}
