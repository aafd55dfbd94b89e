// One file held in memory behind the platform's file-stream table: what
// every loader opens reads these bytes, and the table counts its calls. The
// platform tests and the fuzz targets of the loaders use it.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "platform/files.h"

namespace testsupport {

struct MemoryStreams {
  static inline std::vector<uint8_t> content;
  static inline int64_t reportedSize = -1;   // -1: the content's own size
  static inline int64_t position = 0;
  static inline int opens = 0, closes = 0, reads = 0;
  static inline bool isOpen = false;

  static void Reset(std::vector<uint8_t> bytes) {
    content = std::move(bytes);
    reportedSize = -1;
    position = 0;
    opens = closes = reads = 0;
    isOpen = false;
  }
  static int64_t Size() { return reportedSize >= 0 ? reportedSize : static_cast<int64_t>(content.size()); }
  static FileStreamHandle Open(const char*, int, int, int) {
    if (isOpen) return 0;
    ++opens;
    isOpen = true;
    position = 0;
    return 1;
  }
  static int Close(FileStreamHandle) {
    ++closes;
    isOpen = false;
    return 0;
  }
  static int64_t Tell(FileStreamHandle) { return position; }
  static int Seek(FileStreamHandle, int64_t offset, int origin) {
    int64_t base = origin == 0 ? 0 : origin == 1 ? position : Size();
    position = base + offset;
    return 0;
  }
  static int64_t Read(void* buffer, size_t elementSize, size_t count, FileStreamHandle) {
    ++reads;
    int64_t left = static_cast<int64_t>(content.size()) - position;
    int64_t n = std::min<int64_t>(left, static_cast<int64_t>(elementSize * count));
    if (n <= 0) return 0;
    std::memcpy(buffer, content.data() + position, static_cast<size_t>(n));
    position += n;
    return n / static_cast<int64_t>(elementSize);
  }
  static int Eof(FileStreamHandle) { return position >= Size() ? -1 : 0; }
  static int Idle(FileStreamHandle) { return 1; }
  static int SetDir(const char*) { return 0; }
  static int GetDir(char* buffer) {
    std::strcpy(buffer, "C:\\");
    return 0;
  }
  static FileFindHandle FindFirst(const char*, FileFindInfo*) { return FILE_FIND_FAILED; }
  static int FindNext(FileFindHandle, FileFindInfo*) { return -1; }
  static int FindClose(FileFindHandle) { return 0; }

  static constexpr FileStreamFunctions TABLE = {Open, Close, Tell,   Seek,      Read,     Eof,
                                                Idle, SetDir, GetDir, FindFirst, FindNext, FindClose};
};

// Every file the loaders open from now on reads these bytes.
inline void ServeFromMemory(std::vector<uint8_t> bytes) {
  MemoryStreams::Reset(std::move(bytes));
  SelectFileStreamFunctions(&MemoryStreams::TABLE);
}

}  // namespace testsupport
