// The clear rank of a slot, and the practice rank the defeat of a practised
// boss records. The area card shows the rank; the enemy defeat records it.
#pragma once

// The clear rank of slot s (0 best .. 4) from its deaths and damage, with
// the practice scale in boss practice.
int ComputeClearRank(int slot);
// The best practice rank of the boss being practised, or null when the
// practice selection names no stored record.
int* PractisedBestRank();
// Grades the practice fight when its boss falls (after clearing the enemy
// bullets and helpers) and keeps the better rank.
void RecordPracticeRank();
