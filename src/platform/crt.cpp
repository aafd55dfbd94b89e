// The game's own random generator, its maths functions and its fopen_s.

#include "platform/crt.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/files.h"
#include "platform/internal.h"

namespace platform {

namespace {
constexpr uint32_t RAND_FIRST_STATE = 1;
uint32_t randState = RAND_FIRST_STATE;
}  // namespace

int rand() {
  randState = randState * 214013u + 2531011u;
  return static_cast<int>((randState >> 16) & 0x7FFF);
}

void ResetRand() { randState = RAND_FIRST_STATE; }
uint32_t GetRandState() { return randState; }
void SetRandState(uint32_t state) { randState = state; }

// Single precision goes to the standard library's float overloads, double to
// the double ones; nothing here widens or narrows behind the caller's back.
float sinf(float x) { return std::sin(x); }
float cosf(float x) { return std::cos(x); }
float atanf(float x) { return std::atan(x); }
float atan2f(float y, float x) { return std::atan2(y, x); }
float sqrtf(float x) { return std::sqrt(x); }
float powf(float x, float y) { return std::pow(x, y); }
float fabsf(float x) { return std::fabs(x); }
double sin(double x) { return std::sin(x); }
double cos(double x) { return std::cos(x); }
double atan2(double y, double x) { return std::atan2(y, x); }
double sqrt(double x) { return std::sqrt(x); }
double pow(double x, double y) { return std::pow(x, y); }

int RemoveGameFile(const char* gamePath) {
  if (!gamePath) return -1;
  char host[4096];
  if (!ResolveGamePath(gamePath, host, sizeof host)) return -1;
  return std::remove(host) == 0 ? 0 : -1;
}

int GameFileOpenError(const char* gamePath, bool forUpdate) {
  if (!gamePath) return EINVAL;
  char host[4096];
  if (!ResolveGamePath(gamePath, host, sizeof host)) return ENOENT;
  // Only a plain file opens, as the saves and the loaders read them: a folder
  // gives EISDIR, as fopen_s refuses it, and a pipe or a device is neither
  // waited on nor opened.
  const int fd = OpenPlainHostFile(host, forUpdate ? O_RDWR : O_RDONLY);
  if (fd < 0) return errno ? errno : EIO;
  close(fd);
  return 0;
}

}  // namespace platform

int fopen_s(FILE** file, const char* path, const char* mode) {
  if (!file) return EINVAL;
  *file = nullptr;
  if (!path || !mode || !*mode) return EINVAL;
  char host[4096];
  if (!platform::ResolveGamePath(path, host, sizeof host)) return ENOENT;
  errno = 0;
  if (mode[0] == 'r') {
    // Reading opens only a plain file, without waiting: a folder gives
    // EISDIR, as the game's own system refuses it, and a pipe or a device at
    // a save's name is neither waited on nor opened (EINVAL).
    const bool update = std::strchr(mode, '+') != nullptr;
    const int fd = platform::OpenPlainHostFile(host, update ? O_RDWR : O_RDONLY);
    if (fd < 0) return errno ? errno : EIO;
    FILE* stream = fdopen(fd, mode);
    if (!stream) {
      const int error = errno ? errno : EIO;
      close(fd);
      return error;
    }
    *file = stream;
    return 0;
  }
  FILE* stream = std::fopen(host, mode);
  if (!stream) return errno ? errno : EIO;
  *file = stream;
  return 0;
}
