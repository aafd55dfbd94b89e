#include <cstdint>

#include "platform/crt.h"
#include "platform/kit.h"
#include "player/character_multipliers.h"
#include "player/player.h"
#include "player/shot_children.h"
#include "player/shots.h"
#include "save/run_state.h"
#include "world/effects.h"
#include "world/float_to_int.h"
#include "world/projectile_collision.h"
#include "world/resources.h"
#include "world/room.h"

namespace {

constexpr float VIEW_W = 640.0f;
constexpr float ROOM_H = 480.0f;
// Wrapping and rebounding at the view's edges stop at this age.
constexpr int EDGE_RULES_AGE = 110;

void PlayShotSound(int index) { PlaySoundMem(shotSounds[index], DX_PLAYTYPE_BACK, 1); }
void PlayStageSound(int index) { PlaySoundMem(stageSounds[index], DX_PLAYTYPE_BACK, 1); }

bool Accelerating(const ShotRecord& shot) {
  return static_cast<int64_t>(shot.age) <= static_cast<int64_t>(shot.accelTime) + 1;
}

// Speed and turn rate change, the offsets grow, and the velocity is made
// again from the polar motion plus the offsets; then the types that weave,
// sway or drift to a stop.
void Accelerate(ShotRecord& shot) {
  ObjectHeader& h = shot.header;
  shot.offX += shot.xAccel;
  shot.offY += shot.yAccel;
  h.speed += shot.speedAccel;
  shot.angleDeg += shot.angularVel;
  const float r = ShotAngleRadians(shot);
  h.vx = platform::cosf(r) * h.speed + shot.offX;
  h.vy = platform::sinf(r) * h.speed + shot.offY;
  const int t = shot.shotType;
  if (ShotTypeIn(t, 26900, 26999)) {
    const float w = 12.0f * platform::cosf(static_cast<float>(shot.age) * 0.25f);
    if (shot.accelTime % 10 == 0) {
      h.vy += w;
    } else {
      h.vy -= w;
    }
  }
  if (ShotTypeIn(t, 29800, 29899)) {
    // Each slot sways at its own pace; the new turn rate counts from the
    // next frame.
    const int l = (shot.slot * 29) % 17;
    const float phase = (static_cast<float>(l) / 23.0f + 0.5f) * (static_cast<float>(shot.age) / 6.0f);
    shot.angularVel = platform::cosf(phase) * 3.0f;
    if (l % 2 != 0) shot.angularVel = -shot.angularVel;
  }
  if (ShotTypeIn(t, 22200, 22299) || ShotTypeIn(t, 20300, 20399)) {
    // Ice that has all but stopped sideways stops for good.
    if (h.vx >= -0.18f && h.vx <= 0.18f) {
      h.vx = 0.0f;
      shot.offX -= shot.xAccel;
    }
  }
}

// The three explosions an omikuji can give, drawn from rand.
void FireOmikujiChild(const ShotRecord& shot, float x, float y) {
  ShotChildren child{.accelTime = 60, .kind = 1};
  if (platform::rand() % 100 < 25) {
    child.shotType = 28900;
    child.damage = 12;
    child.pierceRule = 23;
    PlayShotSound(40);
  } else if (platform::rand() % 100 < 72) {
    child.shotType = 29100;
    child.damage = 18;
    child.pierceRule = 22;
    PlayShotSound(26);
  } else {
    child.shotType = 29200;
    child.damage = 20;
    child.pierceRule = 22;
    PlayShotSound(39);
  }
  FireShotChildren(shot, x, y, child);
}

// Moves the shot through the map by its rule. A shot that dies there
// sounds, may leave children, and sparks; returns whether it died. The
// values of the dead shot are read before its children are fired, since
// they may take its very slot.
bool CollideShotWithMap(ShotRecord& shot) {
  ObjectHeader& h = shot.header;
  CollideProjectileWithMap(h.x, h.y, h.vx, h.vy, h.hitW, h.hitH, h.state, h.onBlock, shot.pierceRule, shot.slot,
                           h.airborne, h.ridingBlock);
  if (h.state != 0) return false;

  const float x = h.x;
  const float y = h.y;
  const float angle = shot.angleDeg;
  const float speed = h.speed;
  const int kind = shot.kind;
  const int t = shot.shotType;
  const bool onScreen = cameraX < x && x < cameraX + VIEW_W;
  if (ShotTypeIn(t, 28800, 28899)) {
    FireOmikujiChild(shot, x, y);
  } else if (ShotTypeIn(t, 22000, 22099)) {
    PlayShotSound(26);
    const int damage = TruncToInt(characterMultipliers[2] * 14.0f);
    FireShotChildren(shot, x, y, {.shotType = 22100, .accelTime = 60, .damage = damage, .kind = 1, .pierceRule = 22});
  } else if (ShotTypeIn(t, 26200, 26299)) {
    LeaveOneBlast(shot, x, y);
  } else if (ShotTypeIn(t, 25500, 25599)) {
    BurstIntoTwoRings(shot, x, y, 18);
  } else if (onScreen) {
    if (ShotTypeIn(t, 22900, 22999) || ShotTypeIn(t, 28100, 28199)) {
      PlayStageSound(1);
    } else if (ShotTypeIn(t, 23400, 23499)) {
      PlayStageSound(2);
    } else if (ShotTypeIn(t, 23500, 23599)) {
      PlayStageSound(3);
    } else {
      PlayStageSound(0);
    }
  }
  SpawnEffectEx(x, y, angle, 1.0f, sheetMuzzle, 0.2f * speed + 2.0f, 0.022f * speed + 0.25f, 1, kind, t);
  return true;
}

// Shots that belong to a member's body stay beside that member's player.
struct PinnedShot {
  int first;
  int last;
  int member;
  float d;    // ahead of the player, by the shot's direction
  float dy;
  bool endsAtAccelTime;
};

const PinnedShot pinnedShots[] = {
    {20100, 20100, 1, 300.0f, 4.0f, true},  {25400, 25400, 13, 22.0f, 4.0f, true},
    {27200, 27200, 18, 22.0f, 4.0f, false}, {26100, 26199, 15, 22.0f, 4.0f, false},
    {29500, 29599, 23, 22.0f, 0.0f, false},
};

const PlayerRecord* PlayerHolding(const ShotRecord& shot, int member) {
  for (int slot = 0; slot < 2; ++slot) {
    if (activeMembers[slot] != member) continue;
    return shot.playerLinks[slot] != nullptr ? shot.playerLinks[slot] : &players[slot];
  }
  return nullptr;
}

void FollowMember(ShotRecord& shot) {
  for (const PinnedShot& pin : pinnedShots) {
    if (!ShotTypeIn(shot.shotType, pin.first, pin.last)) continue;
    if (const PlayerRecord* player = PlayerHolding(shot, pin.member)) {
      shot.header.x = shot.angleDeg < 90.0f ? player->header.x + pin.d : player->header.x - pin.d;
      shot.header.y = player->header.y + pin.dy;
    }
    if (pin.endsAtAccelTime && shot.age >= shot.accelTime) shot.header.state = 0;
    return;
  }
}

// Speed accelerations that mark a shot to end early.
struct EarlyEnd {
  int first;
  int last;
  float speedAccel;   // compared exactly
  int beforeAccelTime;
};

const EarlyEnd earlyEnds[] = {
    {10300, 10300, -0.7f, 0}, {10300, 10300, -1.21f, 8}, {11100, 11100, -0.4f, 0},
    {11300, 11300, -0.5f, 0}, {10400, 10499, -0.11f, 0},
};

void EndEarly(ShotRecord& shot) {
  for (const EarlyEnd& row : earlyEnds) {
    if (ShotTypeIn(shot.shotType, row.first, row.last) && shot.speedAccel == row.speedAccel &&
        static_cast<int64_t>(shot.age) > static_cast<int64_t>(shot.accelTime) - row.beforeAccelTime)
      shot.header.state = 0;
  }
}

// The iron rings turn back from a band inside the view while young.
void ReboundInView(ShotRecord& shot) {
  ObjectHeader& h = shot.header;
  const float half = static_cast<float>(h.drawW / 2);
  if (h.x < cameraX - half - 32.0f + 60.0f) {
    shot.angleDeg = 180.0f - shot.angleDeg;
    h.x += 16.0f;
  }
  if (h.x + 60.0f > cameraX + VIEW_W + half + 32.0f) {
    shot.angleDeg = 180.0f - shot.angleDeg;
    h.x -= 16.0f;
  }
  if (h.y < 60.0f - half) shot.angleDeg = -shot.angleDeg;
  if (h.y + 60.0f > half + ROOM_H) shot.angleDeg = -shot.angleDeg;
}

// A shot beyond the view (by half its draw width, and 32 more at the sides,
// 160 more above) ends; the young thrown knives come back on the other side.
void LeaveView(ShotRecord& shot) {
  ObjectHeader& h = shot.header;
  const float half = static_cast<float>(h.drawW / 2);
  const bool beyondLeft = h.x < cameraX - half - 32.0f;
  const bool beyondRight = h.x > cameraX + VIEW_W + half + 32.0f;
  if (!beyondLeft && !beyondRight && !(h.y < -160.0f - half) && !(h.y > ROOM_H + half)) return;
  if (!(ShotTypeIn(shot.shotType, 29600, 29699) && shot.age < EDGE_RULES_AGE)) {
    h.state = 0;
    return;
  }
  const float v = static_cast<float>(h.drawW) * 0.5f;
  if (beyondLeft) {
    h.x = cameraX + VIEW_W + v + 32.0f;
  } else if (beyondRight) {
    h.x = cameraX - v - 32.0f;
  }
  if (h.y < -half) {
    h.y = ROOM_H + v;
  } else if (h.y > ROOM_H + half) {
    h.y = -v;
  }
}

}  // namespace

void UpdateShot(ShotRecord& shot) {
  shot.age += 1;
  shot.counter += 1;
  if (Accelerating(shot)) Accelerate(shot);
  // A shot that died against the map is done; its slot may already hold
  // one of its children.
  if (CollideShotWithMap(shot)) return;
  FollowMember(shot);
  EndEarly(shot);
  if (ShotTypeIn(shot.shotType, 30000, 30099) && shot.age < EDGE_RULES_AGE) ReboundInView(shot);
  LeaveView(shot);
}
