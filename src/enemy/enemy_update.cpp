// An enemy's frame: waking, knock-back, the behaviour step (reactions, boss
// timeline, stage events of defeated bodies, AI classes, volley window,
// dodge, integration, wave, move) and the collisions.
#include "common/input_words.h"
#include "common/run_values.h"
#include "enemy/enemies.h"
#include "enemy/enemy_ai.h"
#include "enemy/enemy_damage.h"
#include "enemy/spawn.h"
#include "platform/crt.h"
#include "platform/kit.h"
#include "player/player.h"
#include "save/run_state.h"
#include "world/map_collision.h"
#include "world/resources.h"
#include "world/room.h"
#include "world/room_map.h"

namespace {

constexpr float PI_AS_FLOAT = 3.14159f;
constexpr int ACTION_ATTACK = 0;
constexpr int ACTION_JUMP = 1;
constexpr int ACTION_TWO = 2;

// Slot one takes input in the first-only and both modes, slot two in the both and second-only
// modes; these checks gate every input and nearness test below.
bool SlotOnePlays() { return playMode == PLAY_MODE_FIRST || playMode == PLAY_MODE_BOTH; }
bool SlotTwoPlays() { return playMode == PLAY_MODE_BOTH || playMode == PLAY_MODE_SECOND; }

// True when either slot's word has the action's mask bit and that slot plays, so a key from a slot
// that is not playing is ignored.
bool ActionIn(const int (&bits)[2], int action) {
  return ((bits[0] & actionMasks[0][action]) != 0 && SlotOnePlays()) ||
         ((bits[1] & actionMasks[1][action]) != 0 && SlotTwoPlays());
}

// A square test, strictly under 128 on both axes, not a distance.
bool IsNear(const EnemyRecord& enemy, const PlayerRecord& player) {
  return platform::fabsf(player.header.x - enemy.header.x) < 128.0f &&
         platform::fabsf(player.header.y - enemy.header.y) < 128.0f;
}

// Read once per frame, before the AI classes and the dodge, so both see the same presses.
EnemyReactions ReadReactions(const EnemyRecord& enemy) {
  EnemyReactions r;
  r.action0Pressed = ActionIn(pressedInput, ACTION_ATTACK);
  r.action1Pressed = ActionIn(pressedInput, ACTION_JUMP);
  r.action2Held = ActionIn(heldInput, ACTION_TWO);
  r.action2Pressed = ActionIn(pressedInput, ACTION_TWO);
  // Nearness counts only when the hundreds digit of edgeRule is at least 1; edgeRule 210 has digit
  // 2 and checks each playing slot's player.
  r.playerNear = enemy.edgeRule / 100 >= 1 &&
                 ((SlotOnePlays() && IsNear(enemy, players[0])) || (SlotTwoPlays() && IsNear(enemy, players[1])));
  return r;
}

// Any targetPlayer other than 1 falls back to player 0.
const ObjectHeader& TargetOf(const EnemyRecord& enemy) { return players[enemy.targetPlayer == 1 ? 1 : 0].header; }

// |speed| pointed at the target: negative when the target's coordinate is at
// or before the enemy's.
float PointedAt(float speed, float target, float own) {
  // Speed -3 with target 300 and own 200 gives 3; with target 100 it gives -3.
  const float s = platform::fabsf(speed);
  return target <= own ? -s : s;
}

const char* const ENDING_FLASH_PICTURES[] = {
    "back\\stage010.bmp",  "back\\stage141.bmp",  "back\\stage161.bmp",     "back\\stage252.bmp",
    "back\\stage301.bmp",  "back\\stage402.bmp",  "back\\stage462.bmp",     "back\\stage642.bmp",
    "back\\stage743.bmp",  "back\\stage921.bmp",  "back\\stage1131.bmp",    "back\\stage1291.bmp",
    "back\\stage1391.bmp", "back\\stage1481.bmp", "back\\stage1631.bmp",    "back\\stage1720.bmp",
    "back\\stage1801.bmp", "back\\stage1991.bmp", "back\\stage2101.bmp",    "back\\stage2201.bmp",
    "back\\stage950haik.bmp", "back\\stage1001.bmp",
};

// A leap from wherever the body is, with a new gravity.
void Leap(EnemyRecord& enemy, float yAccel, float vy) {
  // The ground flags are cleared here too, because MakeEnemyJump clears onBlock but not this
  // gravity.
  enemy.header.airborne = 1;
  enemy.header.onBlock = 0;
  enemy.yAccel = yAccel;
  MakeEnemyJump(enemy, vy);
}

// The last boss's body in stage 2001: it leaps up, the flash pictures load,
// it falls back beside the players, and the ending starts.
void RunLastBossBody(EnemyRecord& enemy) {
  ObjectHeader& h = enemy.header;
  enemy.xSpeed = 0.0f;
  h.vx = 0.0f;
  // At age 2 it leaps straight up with no gravity, so it keeps rising at 17 per frame until the
  // clamp below holds it at -32.
  if (enemy.age == 2) {
    Leap(enemy, 0.0f, -17.0f);
    endingMode = 1;
  }
  if (h.y < -32.0f) h.y = -32.0f;
  if (enemy.age == 70) {
    LoadEndingFlashPictures();
    // At age 70 it moves to the half of the room away from player 0 (x 960 or more puts it at 800,
    // otherwise at 1120), then falls at 17 per frame, still with no gravity.
    h.x = players[0].header.x >= 960.0f ? 800.0f : 1120.0f;
    enemy.xSpeed = 0.0f;
    h.vx = 0.0f;
    Leap(enemy, 0.0f, 17.0f);
  }
  if (enemy.age == 290) PlaySoundMem(stageSounds[14], DX_PLAYTYPE_BACK, 1);
  // At age 580 the crash sound loops and the ending counter starts.
  if (enemy.age == 580) {
    PlaySoundMem(bossCrashSound, DX_PLAYTYPE_LOOP, 1);
    endingCounter = 1;
  }
}

// A body that leaps out of its boss room to the right, opening the exit.
void RunLeavingBossBody(EnemyRecord& enemy) {
  // It rests for 40 frames; from then on it moves right at 10 every frame.
  if (enemy.age < 40) return;
  ObjectHeader& h = enemy.header;
  enemy.xSpeed = 10.0f;
  h.vx = 10.0f;
  if (enemy.age == 40) {
    // A single leap with gravity 0.3 at age 40.
    Leap(enemy, 0.3f, -14.0f);
    OpenRightEdge();
  }
}

void RunDefeatedBodyEvents(EnemyRecord& enemy) {
  if (enemy.aiClass != AI_CLASS_DEFEATED_BODY) return;
  // Semprá's body ends the game only in stage 2001 outside boss practice; in 1991 it leaves the
  // room instead.
  if (enemy.enemyKind == ENEMY_KIND_SEMPRA && currentStage == 2001 && bossPractice == 0) RunLastBossBody(enemy);
  if (enemy.enemyKind == ENEMY_KIND_SEMPRA && currentStage == 1991) RunLeavingBossBody(enemy);
  if (enemy.enemyKind == ENEMY_KIND_DWESKA && currentStage == 1001 && bossVariantFlag == 0)
    RunLeavingBossBody(enemy);
}

void CountVolleyWindow(EnemyRecord& enemy) {
  const ShotPattern& p = enemy.shotPattern;
  // Counts only the frames inside the pattern's window, from firstFrame up to but not including
  // lastFrame, and only for an enemy with a bullet kind.
  if (enemy.bulletKind != 0 && p.firstFrame[0] <= enemy.age && enemy.age < p.lastFrame[0]) enemy.volleyCounter += 1;
}

// The button dodge's speed: twice the tens digit, plus 1 when the ones digit
// is 5 or more.
float ButtonDodgeSpeed(int edgeRule) { return static_cast<float>((2 * (edgeRule % 100)) / 10); }

void Dodge(EnemyRecord& enemy, const EnemyReactions& r) {
  // A dodge decays by 0.3 per frame after a near-dodge and by 0.5 after a button dodge; below 0.5
  // it snaps to 0. A button dodge of 7 falls 7, 6.5 and so on to 0.5, then 0.
  if (enemy.dodgeSpeed >= 0.5f) {
    enemy.dodgeSpeed -= enemy.dodgeFromNear == 1 ? 0.3f : 0.5f;
  } else {
    enemy.dodgeSpeed = 0.0f;
  }
  // A new dodge is chosen only once the last one has fully decayed; a button dodge chosen later
  // overrides a near-dodge chosen in the same frame.
  if (enemy.dodgeSpeed == 0.0f) {
    const int side = platform::rand();
    enemy.dodgeSide = side % 2 == 0 ? 1 : -1;
    // The hundreds digit sets the near-dodge speed: edgeRule 210 gives 2, so speed 4.
    const int nearDigit = enemy.edgeRule / 100;
    if (r.playerNear && nearDigit >= 1) {
      enemy.dodgeSpeed = static_cast<float>(2 * nearDigit);
      enemy.dodgeFromNear = 1;
    }
    const int tens = enemy.edgeRule / 10;
    // tens % 2 is the parity of the tens digit: an attack press starts a dodge when that digit is
    // even, or at any nonzero digit for classes below 31. A press of action 2 needs only a nonzero
    // digit.
    if (r.action0Pressed && tens % 10 >= 1 && (tens % 2 == 0 || enemy.aiClass < 31)) {
      enemy.dodgeSpeed = ButtonDodgeSpeed(enemy.edgeRule);
      enemy.dodgeFromNear = 0;
    }
    if (r.action2Pressed && tens % 10 >= 1) {
      enemy.dodgeSpeed = ButtonDodgeSpeed(enemy.edgeRule);
      enemy.dodgeFromNear = 0;
    }
  }
  // Walkers and near-dodges move straight away from the target (a half turn); others move at a
  // quarter turn to dodgeSide.
  if (enemy.dodgeSpeed > 0.0f) {
    const float a = AngleToPlayer(enemy.targetPlayer, enemy.header.x, enemy.header.y);
    const bool away = enemy.aiClass < 31 || enemy.dodgeFromNear == 1;
    const float angle = away ? a + PI_AS_FLOAT : a + static_cast<float>(enemy.dodgeSide) * 1.570795f;
    enemy.dodgeVy = platform::sinf(angle) * enemy.dodgeSpeed;
    if (enemy.dodgeFromNear == 1) enemy.dodgeVy = enemy.dodgeVy * 0.5f;
    enemy.dodgeVx = platform::cosf(angle) * enemy.dodgeSpeed;
    if (enemy.aiClass < 31) {
      // Walkers dodge sideways only, at the full speed.
      enemy.dodgeVy = 0.0f;
      enemy.dodgeVx = enemy.dodgeVx < 0.0f ? -enemy.dodgeSpeed : enemy.dodgeSpeed;
    }
  } else {
    enemy.dodgeVx = 0.0f;
    enemy.dodgeVy = 0.0f;
  }
}

void Integrate(EnemyRecord& enemy) {
  // Accelerations are added before capping, so a speed never passes its maximum even in the frame
  // it reaches it.
  enemy.xSpeed += enemy.xAccel;
  enemy.ySpeed += enemy.yAccel;
  enemy.xSpeed = CappedSpeed(enemy.xSpeed, enemy.maxXSpeed);
  enemy.ySpeed = CappedSpeed(enemy.ySpeed, enemy.maxYSpeed);

  enemy.wavePhase += enemy.wavePhaseSpeed;
  const float p = enemy.wavePhase;
  // waveMode 12 gives ratio 1 (x phase twice y's) and shape 2 (cosine added to vy).
  const int ratio = enemy.waveMode / 10;
  const int shape = enemy.waveMode % 10;
  // Frequency ratios x:y of 1:1, 2:1, 4:1, 8:1, 1:2, 1:4, 1:8; others 1:1.
  float xPhase = p;
  float yPhase = p;
  switch (ratio) {
    case 1: xPhase = 2.0f * p; break;
    case 2: xPhase = 4.0f * p; break;
    case 3: xPhase = 8.0f * p; break;
    case 4: yPhase = 2.0f * p; break;
    case 5: yPhase = 4.0f * p; break;
    case 6: yPhase = 8.0f * p; break;
    default: break;
  }
  ObjectHeader& h = enemy.header;
  switch (shape) {
    case 0: h.vy = enemy.ySpeed + platform::sinf(yPhase) * enemy.waveAmplitudeY; break;
    case 1: h.vy = enemy.ySpeed - platform::sinf(yPhase) * enemy.waveAmplitudeY; break;
    case 2: h.vy = enemy.ySpeed + platform::cosf(yPhase) * enemy.waveAmplitudeY; break;
    case 3: h.vy = enemy.ySpeed - platform::cosf(yPhase) * enemy.waveAmplitudeY; break;
    // With a shape of 4 or more, neither vx nor vy is set from the speeds here.
    default: return;   // no wave: vx and vy keep what they held
  }
  h.vx = platform::cosf(xPhase) * enemy.waveAmplitudeX + enemy.xSpeed;
}

void MoveFlier(EnemyRecord& enemy) {
  ObjectHeader& h = enemy.header;
  const ObjectHeader& target = TargetOf(enemy);
  const int hold = enemy.holdMode;
  // The hold modes from STILL to TURN_XY form a range; all of them stop the body, and the turning
  // ones re-point the stored speeds that Integrate uses next frame.
  if (hold >= HOLD_MODE_STILL && hold <= HOLD_MODE_TURN_XY) {
    h.vx = 0.0f;
    h.vy = 0.0f;
    if (hold == HOLD_MODE_TURN_X || hold == HOLD_MODE_TURN_XY) enemy.xSpeed = PointedAt(enemy.xSpeed, target.x, h.x);
    if (hold == HOLD_MODE_TURN_Y || hold == HOLD_MODE_TURN_XY) enemy.ySpeed = PointedAt(enemy.ySpeed, target.y, h.y);
  }
  // The dodge is added only for the move and then removed, so vx and vy keep the body's own
  // velocity.
  h.vx += enemy.dodgeVx;
  h.vy += enemy.dodgeVy;
  h.x += h.vx;
  h.y += h.vy;
  h.vx -= enemy.dodgeVx;
  h.vy -= enemy.dodgeVy;
}

void MoveWalker(EnemyRecord& enemy) {
  ObjectHeader& h = enemy.header;
  // fallSpeed starts as the vertical velocity so that CollideBodyWithMap sees the fall.
  h.fallSpeed = h.vy;
  if (h.airborne == 0) {
    // A still walker on the ground faces the target by re-pointing xSpeed.
    if (enemy.holdMode == HOLD_MODE_STILL) {
      h.vx = 0.0f;
      enemy.xSpeed = PointedAt(enemy.xSpeed, TargetOf(enemy).x, h.x);
    }
    h.fallSpeed = 0.0f;
    h.vy = 0.0f;
    enemy.ySpeed = 0.0f;
  }
  // The sideways push, like the dodge, moves the body this frame only.
  const float pushX = enemy.dodgeVx + enemy.sidewaysPush;
  h.vx += pushX;
  h.vy += enemy.dodgeVy;
  CollideBodyWithMap(h.x, h.y, h.fallSpeed, h.vx, h.vy, h.hitW, h.hitH, h.airborne, h.onBlock, h.ridingBlock,
                     enemy.slot + BODY_ID_ENEMY_BASE);
  h.vx -= pushX;
  h.vy -= enemy.dodgeVy;
  // Landing during the collision clears the fall, so gravity does not build up while grounded.
  if (h.airborne == 0) {
    h.fallSpeed = 0.0f;
    h.vy = 0.0f;
    enemy.ySpeed = 0.0f;
  }
}

// The boss timelines' emitters end once they leave the view.
void CullInvisibleEmitter(EnemyRecord& enemy) {
  const ObjectHeader& h = enemy.header;
  // Bounds run from 128 left of the camera to 768 right of it, and from 0 to 496 down.
  if (h.x < cameraX - 128.0f || h.x > cameraX + 768.0f || h.y < 0.0f || h.y > 496.0f) enemy.header.state = 0;
}

}  // namespace

