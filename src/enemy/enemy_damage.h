// What player shots do to enemies, and the defeat it leads to.
#pragma once

struct EnemyRecord;

// Tests the player shots against one enemy (after its stage-object tests)
// and handles its defeat.
void ResolveEnemyCollisions(EnemyRecord& enemy);
