// An enemy's frame and drawing: every enemy, boss, scripted character and
// invisible emitter of a room is one record of world/enemy_record.h; its
// frame (waking, knock-back, behaviour, movement) and its drawing are here.
#pragma once

#include <cstdint>

#include "enemy/enemy_kinds.h"
#include "world/enemy_record.h"

// The debug drawings run only while this is not 0; nothing in the game sets it.
extern uint8_t debugOverlay;
// The boss frame, which the behaviour step runs for every enemy. The bosses'
// folder sits above this one, so start-up hands it over (LinkBossFrame,
// boss/boss_frame.h); while it is null no boss moves.
extern void (*bossBehaviour)(EnemyRecord& enemy);

// Fills a record for a spawn (AllocateEnemy calls it with the slot it chose;
// x and y are the centre). Writes only the spawn's fields: the rest keeps the
// slot's previous values (targetPlayer, vx and vy among them); forcedFrame
// and patternPhase start at 0. Hit points at the easiest difficulty are 0.7
// of the given value.
void InitEnemy(EnemyRecord& enemy, int drawW, int drawH, int enemyKind, float x, float y, float hitW,
               float hitH, int* graphics, int frameCount, int animDivisor, int slot, int8_t aiClass,
               int hitPoints, int8_t solid, float xSpeed, float ySpeed, float maxXSpeed, float maxYSpeed,
               float xAccel, float yAccel, float waveAmplitudeX, float waveAmplitudeY,
               float wavePhaseSpeed, float wavePhaseStart, int8_t waveMode, int edgeRule, int8_t stunRule,
               int contactDamage, int bulletKind);

// The frame of one enemy in state 1, -1 or 2: the wake-up test of a waiting
// enemy, then knock-back, behaviour and the collisions.
void UpdateEnemy(EnemyRecord& enemy);
// One behaviour step: age, reactions to the players, the boss timeline, the
// stage events of defeated bodies, the AI classes, the volley window, the
// dodge, the integration and the move.
void RunEnemyBehaviour(EnemyRecord& enemy);
// The pictures the ending flashes through, loaded into endingPictures (the
// last boss's body does it as it falls back, before the ending starts).
void LoadEndingFlashPictures();
// One knock-back step (while knockBackTimer runs; the drawing counts it down).
void KnockBackEnemy(EnemyRecord& enemy);
// Starts a jump at vertical speed vy, nudged 5 px away from the view's edges.
void MakeEnemyJump(EnemyRecord& enemy, float vy);
// Starts the attack pose (16 frames; a laser's charge plus 56).
void StartEnemyAttackPose(EnemyRecord& enemy);

// Draws one enemy in state 1 or 2: the fade, the normal pass, the hit flash
// and the knock-back tint. Counts the three timers down and animates.
void DrawEnemy(EnemyRecord& enemy);
// One pass: the kind's animation rule (entrance sounds and facing included),
// then the sprite under the current blend mode and brightness.
void DrawEnemyFrame(EnemyRecord& enemy);
// The hit box as a white veil, while debugOverlay is set.
void DrawDebugBodyBox(const ObjectHeader& body);
