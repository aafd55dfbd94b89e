// What player shots, springs and wind do to enemies, and the defeat it leads
// to: bursts, drops, the ice block, a boss's record and its defeated body.
#pragma once

#include <cstdint>

struct EnemyRecord;
struct ObjectHeader;

// One collision step of an active enemy, the last of its frame: springs and
// the updraft push it, then every player shot is tested against it (damage
// through its multipliers, flash, knock-back, follow-up shots, the member-9
// heal on a kill) and its defeat is found, by a shot or by the melee.
void ResolveEnemyCollisions(EnemyRecord& enemy);

// The defeat of an enemy whose hit points are gone: six bursts, its drops by
// class (meleeKill: 1 when the hit points were found gone after the shot
// tests), the falling block of ice block A, or a boss's record, the clearing
// of the bullets and the defeated body; then the record is free.
void DefeatEnemy(EnemyRecord& enemy, uint8_t meleeKill);
// One random draw picks the range of the drop table of (dropClass, kill);
// its items are thrown up from above the enemy.
void RollEnemyDrops(EnemyRecord& enemy, int dropClass, uint8_t meleeKill);

// What a player's shot that knocks against a body shows and plays, for
// enemies as for doors and switches: a spark halfway between the two at the
// shot's height, turned by one random draw, and the impact sound.
void SpawnShotImpactSpark(const ObjectHeader& body, const ObjectHeader& shot);
void PlayShotImpactSound();

// The follow-up shot states handed to FireShots, one per follow-up family.
constexpr int FOLLOW_UP_FAMILIES = 5;
extern float followUpShotStates[FOLLOW_UP_FAMILIES];
