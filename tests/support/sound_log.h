// The sounds a test hears played: the platform's sound observer feeding one
// log of file names (header only).
#pragma once

#include <string>
#include <vector>

#include "platform/backend.h"

namespace testsupport {

// Sounds played (by file name, as "sddata\name.wav") while listening.
inline std::vector<std::string>& SoundLog() {
  static std::vector<std::string> log;
  return log;
}
inline void ListenToSounds() {
  SoundLog().clear();
  platform::SetSoundObserver([](const char* operation, const char* name) {
    if (std::string(operation) == "play") SoundLog().push_back(name);
  });
}
inline void StopListeningToSounds() { platform::SetSoundObserver(nullptr); }
inline int CountSounds(const std::string& name) {
  int n = 0;
  for (const std::string& s : SoundLog()) n += s == name ? 1 : 0;
  return n;
}

}  // namespace testsupport
