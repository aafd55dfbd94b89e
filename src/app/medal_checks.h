// The medal checks of every title and in-game frame, and the notice that
// announces a new medal (the medals themselves: save/medals.h).
#pragma once

// Frames a notice shows; no medal is awarded while one runs.
constexpr int MEDAL_NOTICE_FRAMES = 160;

// Tests the 79 conditions in index order and awards the first that holds
// for a medal not yet obtained, at most one a frame and none while a notice
// runs; the medal file is written at once. Also sets areasReachedCount.
void CheckMedals();
// The running notice, one frame: the medal drops in, stays, fades out.
void DrawMedalNotice();
// Whether medal i's condition holds in the state now (0..78).
bool MedalConditionHolds(int medal);
