// Fuzz target: a WAV file as the game loads it. The bytes are served as the
// file every loader opens; LoadSoundMem (with the chunk checks and the decoder
// behind them) takes it, and what loads is played, mixed and deleted. Any
// crash, sanitizer report or allocation beyond the limit is a finding.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "support/memory_streams.h"
#include "platform/backend.h"
#include "platform/kit.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  if (DxLib_Init() == -1) std::abort();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  testsupport::ServeFromMemory(std::vector<uint8_t>(data, data + size));
  const int sound = LoadSoundMem("sddata\\fuzz.wav", 3, -1);
  if (sound != -1) {
    ChangeVolumeSoundMem(128, sound);
    PlaySoundMem(sound, DX_PLAYTYPE_BACK, 1);
    PlaySoundMem(sound, DX_PLAYTYPE_LOOP, 1);
    static int16_t out[2 * 2048];
    platform::MixAudio(out, 2048);
    StopSoundMem(sound);
    DeleteSoundMem(sound);
  }
  if (testsupport::MemoryStreams::isOpen) std::abort();   // a loader left the file open
  return 0;
}
