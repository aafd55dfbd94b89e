// Sounds and the mixer: 44100 Hz, stereo, signed 16-bit.
//
// A sound is one decoded PCM buffer and three voices that play it; each play
// takes the next voice round-robin and restarts it, so a fourth play cuts the
// oldest. Volume follows the kit's law: an attenuation in hundredths of a
// decibel from log10(v / 255), applied as a gain in 16.16 fixed point.
//
// The audio thread (when a backend has a device) runs MixAudio under the
// backend's audio lock; every change the game makes takes the same lock.
// Loading decodes outside the lock into memory taken for the samples (memory.h);
// playing and mixing never allocate.
#include <SDL.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "platform/internal.h"
#include "platform/kit.h"
#include "platform/memory.h"

namespace platform {
namespace {

constexpr int MIX_RATE = 44100;
constexpr int MIX_CHANNELS = 2;
constexpr int VOICES_PER_SOUND = 3;
constexpr int SOUND_SLOTS = 1024;
constexpr int TAG_SOUND = 3;                 // pictures use 1 and 2
constexpr int GENERATION_LIMIT = 0x1000;     // 12 bits
constexpr int32_t FULL_GAIN = 65536;         // 1.0 in 16.16
// Longest sound we keep after conversion: far above any music track, and it
// stops a file with an absurd sample rate from asking for gigabytes.
constexpr int64_t MAX_SOUND_FRAMES = int64_t{MIX_RATE} * 60 * 10;
// Highest source rate we convert: above any rate sound files are made at.
constexpr int MAX_SOURCE_RATE = 384000;

struct Voice {
  bool playing = false;
  bool loop = false;
  int64_t pos = 0;   // in frames
};

constexpr size_t SOUND_NAME_SIZE = 128;

// Decoded samples, in memory taken for them (memory.h). Sounds loaded from
// the same file name share them while any of those sounds lives: a file the
// game loads under several handles is decoded once.
struct Samples {
  int16_t* pcm = nullptr;   // interleaved stereo
  int64_t frames = 0;
  bool taken = false;
  int chunk = 0;
  int users = 0;                      // sounds that play them; 0: the record is free
  char name[SOUND_NAME_SIZE] = {};    // the file they were decoded from
};
Samples sampleSets[SOUND_SLOTS];

// The live samples decoded from this file name, or null. A name too long to
// be kept whole is never shared.
Samples* FindSamples(const char* fileName) {
  if (std::strlen(fileName) >= SOUND_NAME_SIZE) return nullptr;
  for (Samples& set : sampleSets)
    if (set.users > 0 && std::strcmp(set.name, fileName) == 0) return &set;
  return nullptr;
}

Samples* FreeSamples() {
  for (Samples& set : sampleSets)
    if (set.users == 0) return &set;
  return nullptr;
}

// A sound this long (some 6 s) or longer gets memory of its own, which goes
// as soon as the sound is deleted: music comes and goes.
constexpr size_t OWN_MEMORY_BYTES = size_t{1} << 20;

void GiveBack(Samples& samples) {
  if (samples.taken) GiveMemory(samples.chunk);
  samples = Samples{};
}

struct SoundSlot {
  Samples* samples = nullptr;
  char name[SOUND_NAME_SIZE] = {};   // as the game named it, for the observer
  int32_t gain = FULL_GAIN;
  Voice voices[VOICES_PER_SOUND];
  int nextVoice = 0;
};

uint16_t generation[SOUND_SLOTS] = {};
SoundObserver soundObserver = nullptr;

void Tell(const char* operation, const char* name) {
  if (soundObserver) soundObserver(operation, name);
}
bool used[SOUND_SLOTS] = {};
SoundSlot sounds[SOUND_SLOTS];

class AudioLock {
 public:
  AudioLock() : backend_(GetBackend()) { backend_->LockAudio(); }
  ~AudioLock() { backend_->UnlockAudio(); }
  AudioLock(const AudioLock&) = delete;
  AudioLock& operator=(const AudioLock&) = delete;

