// Drawing a player slot: the edge markers of a player out of view, the
// charge glow, the body in its pose and the flashes over it. The drawing
// also keeps the counters that count drawn frames: invulnerableTimer runs
// down once per DrawPlayer, doorCounter and fallOutFrames run up once per
// body drawn in their sequences.
#pragma once

struct PlayerRecord;

// Horizontal offset of the swing and freeze poses, by member.
extern const int swingDrawOffsets[25];

void DrawPlayer(PlayerRecord& player);
// Chooses animFrame from the player's state and draws the body once under
// the blend mode and brightness in force.
void DrawPlayerFrame(PlayerRecord& player);
