#include "save/save_file.h"

#include <cstdio>
#include <cstring>

#include "platform/crt.h"
#include "save/records.h"

// The filler blocks carry no meaning; they start as zeroes and afterwards
// hold whatever the last file read put there.
uint8_t savePadBytes[SAVE_PAD_COUNT] = {};
int32_t savePadWordsA[SAVE_PAD_COUNT] = {};
int32_t savePadWordsB[SAVE_PAD_COUNT] = {};

void PutSaveFileHeaderByteFirst(uint8_t* buffer, size_t& offset) {
  for (int i = 0; i < SAVE_PAD_COUNT; ++i) {
    PutU8(buffer, offset, savePadBytes[i]);
    PutI32(buffer, offset, savePadWordsA[i]);
  }
}

void GetSaveFileHeaderByteFirst(const uint8_t* buffer, size_t& offset) {
  for (int i = 0; i < SAVE_PAD_COUNT; ++i) {
    savePadBytes[i] = GetU8(buffer, offset);
    savePadWordsA[i] = GetI32(buffer, offset);
  }
}

void PutSaveFileHeaderWordFirst(uint8_t* buffer, size_t& offset) {
  for (int i = 0; i < SAVE_PAD_COUNT; ++i) {
    PutI32(buffer, offset, savePadWordsB[i]);
    PutU8(buffer, offset, savePadBytes[i]);
  }
}

void GetSaveFileHeaderWordFirst(const uint8_t* buffer, size_t& offset) {
  for (int i = 0; i < SAVE_PAD_COUNT; ++i) {
    savePadWordsB[i] = GetI32(buffer, offset);
    savePadBytes[i] = GetU8(buffer, offset);
  }
}

void PutSaveFileTrailer(uint8_t* buffer, size_t& offset, const int32_t* words) {
  for (int i = 0; i < SAVE_PAD_COUNT; ++i) PutI32(buffer, offset, words[i]);
}

void GetSaveFileTrailer(const uint8_t* buffer, size_t& offset, int32_t* words) {
  for (int i = 0; i < SAVE_PAD_COUNT; ++i) words[i] = GetI32(buffer, offset);
}

bool ReadWholeSaveFile(const char* gamePath, uint8_t* buffer, size_t size) {
  FinishSaves();   // never a file half-made by the writer
  // Only a plain file opens: a pipe or a device at a save's name reads as
  // missing, without waiting on it.
  FILE* file = nullptr;
  if (fopen_s(&file, gamePath, "rb") != 0 || file == nullptr) return false;
  const size_t got = std::fread(buffer, 1, size, file);
  // One byte more than expected tells a long file from an exact one.
  uint8_t extra = 0;
  const size_t beyond = got == size ? std::fread(&extra, 1, 1, file) : 0;
  std::fclose(file);
  return got == size && beyond == 0;
}

// The write test at start-up (TestSaveWritable); saving itself goes through
// the platform's writer (platform::QueueReplaceGameFiles).
bool CanUpdateSaveFile(const char* gamePath) { return platform::GameFileOpenError(gamePath, true) == 0; }
