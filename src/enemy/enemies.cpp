#include "enemy/enemies.h"

#include "common/run_values.h"
#include "player/player.h"
#include "save/run_state.h"

uint8_t debugOverlay = 0;
void (*bossBehaviour)(EnemyRecord& enemy) = nullptr;

namespace {

// The spawn value that makes an enemy act at once, wherever it stands.
constexpr float ACTIVE_AT_ONCE_MAX_X_SPEED = 111.1f;

// At the easiest difficulty an enemy has 0.7 of its hit points: the float
// 0.7 times the value in double, truncated (70 gives 48, 100 gives 69).
int HitPointsForDifficulty(int hitPoints) {
  if (difficulty != 0 || hitPoints <= 0) return hitPoints;
  return static_cast<int>(static_cast<double>(0.7f) * static_cast<double>(hitPoints));
}

void SetDamageMultipliers(EnemyRecord& enemy) {
  for (float& m : enemy.damageMultipliers) m = 1.0f;
  enemy.knockBackFactor = 1.0f;
  const EnemyKindRow* row = FindEnemyKind(enemy.enemyKind);
  if (row == nullptr) return;
  if (row->immuneContactDamage != 0) {
    // Only the strongest colour of the kind is immune.
    if (enemy.contactDamage == row->immuneContactDamage)
      for (float& m : enemy.damageMultipliers) m = 0.0f;
    return;
  }
  for (int i = 0; i < 8; ++i) enemy.damageMultipliers[i] = row->damageMultipliers[i];
  enemy.damageMultipliers[2] = row->damageMultipliers[2] - row->hardLevelSlope * hardLevel;
  enemy.knockBackFactor = row->knockBackFactor;
}

}  // namespace

void InitEnemy(EnemyRecord& enemy, int drawW, int drawH, int enemyKind, float x, float y, float hitW,
               float hitH, int* graphics, int frameCount, int animDivisor, int slot, int8_t aiClass,
               int hitPoints, int8_t solid, float xSpeed, float ySpeed, float maxXSpeed, float maxYSpeed,
               float xAccel, float yAccel, float waveAmplitudeX, float waveAmplitudeY,
               float wavePhaseSpeed, float wavePhaseStart, int8_t waveMode, int edgeRule, int8_t stunRule,
               int contactDamage, int bulletKind) {
  ObjectHeader& h = enemy.header;
  h.x = x;
  h.y = y;
  h.drawW = drawW;
  h.drawH = drawH;
  h.hitW = hitW;
  h.hitH = hitH;
  h.graphics = graphics;
  h.frameCount = frameCount;
  h.animDivisor = animDivisor;
  enemy.slot = slot;
  enemy.enemyKind = enemyKind;
  enemy.aiClass = aiClass;
  h.animFrame = 0;

  // A non-positive value is stored as given.
  enemy.hp = HitPointsForDifficulty(hitPoints);

  enemy.solid = solid;
  enemy.xSpeed = xSpeed;
  enemy.ySpeed = ySpeed;
  enemy.maxXSpeed = maxXSpeed;
  enemy.maxYSpeed = maxYSpeed;
  enemy.xAccel = xAccel;
  enemy.yAccel = yAccel;
  enemy.waveAmplitudeX = waveAmplitudeX;
  enemy.waveAmplitudeY = waveAmplitudeY;
  enemy.wavePhaseSpeed = wavePhaseSpeed;
  enemy.wavePhaseStart = wavePhaseStart;
  enemy.wavePhase = wavePhaseStart;
  enemy.waveMode = waveMode;
  enemy.edgeRule = edgeRule;
  enemy.stunRule = stunRule;
  enemy.contactDamage = contactDamage;
  enemy.bulletKind = bulletKind;
  h.state = ENEMY_STATE_WAITING;
  h.onBlock = 0;
  enemy.fadeTimer = 0;

  // A positive speed heads toward the player the slot aimed at last (the
  // previous occupant's targetPlayer); the flights that aim themselves keep
  // theirs.
  const int target = enemy.targetPlayer == 1 ? 1 : 0;
  if (players[target].header.x < h.x && aiClass != 33 && aiClass != 34) enemy.xSpeed = -enemy.xSpeed;
  if (enemy.xSpeed < 0.0f) enemy.xAccel = -enemy.xAccel;

  enemy.age = 0;
  enemy.knockBackTimer = 0;
  enemy.dodgeSpeed = 0.0f;
  enemy.dodgeVx = 0.0f;
  enemy.dodgeVy = 0.0f;
  enemy.holdMode = HOLD_MODE_FREE;
  enemy.hitFlash = 0;
  // A boss's entrance, or a boss's copy, never shows the frame or the phase
  // the slot's previous occupant had.
  enemy.forcedFrame = 0;
  enemy.patternPhase = 0;

  SetDamageMultipliers(enemy);
  if (enemyKind == ENEMY_KIND_INVISIBLE) {
    // An emitter that nothing can touch.
    h.drawW = h.drawH = -60;
    h.hitW = h.hitH = -60.0f;
  }

  if (maxXSpeed == ACTIVE_AT_ONCE_MAX_X_SPEED) h.state = ENEMY_STATE_ACTIVE;
  if ((enemyKind == ENEMY_KIND_MALKO || enemyKind == ENEMY_KIND_PLOM) && waveMode == 1) {
    // Spawned mid-entrance: it fades in and starts at its entrance's end.
    enemy.age = 130;
    enemy.fadeTimer = 16;
    h.state = ENEMY_STATE_ACTIVE;
  }
}