void LoadEndingFlashPictures() {
  // Old handles are freed first, so calling this twice does not keep the previous pictures loaded.
  for (int& picture : endingPictures) DeleteGraph(picture, 0);
  int i = 0;
  for (const char* file : ENDING_FLASH_PICTURES) endingPictures[i++] = LoadGraph(file, 0);
}

void UpdateEnemy(EnemyRecord& enemy) {
  ObjectHeader& h = enemy.header;
  if (h.state == ENEMY_STATE_WAITING) {
    // Half the draw width plus 16 on each side of the 640-wide view: drawW 128 wakes the body once
    // x lies between cameraX - 80 and cameraX + 720.
    const float margin = static_cast<float>(h.drawW / 2);
    if (cameraX - margin - 16.0f < h.x && h.x < cameraX + 640.0f + margin + 16.0f) h.state = ENEMY_STATE_ACTIVE;
  }
  // A vanished record still moves and runs its behaviour but takes no collisions, unless that
  // behaviour makes it active again.
  if (h.state == ENEMY_STATE_VANISHED) {
    if (enemy.knockBackTimer != 0) KnockBackEnemy(enemy);
    RunEnemyBehaviour(enemy);
  }
  // A record that woke up, or that its behaviour brought back, acts now too.
  if (h.state == ENEMY_STATE_ACTIVE) {
    // While stunned in knock-back it neither moves nor acts; only collisions run.
    if (enemy.knockBackTimer != 0 && enemy.stunned != 0) {
      ResolveEnemyCollisions(enemy);
      return;
    }
    if (enemy.knockBackTimer != 0) KnockBackEnemy(enemy);
    RunEnemyBehaviour(enemy);
    ResolveEnemyCollisions(enemy);
  }
}

