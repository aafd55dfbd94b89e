// What the platform's own modules share among themselves. Not for the game.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/backend.h"

namespace platform {

// ---- lifecycle (lifecycle.cpp) ----
bool IsKitInitialised();
bool IsLogEnabled();

// ---- renderer and pictures (render.cpp, pictures.cpp, text.cpp) ----
uint32_t* MutableBackBuffer();
uint32_t* MutableFrontBuffer();
void CopyBackToFront();
void ResetRenderState();        // blend 0/0, bright 255, trans colour unset, buffers black
void ReleaseAllPictures();      // pictures and soft images

// ---- sound (sound.cpp) ----
void AdvanceMixerFrames(int frames);   // no device: advance time without output
void ReleaseAllSounds();
void ResetSound();

// ---- input (input.cpp) ----
void SnapshotInput(const RawInput& raw);
void ResetInput();

// ---- files (files.cpp) ----
// Reads a whole game file through the active file-stream table (open, seek to
// end, tell, seek 0, read, close). False when it does not open or read whole.
// Loaders run at start-up and room begin only, so the buffer may allocate.
bool ReadWholeFile(const char* gamePath, std::vector<uint8_t>& out);
void ResetFiles();           // also clears the load stand-in
// The load stand-in in force (SetLoadStandIn), or null.
LoadStandIn CurrentLoadStandIn();

}  // namespace platform