 private:
  Backend* backend_;
};

int HandleOf(int index) { return (TAG_SOUND << 28) | (generation[index] << 16) | index; }

// The slot a live handle names, or -1.
int IndexOf(int handle) {
  if (handle <= 0 || (handle >> 28) != TAG_SOUND) return -1;
  int index = handle & 0xFFFF;
  int gen = (handle >> 16) & 0xFFF;
  if (index >= SOUND_SLOTS || !used[index] || generation[index] != gen) return -1;
  return index;
}

// A free slot that has never handed out its next handle, or -1. A slot whose
// generation ran out is retired, so no handle comes back in a run.
int TakeSlot() {
  for (int i = 0; i < SOUND_SLOTS; ++i) {
    if (!used[i] && generation[i] < GENERATION_LIMIT) return i;
  }
  return -1;
}

void FreeSlot(int index) {
  Samples* samples = sounds[index].samples;
  if (samples && --samples->users == 0) GiveBack(*samples);
  sounds[index] = SoundSlot{};
  used[index] = false;
  ++generation[index];
}

// The kit's volume law as a 16.16 gain: 0 or less is silent, above 255 counts
// as 255, else attenuation trunc(log10(v / 255) * 1000) hundredths of a dB,
// not below -10000.
int32_t GainOf(int volume) {
  if (volume <= 0) return 0;
  if (volume > 255) volume = 255;
  double att = std::trunc(std::log10(volume / 255.0) * 1000.0);
  if (att < -10000.0) att = -10000.0;
  double gain = std::pow(10.0, att / 2000.0);
  return static_cast<int32_t>(std::lround(gain * FULL_GAIN));
}

// Decodes a WAV held in memory into 44100 Hz stereo s16, straight into
// memory taken for the samples. False on anything SDL cannot read, and on
// sounds longer than we keep.
bool DecodeWav(const uint8_t* bytes, size_t size, Samples& out) {
  out = Samples{};
  if (!bytes || size == 0 || size > static_cast<size_t>(INT32_MAX)) return false;
  SDL_RWops* rw = SDL_RWFromConstMem(bytes, static_cast<int>(size));
  if (!rw) return false;
  SDL_AudioSpec spec;
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  if (!SDL_LoadWAV_RW(rw, 1, &spec, &buffer, &length)) return false;

  bool ok = false;
  const int64_t inFrameBytes = int64_t{SDL_AUDIO_BITSIZE(spec.format) / 8} * spec.channels;
  if (spec.freq > 0 && spec.freq <= MAX_SOURCE_RATE && spec.channels > 0 && inFrameBytes > 0) {
    const int64_t inFrames = length / inFrameBytes;
    const int64_t outFrames = (inFrames * MIX_RATE + spec.freq / 2) / spec.freq;
    // The tail of silence below is resampled too: at a very low rate it alone
    // would grow past any sound the game has.
    const int64_t padFrames = spec.freq / 10 + 4096;
    const int64_t padOutFrames = (padFrames * MIX_RATE + spec.freq / 2) / spec.freq;
    if (outFrames + padOutFrames <= MAX_SOUND_FRAMES) {
      SDL_AudioStream* stream =
          SDL_NewAudioStream(spec.format, spec.channels, spec.freq, AUDIO_S16SYS, MIX_CHANNELS, MIX_RATE);
      if (stream) {
        // The whole sound goes in at once: the resampler's output depends on
        // how its input is cut. It holds back the last few hundred frames
        // even when flushed; a tail of silence pushes them out, and the
        // result is cut back to the sound's own length.
        bool put = SDL_AudioStreamPut(stream, buffer, static_cast<int>(inFrames * inFrameBytes)) == 0;
        uint8_t silence[4096];
        std::memset(silence, spec.silence, sizeof silence);
        const int64_t chunk = static_cast<int64_t>(sizeof silence) / inFrameBytes * inFrameBytes;
        for (int64_t pad = padFrames * inFrameBytes; put && pad > 0; pad -= chunk) {
          put = SDL_AudioStreamPut(stream, silence, static_cast<int>(pad < chunk ? pad : chunk)) == 0;
        }
        if (put && SDL_AudioStreamFlush(stream) == 0) {
          const int frameBytes = MIX_CHANNELS * static_cast<int>(sizeof(int16_t));
          int64_t frames = SDL_AudioStreamAvailable(stream) / frameBytes;
          if (frames > outFrames) frames = outFrames;
          if (frames > 0) {
            const size_t want = static_cast<size_t>(frames) * frameBytes;
            out.pcm = static_cast<int16_t*>(TakeMemory(want, want >= OWN_MEMORY_BYTES, &out.chunk));
            out.taken = out.pcm != nullptr;
            out.frames = frames;
            ok = out.pcm && SDL_AudioStreamGet(stream, out.pcm, static_cast<int>(want)) == static_cast<int>(want);
          } else {
            ok = frames == 0;
          }
        }
        SDL_FreeAudioStream(stream);
      }
    }
  }
  SDL_FreeWAV(buffer);
  if (!ok) GiveBack(out);
  return ok;
}

// Decodes a WAV whose chunks lie within its size: SDL trusts the stated
// data length and would take memory for all of it. A copy cut short plays
// what it holds, decoded from a mended copy in a buffer of its own (the
// file's bytes may be an archive's).
bool DecodeCheckedWav(const uint8_t* bytes, size_t size, Samples& out) {
  out = Samples{};
  switch (CheckWavChunks(bytes, size)) {
    case WAV_FITS:
      return DecodeWav(bytes, size, out);
    case WAV_DATA_TOO_LONG: {
      static LoadBuffer mended;
      uint8_t* fitted = BorrowLoadBuffer(mended, size);
      if (!fitted) return false;
      std::memcpy(fitted, bytes, size);
      const bool ok = FitWavToSize(fitted, size) && DecodeWav(fitted, size, out);
      GiveBackLoadBuffer(mended);
      return ok;
    }
    case WAV_BAD:
      break;
  }
  return false;
}

// Moves a voice on by `frames` without output: loops wrap, others stop at the end.
void AdvanceVoice(Voice& v, int64_t length, int64_t frames) {
  if (!v.playing) return;
  v.pos += frames;
  if (v.pos < length) return;
  if (v.loop && length > 0) {
    v.pos %= length;
  } else {
    v.playing = false;
    v.pos = 0;
  }
}

// Frames mixed per pass, into a fixed accumulator.
constexpr int MIX_CHUNK = 1024;
int32_t accumulator[MIX_CHUNK * MIX_CHANNELS];

void MixVoice(const SoundSlot& s, Voice& v, int32_t* acc, int frames) {
  int done = 0;
  while (done < frames && v.playing) {
    int64_t left = s.samples->frames - v.pos;
    int n = left < frames - done ? static_cast<int>(left) : frames - done;
    const int16_t* src = s.samples->pcm + v.pos * MIX_CHANNELS;
    int32_t* dst = acc + done * MIX_CHANNELS;
    for (int i = 0; i < n * MIX_CHANNELS; ++i) {
      dst[i] += static_cast<int32_t>((int64_t{src[i]} * s.gain + 32768) >> 16);
    }
    done += n;
    AdvanceVoice(v, s.samples->frames, n);
  }
}

}  // namespace

void MixAudio(int16_t* out, int frames) {
  while (frames > 0) {
    const int n = frames < MIX_CHUNK ? frames : MIX_CHUNK;
    std::memset(accumulator, 0, sizeof(int32_t) * n * MIX_CHANNELS);
    for (int i = 0; i < SOUND_SLOTS; ++i) {
      if (!used[i]) continue;
      SoundSlot& s = sounds[i];
      for (Voice& v : s.voices) {
        if (v.playing) MixVoice(s, v, accumulator, n);
      }
    }
    for (int i = 0; i < n * MIX_CHANNELS; ++i) {
      int32_t a = accumulator[i];
      out[i] = static_cast<int16_t>(a > INT16_MAX ? INT16_MAX : (a < INT16_MIN ? INT16_MIN : a));
    }
    out += n * MIX_CHANNELS;
    frames -= n;
  }
}

void AdvanceMixerFrames(int frames) {
  if (frames <= 0) return;
  AudioLock lock;
  for (int i = 0; i < SOUND_SLOTS; ++i) {
    if (!used[i]) continue;
    for (Voice& v : sounds[i].voices) AdvanceVoice(v, sounds[i].samples->frames, frames);
  }
}

void SetSoundObserver(SoundObserver observer) { soundObserver = observer; }

void ReleaseAllSounds() {
  AudioLock lock;
  for (int i = 0; i < SOUND_SLOTS; ++i) {
    if (used[i]) FreeSlot(i);
  }
}

void ResetSound() {
  // Handles stay unique across the tests of one process too: generations are kept.
  ReleaseAllSounds();
}

}  // namespace platform

