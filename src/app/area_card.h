// The area card: the clear rank of the area being left, then the new area
// on the world map, its number and danger marks; a press starts the room
// change. In boss practice it grades the fight and offers retry or quit.
#pragma once

// The map offset (one coordinate) of the card's second phase at frame u,
// moving from the left area's offset to the new one's over u 56..105.
int CardMapOffset(int from, int to, int u);
// How far the card's colour bands have scrolled after `frames` frames.
int CardBandOffset(int frames);

// The SCREEN_AREA_CARD step.
bool StepAreaCard();
