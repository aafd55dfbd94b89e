// The files of every stage, read by LoadStageMap. Per stage 0..3000, then a
// null end: "back\stageNNN.bmp" (near background), "back\stageNNNhaik.bmp"
// (far layer) and "stage\NNN.bmp" (block map), NNN the stage number with at
// least three digits.
#pragma once

#include <array>

constexpr int STAGE_FILE_COUNT = 3001;   // stages 0..3000

extern const std::array<const char*, STAGE_FILE_COUNT + 1> stageNearBackFiles;
extern const std::array<const char*, STAGE_FILE_COUNT + 1> stageFarBackFiles;
extern const std::array<const char*, STAGE_FILE_COUNT + 1> stageBlockMapFiles;
