// The pools' hand-out state and their wiring to one another, done once at
// start-up.
#pragma once

struct StageObjectRecord;

// The slot the next player shot fills (a ring over slots 0 to 254).
extern int shotRingIndex;
// The slot the next enemy bullet fills (a ring over slots 0 to 1022).
extern int enemyBulletRingIndex;
// The slot the next stage object is written to.
extern int stageObjectCursor;
// The slot of the enemy created last; the next search starts after it.
extern int lastEnemyIndex;
// The slot of the block created last.
extern int lastBlockIndex;

// Gives every record the pointers to the players and the pools it scans.
// Writes nothing else; calling it again writes the same pointers.
void LinkObjectPools();
// True once LinkObjectPools has run in this process.
bool ArePoolsLinked();

// Moves shotRingIndex on after a shot was filled: after slot 254 back to 0.
void AdvanceShotRingIndex();
// Moves enemyBulletRingIndex on after a bullet was filled: after 1022 back to 0.
void AdvanceEnemyBulletRingIndex();
// Leaves the cursor on its slot when that is free, else moves it to the next
// free slot (wrapping at 256); with no free slot it stays where it was.
void AdvanceStageObjectCursor();
// The record at stageObjectCursor, which the next stage object fills. The
// cursor is a global any code may write: one outside the pool is brought
// back to slot 0 first.
StageObjectRecord& StageObjectAtCursor();
// The enemy slot the next spawn takes: from the slot after lastEnemyIndex,
// cycling through 0 to 126, the first whose state is not 1 (after 126 steps
// the walk stops wherever it is). Records it in lastEnemyIndex.
int TakeEnemySlot();
// Lowest free slot of the first-free pools, or -1 when every slot is in use.
int FindFreeItemSlot();
int FindFreeEffectSlot();
int FindFreeBlockSlot();
