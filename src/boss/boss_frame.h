// The boss frame: the steps every boss shares, then the timeline of the
// boss's kind from the table of timelines (one file per timeline,
// boss/timeline_<kind>.cpp). The enemy behaviour step runs it for every
// enemy; it acts on the boss kinds only.
#pragma once

struct EnemyRecord;

void RunBossBehaviour(EnemyRecord& boss);
// Hands RunBossBehaviour to the enemy behaviour step (bossBehaviour,
// enemy/enemies.h), which sits below this folder. Start-up calls it with
// LinkObjectPools; calling it again changes nothing.
void LinkBossFrame();
