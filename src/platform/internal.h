// What the platform's own modules share among themselves. Not for the game.
#pragma once

#include <cstddef>
#include <cstdint>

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

// ---- header checks (media_checks.cpp) ----
// Checks the chunks of a WAV held in memory against its size before the
// decoder trusts their lengths: "RIFF" and "WAVE", a format chunk before the
// data chunk, every chunk before the data whole inside the file. A data
// chunk that claims more than the file holds (a copy cut short) has its
// length cut in place to what is there, so it plays that much and no
// decoder asks for the memory it claimed. False when it does not fit.
bool FitWavToSize(uint8_t* bytes, size_t size);
// The same check on bytes that may not be changed: whether they fit as they
// are, fit once the data chunk's length is cut (FitWavToSize on a copy), or
// do not fit.
enum WavCheck { WAV_FITS, WAV_DATA_TOO_LONG, WAV_BAD };
WavCheck CheckWavChunks(const uint8_t* bytes, size_t size);

// ---- input (input.cpp) ----
void SnapshotInput(const RawInput& raw);
void ResetInput();

// ---- files (files.cpp) ----
// A whole game file read through the active file-stream table (open, seek to
// end, tell, seek 0, read, close) into the loaders' read buffer, which is
// reused from file to file and so allocates nothing once it has held the
// largest file; a file that the archive layer holds decoded is used where it
// lies instead, and kept open until the WholeFile goes. One file at a time:
// `bytes` is null when the file does not open or read whole, or while another
// WholeFile holds the buffer.
struct WholeFile {
  explicit WholeFile(const char* gamePath);
  ~WholeFile();
  WholeFile(const WholeFile&) = delete;
  WholeFile& operator=(const WholeFile&) = delete;

  const uint8_t* bytes = nullptr;
  size_t size = 0;

 private:
  uintptr_t openHandle_ = 0;   // the archived file whose content `bytes` shows
};
void ResetFiles();           // also clears the load stand-in
// The longest host path the file layer builds, its terminator included.
constexpr size_t HOST_PATH_MAX = 4096;
// ReplaceGameFile's parts: the host path a game path is replaced at (false
// when it does not resolve or leaves no room for the temporary file's
// name), and the replacement of that host file.
bool ResolveReplacementTarget(const char* gamePath, char* target, size_t size);
bool ReplaceHostFile(const char* target, const void* bytes, size_t size);
// Opens a host file for reading (accessMode O_RDONLY) or update (O_RDWR) only
// when it is a plain file, without waiting: what is not one, a pipe or a
// device (even through a link), is refused before it is opened, and checked
// again once open. The descriptor, or -1 with errno set (EISDIR for a folder,
// EINVAL for anything else that is not a plain file).
int OpenPlainHostFile(const char* hostPath, int accessMode);
// True while SetPixelsOff is set: the drawing operations return at once.
bool PixelsOff();
// The load stand-in in force (SetLoadStandIn), or null.
LoadStandIn CurrentLoadStandIn();

}  // namespace platform
