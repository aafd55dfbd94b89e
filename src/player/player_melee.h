// The enemy step of the contact pass apart from the damage taken: the
// defeated bosses' bodies (a member joins, or a practice ends), the melee
// swing striking doors, ring switches and enemies, and member 14's rising
// strike.
#pragma once

#include "world/object_header.h"

struct PlayerRecord;
struct EnemyRecord;
struct StageObjectRecord;

// The swing's reach in stance 0 (standing), 1 (crouching) or 2 (airborne),
// tested with TouchesOrMeets (edges that meet count): its x span ahead of
// the body's front edge, its y span from the player's y.
HitBox MeleeBoxOf(const PlayerRecord& player, int stance);

// A defeated boss's body (aiClass 50 or more) in enemies: in practice the
// practice ends once it is 60 frames old; otherwise a player over it after
// 70 frames collects it and the boss's member joins. In stage 172 a body of
// class 51 with 1100, 1101 or 1102 hit points takes a player who stands on
// the ground holding up, while nobody dies, into stage 173, 174 or 175.
void MeetDefeatedBody(PlayerRecord& player, EnemyRecord& body);
// The swing against a door or ring switch (always the airborne box).
void StrikeStageObject(PlayerRecord& player, StageObjectRecord& object);
// Member 14's rising strike and the swing against a living enemy; the
// enemy's defeat is the enemy code's.
void StrikeEnemy(PlayerRecord& player, int memberIndex, EnemyRecord& enemy);
