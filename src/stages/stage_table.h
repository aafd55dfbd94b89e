// The stage table: one room set-up handler per stage number, and the file
// names of each stage's backgrounds and block map.
#pragma once

#include <array>

using StageSetupFunction = void (*)();

constexpr int STAGE_TABLE_SIZE = 3001;   // stages 0..3000

// Entry s sets room s up completely when called with currentStage = s; the
// entry after the last is null. Stages without a room hold SetupEmptyStage.
extern StageSetupFunction stageSetupTable[STAGE_TABLE_SIZE + 1];

// Per stage 0..3000, then a null end: "back\stageNNN.bmp" (near background),
// "back\stageNNNhaik.bmp" (far layer) and "stage\NNN.bmp" (block map), NNN
// the stage number with at least three digits.
extern const std::array<const char*, STAGE_TABLE_SIZE + 1> stageNearBackFiles;
extern const std::array<const char*, STAGE_TABLE_SIZE + 1> stageFarBackFiles;
extern const std::array<const char*, STAGE_TABLE_SIZE + 1> stageBlockMapFiles;

// The handler of a stage without a room: it does nothing, so the previous
// room stays as it is.
void SetupEmptyStage();
// Calls the handler of the stage; a stage outside the table sets nothing up.
void RunStageSetup(int stage);
