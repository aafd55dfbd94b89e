// The boss frame: the enemy behaviour step runs it for every enemy. An enemy
// whose kind (and, for kinds 213 and 223, whose variant flag or room) has a
// row in the dispatch table (boss/boss_timelines.h) goes through the steps
// every boss shares, in this order: the defeated body held still on frame
// 14; the entrance up to age 129 (stopped, its pattern reset); then the
// last-third damage row, the phase, forcedFrame 0, the muzzle 17 px ahead
// and 3 px below the centre, and the row's timeline. Any other enemy, and
// kind 223 outside its two rooms, is left alone.
#pragma once

struct EnemyRecord;

void RunBossBehaviour(EnemyRecord& boss);
// Hands RunBossBehaviour to the enemy behaviour step (bossBehaviour,
// enemy/enemies.h), which sits below this folder. Start-up calls it with
// LinkObjectPools; calling it again changes nothing.
void LinkBossFrame();
