#include "save/save_file.h"

#include <cstring>

#include "platform/crt.h"
#include "platform/files.h"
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
  // A pipe or a device at a save's name reads as missing, without waiting on it.
  return platform::ReadWholeGameFile(gamePath, buffer, size);
}

// The write test at start-up (TestSaveWritable); saving itself goes through
// the platform's writer (platform::QueueReplaceGameFiles).
bool CanUpdateSaveFile(const char* gamePath) { return platform::GameFileOpenError(gamePath, true) == 0; }
