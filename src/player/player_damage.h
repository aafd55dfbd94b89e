// The hurting half of the contact pass: the frame's damage factor, lasers,
// ordinary bullets, hazard stage objects, water for members 7 and 12,
// touching enemies, and the end of the pass that clamps the member's values
// and starts the death.
#pragma once

#include <cstdint>

struct PlayerRecord;
struct RosterEntry;
struct EnemyRecord;
struct StageObjectRecord;

// The difficulty's factor times the stage's, in single precision; stage
// 1001 is deadly while the variant boss is in force.
float DamageFactorOf(int difficulty, int stage, int variantFlag);

// 1 when P lies within r of the half-line from A through B (no limit
// beyond B), else 0.
int CircleTouchesSegment(float ax, float ay, float bx, float by, float px, float py, float r);

// damageTakenFactors[kind] x (damage x factor), truncated; false (and no
// hit at all) for a kind outside the eight factors.
bool ScaledDamage(const PlayerRecord& player, int kind, int damage, float factor, int& amount);

// 1 while players lose no HP (wivel-headless --invulnerable, for measuring
// whole fights): a hit still gives its invulnerable frames and its sound,
// and a fall below the room, a freeze or HP taken without a hit (a deadly
// cell, a crusher) puts the player back at its respawn point instead, HP
// whole. No menu, file or save reaches it.
extern uint8_t invulnerablePlayers;
// The player back at its respawn point, not falling.
void ReturnToRespawnPoint(PlayerRecord& player);

// A hit of `amount` on the slot's member: 64 invulnerable frames and the
// hurt or death sound. True when it left the member without HP (the scan
// that made it stops).
bool HitMember(PlayerRecord& player, RosterEntry& member, int amount);

// The lasers (ages 50 to 117) crossing the player; nothing while the
// player is invulnerable, but once tested several may hit in one frame.
void HurtByLasers(PlayerRecord& player, RosterEntry& member, float factor);
// The first other enemy bullet touching the touch box while the player is
// not invulnerable; the bullets stay.
void HurtByBullets(PlayerRecord& player, RosterEntry& member, float factor);
// A hazard object, or a current for members 7 and 12 (water). True when the
// hit left the member without HP.
bool HurtByStageObject(PlayerRecord& player, int memberIndex, RosterEntry& member, const StageObjectRecord& object,
                       float factor);
// A living enemy touching the contact box. True when the hit left the
// member without HP (the enemy step ends for this frame).
bool HurtByEnemy(PlayerRecord& player, RosterEntry& member, const EnemyRecord& enemy, float factor);
// Clamps the member's HP and gauges; a player below the room off stairs, or
// a member without HP, starts dying.
void EndContactPass(PlayerRecord& player, RosterEntry& member);
