// One file held in memory behind the platform's file-stream table, so that a
// fuzz target reaches a loader (LoadGraph, LoadSoundMem) the way the game
// does, through ReadWholeFile, without touching the disk.
#pragma once

#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/files.h"

namespace fuzz {

struct MemoryFile {
  static inline std::vector<uint8_t> bytes;
  static inline int64_t position = 0;
  static inline bool open = false;

  static FileStreamHandle Open(const char*, int, int, int) {
    if (open) return 0;
    open = true;
    position = 0;
    return 1;
  }
  static int Close(FileStreamHandle) {
    open = false;
    return 0;
  }
  static int64_t Tell(FileStreamHandle) { return position; }
  static int Seek(FileStreamHandle, int64_t offset, int origin) {
    const int64_t size = static_cast<int64_t>(bytes.size());
    const int64_t base = origin == 0 ? 0 : (origin == 1 ? position : size);
    if (base + offset < 0 || base + offset > size) return -1;
    position = base + offset;
    return 0;
  }
  static int64_t Read(void* buffer, size_t elementSize, size_t count, FileStreamHandle) {
    if (elementSize == 0) return 0;
    const int64_t left = static_cast<int64_t>(bytes.size()) - position;
    int64_t want = static_cast<int64_t>(elementSize * count);
    if (want > left) want = left;
    std::memcpy(buffer, bytes.data() + position, static_cast<size_t>(want));
    position += want;
    return want / static_cast<int64_t>(elementSize);
  }
  static int Eof(FileStreamHandle) { return position >= static_cast<int64_t>(bytes.size()) ? -1 : 0; }
  static int Idle(FileStreamHandle) { return 1; }
  static int SetDir(const char*) { return 0; }
  static int GetDir(char* buffer) {
    std::strcpy(buffer, "C:\\");
    return 0;
  }
  static FileFindHandle FindFirst(const char*, FileFindInfo*) { return FILE_FIND_FAILED; }
  static int FindNext(FileFindHandle, FileFindInfo*) { return -1; }
  static int FindClose(FileFindHandle) { return -1; }

  static constexpr FileStreamFunctions TABLE = {Open, Close, Tell, Seek,   Read,     Eof,
                                                Idle, SetDir, GetDir, FindFirst, FindNext, FindClose};

  // Every file the loaders open from now on reads these bytes.
  static void Serve(const uint8_t* data, size_t size) {
    bytes.assign(data, data + size);
    SelectFileStreamFunctions(&TABLE);
  }
};

}  // namespace fuzz