void RunEnemyBehaviour(EnemyRecord& enemy) {
  // Age counts first, so the timelines and the volley window see 1 on the first behaviour frame.
  enemy.age += 1;
  const EnemyReactions reactions = ReadReactions(enemy);
  if (enemy.attackPoseTimer > 0) enemy.attackPoseTimer -= 1;
  // Reset every frame: player 1 only in the second-slot-only mode.
  enemy.targetPlayer = playMode == PLAY_MODE_SECOND ? 1 : 0;
  // The boss timeline, when one is set, runs before the defeated-body events and the AI classes.
  if (bossBehaviour) bossBehaviour(enemy);
  RunDefeatedBodyEvents(enemy);
  RunEnemyAiClasses(enemy, reactions);
  CountVolleyWindow(enemy);
  Dodge(enemy, reactions);
  // The homing class steers its own heading.
  if (enemy.aiClass != 34) Integrate(enemy);
  if (enemy.solid == 0) {
    MoveFlier(enemy);
  } else {
    MoveWalker(enemy);
  }
  if (enemy.enemyKind == ENEMY_KIND_INVISIBLE) CullInvisibleEmitter(enemy);
}

void KnockBackEnemy(EnemyRecord& enemy) {
  ObjectHeader& h = enemy.header;
  // Knock-back moves only while the timer is above 11 and the enemy lives: timer 16 with speed 20
  // moves 5 × 20 / 10 = 10 per frame. The timer is not counted down here.
  if (enemy.knockBackTimer > 11 && enemy.hp > 0) {
    h.vx = static_cast<float>(enemy.knockBackTimer - 11) * enemy.knockBackSpeed / 10.0f;
  } else {
    h.vx = 0.0f;
  }
  h.vy = 0.0f;
  h.fallSpeed = 0.0f;
  // A solid body is pushed through the map collision with no vertical velocity; a flier just
  // slides.
  if (enemy.solid != 0) {
    CollideBodyWithMap(h.x, h.y, h.fallSpeed, h.vx, 0.0f, h.hitW, h.hitH, h.airborne, h.onBlock, h.ridingBlock,
                       enemy.slot + BODY_ID_ENEMY_BASE);
  } else {
    h.x += h.vx;
  }
}

void MakeEnemyJump(EnemyRecord& enemy, float vy) {
  ObjectHeader& h = enemy.header;
  h.airborne = 1;
  // ySpeed, not vy, takes the jump, so it goes through Integrate and the speed cap.
  enemy.ySpeed = vy;
  h.onBlock = 0;
  // Not out of the view's edges.
  if (h.x - cameraX < 32.0f) h.x += 5.0f;
  if (h.x - cameraX > 608.0f) h.x -= 5.0f;
}

void StartEnemyAttackPose(EnemyRecord& enemy) {
  // The attack pose lasts 16 frames; bullet kinds 34700 to 34799 hold it for accelTime + 56, so
  // accelTime 30 gives 86.
  enemy.attackPoseTimer = 16;
  // A laser's pose lasts its charge.
  if (enemy.bulletKind >= 34700 && enemy.bulletKind < 34800)
    enemy.attackPoseTimer = enemy.shotPattern.accelTime[0] + 56;
}