using namespace platform;

// The buffer count and the union handle are accepted as the game passes them
// (3 and -1); every sound keeps three voices.
int LoadSoundMem(const char* fileName, int /*bufferNum*/, int /*unionHandle*/) {
  if (LoadStandIn standIn = CurrentLoadStandIn()) return standIn({LoadKind::SOUND, fileName});
  if (!fileName) return -1;
  Samples* samples = FindSamples(fileName);
  if (!samples) {
    Samples decoded;
    bool ok;
    {
      WholeFile file(fileName);
      ok = DecodeCheckedWav(file.bytes, file.size, decoded);
    }
    samples = ok ? FreeSamples() : nullptr;
    if (!samples) {
      GiveBack(decoded);
      Tell("load-failed", fileName);
      return -1;
    }
    AudioLock lock;
    *samples = decoded;
    std::snprintf(samples->name, sizeof samples->name, "%s", fileName);
  }
  AudioLock lock;
  const int index = TakeSlot();
  if (index < 0) {
    if (samples->users == 0) GiveBack(*samples);
    Tell("load-failed", fileName);
    return -1;
  }
  used[index] = true;
  ++samples->users;
  SoundSlot& s = sounds[index];
  s = SoundSlot{};
  s.samples = samples;
  std::snprintf(s.name, sizeof s.name, "%s", fileName);
  Tell("load", s.name);
  return HandleOf(index);
}

