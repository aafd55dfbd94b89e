// The status screen (the run's counters, resume, the world-area map, quit to
// the title), the counters panel of the game-over results, and the world-area
// map drawn by the status screen, the door transition and the area card.
#pragma once

// Screen offset of the status map, each within -640..640.
extern int statusMapOffsetX;
extern int statusMapOffsetY;
// 1: the reached areas as a grid list instead of the map.
extern int statusMapListMode;

// The map: reached areas as numbers, the links known between areas as
// arrows, and the blinking marker.
void DrawAreaMap(int offsetX, int offsetY, int markerX, int markerY, int markerRadius);
// The map of the door transition, centred on the current area.
void DrawDoorMap();
// The area's danger marks for the current difficulty; from `slideFrame` 0
// on each slides in from the right, 5 frames after the one before (-1: in
// place).
void DrawDangerMarks(int area, int slideFrame);
// Where the list mode draws area j (1..229).
void ListModePlace(int area, int& x, int& y);
// The counters panel: the status screen's (with the lives row) or the
// game-over results' (with the game-over title). `bottomOnly` draws only
// the areas-reached and score lines.
void DrawCountersPanel(bool gameOver, bool bottomOnly);
// The values the panel shows, held inside what its digits can show.
int ShownCount(int value, int limit);

// The SCREEN_STATUS step.
bool StepStatusScreen();
