// The configurations of the ten rooms that only doors lead to (stages 700,
// 840, 880, 1010, 1020, 1030, 1040, 1120, 1140 and 1170): treasure and skill
// rooms spread over four range files, sharing these records.
#pragma once

#include "stages/room_values.h"

namespace stages_0700_1170 {

// A 128 x 32 switch block of the first switch colour: the lower difficulties'
// extra footholds.
inline constexpr BlockValues B1 = {.shape = 18, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f};
// A 64 x 256 pillar of a timed run; the line gives its cycle's length,
// visible part and phase.
inline constexpr BlockValues B2 = {.shape = 30, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f, .frame = 3,
                                   .cycleMode = 1, .cycleValue = 0.0f};
// A 32 x 32 block of the long timed run: 71 frames of every 360; the line
// gives its phase.
inline constexpr BlockValues B3 = {.shape = 0, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f, .frame = 7,
                                   .cycleMode = 1, .cycleLength = 360, .visibleLength = 70, .cycleValue = 0.0f};
// A 64 x 32 belt bobbing up and down, and its twin running the other way,
// bobbing faster.
inline constexpr BlockValues B4 = {.shape = 4, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f, .amplitudeY = 4.0f,
                                   .phaseSpeed = 0.05f, .beltSpeed = 3.0f};
inline constexpr BlockValues B5 = {.shape = 4, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f, .amplitudeY = 4.6f,
                                   .phaseSpeed = 0.08f, .beltSpeed = -3.0f};
// A colour block: solid only while the switch of its colour (its frame) is
// on; the line gives its shape (20 to 25) and colour (0 to 3).
inline constexpr BlockValues C = {.motion = 1, .maxVx = 11.1f, .maxVy = 11.1f};

// The timed ring switches over the four colours: 16 frames a colour (32 in
// stage 840), 76 and 36.
inline constexpr ObjectValues O1 = {.accelTime = 100000, .kind = 34623};
inline constexpr ObjectValues O2 = {.accelTime = 100000, .kind = 34653};
inline constexpr ObjectValues O3 = {.accelTime = 100000, .kind = 34633};
// A pop-up big spike, and one whose out-and-in cycle starts 40 frames later.
inline constexpr ObjectValues O4 = {.accelTime = 80, .kind = 32100};
inline constexpr ObjectValues O5 = {.motionMode = 40, .accelTime = 80, .kind = 32100};

}  // namespace stages_0700_1170
