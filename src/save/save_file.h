// What the settings and save files share: the filler blocks that open and
// close them, little-endian field access over a whole-file buffer, and the
// checks of whether a file can be written. Every file is written whole by the
// platform's ReplaceGameFile or its writer (QueueReplaceGameFiles), so that a
// crash leaves the old file or the new.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

constexpr int SAVE_PAD_COUNT = 32;
constexpr int SAVE_FILE_HEADER_SIZE = 160;   // 32 pairs of a byte and a word
constexpr int SAVE_FILE_TRAILER_SIZE = 128;  // 32 words

extern uint8_t savePadBytes[SAVE_PAD_COUNT];
extern int32_t savePadWordsA[SAVE_PAD_COUNT];
extern int32_t savePadWordsB[SAVE_PAD_COUNT];

// Little-endian field access over a whole-file buffer; each call moves
// offset past the field. The caller sizes the buffer for the whole layout.
// Inline: a slot file is some 30,000 fields, built in the frame that saves.
inline void PutU8(uint8_t* buffer, size_t& offset, uint8_t value) { buffer[offset++] = value; }

inline void PutI32(uint8_t* buffer, size_t& offset, int32_t value) {
  const uint32_t u = static_cast<uint32_t>(value);
  for (int i = 0; i < 4; ++i) buffer[offset++] = static_cast<uint8_t>(u >> (8 * i));
}

inline void PutF32(uint8_t* buffer, size_t& offset, float value) {
  uint32_t u = 0;
  std::memcpy(&u, &value, sizeof u);
  PutI32(buffer, offset, static_cast<int32_t>(u));
}

inline void PutBytes(uint8_t* buffer, size_t& offset, const void* bytes, size_t count) {
  std::memcpy(buffer + offset, bytes, count);
  offset += count;
}

inline uint8_t GetU8(const uint8_t* buffer, size_t& offset) { return buffer[offset++]; }

inline int32_t GetI32(const uint8_t* buffer, size_t& offset) {
  uint32_t u = 0;
  for (int i = 0; i < 4; ++i) u |= static_cast<uint32_t>(buffer[offset++]) << (8 * i);
  return static_cast<int32_t>(u);
}

inline float GetF32(const uint8_t* buffer, size_t& offset) {
  const uint32_t u = static_cast<uint32_t>(GetI32(buffer, offset));
  float value = 0.0f;
  std::memcpy(&value, &u, sizeof value);
  return value;
}

inline void GetBytes(const uint8_t* buffer, size_t& offset, void* bytes, size_t count) {
  std::memcpy(bytes, buffer + offset, count);
  offset += count;
}

// The header in its byte-first form: byte i of savePadBytes, then word i of
// savePadWordsA, for i = 0..31.
void PutSaveFileHeaderByteFirst(uint8_t* buffer, size_t& offset);
void GetSaveFileHeaderByteFirst(const uint8_t* buffer, size_t& offset);
// The word-first form of the slot summaries: word i of savePadWordsB, then
// byte i of savePadBytes.
void PutSaveFileHeaderWordFirst(uint8_t* buffer, size_t& offset);
void GetSaveFileHeaderWordFirst(const uint8_t* buffer, size_t& offset);
// The trailer: the 32 words of the given filler table.
void PutSaveFileTrailer(uint8_t* buffer, size_t& offset, const int32_t* words);
void GetSaveFileTrailer(const uint8_t* buffer, size_t& offset, int32_t* words);

// Reads a whole game file of exactly `size` bytes into buffer, once the
// saves handed to the writer are made (FinishSaves). False when it is not a
// plain file (missing, a folder, a pipe or a device, never waited on) or its
// length differs (the buffer is then unspecified).
bool ReadWholeSaveFile(const char* gamePath, uint8_t* buffer, size_t size);
// True when gamePath exists and opens for update, which leaves it unchanged.
bool CanUpdateSaveFile(const char* gamePath);