int PlaySoundMem(int handle, int playType, int topPositionFlag) {
  AudioLock lock;
  const int index = IndexOf(handle);
  if (index < 0) return -1;
  SoundSlot& s = sounds[index];
  Voice& v = s.voices[s.nextVoice];
  s.nextVoice = (s.nextVoice + 1) % VOICES_PER_SOUND;
  // Without the restart flag a voice carries on from where it was stopped.
  if (topPositionFlag || v.pos >= s.samples->frames) v.pos = 0;
  v.loop = playType == DX_PLAYTYPE_LOOP;
  v.playing = s.samples->frames > 0;
  Tell(v.loop ? "loop" : "play", s.name);
  return 0;
}

int CheckSoundMem(int handle) {
  AudioLock lock;
  const int index = IndexOf(handle);
  if (index < 0) return -1;
  for (const Voice& v : sounds[index].voices) {
    if (v.playing) return 1;
  }
  return 0;
}

int StopSoundMem(int handle) {
  AudioLock lock;
  const int index = IndexOf(handle);
  if (index < 0) return -1;
  for (Voice& v : sounds[index].voices) v.playing = false;
  Tell("stop", sounds[index].name);
  return 0;
}

int DeleteSoundMem(int handle) {
  AudioLock lock;
  const int index = IndexOf(handle);
  if (index < 0) return -1;
  Tell("delete", sounds[index].name);
  FreeSlot(index);
  return 0;
}

int ChangeVolumeSoundMem(int volume, int handle) {
  AudioLock lock;
  const int index = IndexOf(handle);
  if (index < 0) return -1;
  sounds[index].gain = GainOf(volume);
  Tell("volume", sounds[index].name);
  return 0;
}
