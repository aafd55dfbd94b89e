// Sounds: decoding from the game's files, the three voices, the volume law and
// the mixer, on the headless backend (the mixer moves 735 samples a flip).
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/headless.h"
#include "platform/internal.h"
#include "platform/kit.h"
#include "support/media_files.h"
#include "support/test_support.h"

namespace {

using testsupport::MakeWav;
using testsupport::Put16;
using testsupport::WavFormat;

// s16 stereo 44100 Hz samples, one (left, right) pair per frame.
std::vector<uint8_t> S16Frames(int frames, int16_t left, int16_t right) {
  std::vector<uint8_t> out;
  for (int i = 0; i < frames; ++i) {
    Put16(out, static_cast<uint16_t>(left));
    Put16(out, static_cast<uint16_t>(right));
  }
  return out;
}

class SoundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::ResetPlatformForTests();
    root = testsupport::MakeTempDir("sound");
    platform::SetGameRoot(root.c_str());
    ASSERT_EQ(DxLib_Init(), 0);
  }
  void TearDown() override {
    platform::ResetPlatformForTests();
    platform::SetGameRoot(nullptr);
  }
  // Writes a sound file under the game's folder and loads it.
  int Load(const char* name, const std::vector<uint8_t>& bytes) {
    testsupport::WriteHostFile(root + "/se/" + name, bytes);
    return LoadSoundMem((std::string("se\\") + name).c_str(), 3, -1);
  }
  // A sound of a constant level, `frames` long, at the mixer's own format.
  int LoadLevel(int frames, int16_t level, const char* name = "level.wav") {
    return Load(name, MakeWav(WavFormat{}, S16Frames(frames, level, level)));
  }
  static std::vector<int16_t> Mix(int frames) {
    std::vector<int16_t> out(static_cast<size_t>(frames) * 2);
    platform::MixAudio(out.data(), frames);
    return out;
  }
  static int Peak(const std::vector<int16_t>& samples) {
    int peak = 0;
    for (int16_t s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    return peak;
  }
  static void Flips(int n) {
    for (int i = 0; i < n; ++i) ScreenFlip();
  }
  std::string root;
};

TEST_F(SoundTest, VolumeLawPeaksOfAFullScaleSquareWave) {
  std::vector<uint8_t> square;
  for (int i = 0; i < 4410; ++i) {
    const int16_t s = (i / 50) % 2 ? -32767 : 32767;
    Put16(square, static_cast<uint16_t>(s));
    Put16(square, static_cast<uint16_t>(s));
  }
  const int handle = Load("square.wav", MakeWav(WavFormat{}, square));
  ASSERT_GT(handle, 0);
  struct Case {
    int volume;
    int peak;
  } cases[] = {{-1000, 32767}, {255, 32767}, {300, 32767}, {128, 23224}, {1, 2053}, {0, 0}, {-5, 0}};
  for (const Case& c : cases) {
    // -1000 stands for "never changed": a fresh sound plays at full volume.
    if (c.volume != -1000) {
      ASSERT_EQ(ChangeVolumeSoundMem(c.volume, handle), 0);
    }
    ASSERT_EQ(PlaySoundMem(handle, DX_PLAYTYPE_BACK, 1), 0);
    const std::vector<int16_t> out = Mix(4410);
    EXPECT_NEAR(Peak(out), c.peak, 1) << "volume " << c.volume;
    // Both halves of the wave come out alike.
    EXPECT_NEAR(*std::min_element(out.begin(), out.end()), -c.peak, 1) << "volume " << c.volume;
    StopSoundMem(handle);
  }
}

TEST_F(SoundTest, VoicesSumAndSaturate) {
  const int loud = LoadLevel(44100, 20000, "loud.wav");
  const int quiet = LoadLevel(44100, -20000, "quiet.wav");
  PlaySoundMem(loud, DX_PLAYTYPE_BACK, 1);
  EXPECT_EQ(Mix(1)[0], 20000);
  PlaySoundMem(loud, DX_PLAYTYPE_BACK, 1);
  EXPECT_EQ(Mix(1)[0], 32767) << "two copies clip, never wrap";
  PlaySoundMem(quiet, DX_PLAYTYPE_BACK, 1);
  EXPECT_EQ(Mix(1)[0], 20000);
  StopSoundMem(loud);
  PlaySoundMem(quiet, DX_PLAYTYPE_BACK, 1);
  EXPECT_EQ(Mix(1)[0], -32768);
}

TEST_F(SoundTest, ThreeCopiesAndTheFourthPlayRestartsTheOldest) {
  // One second at 10000: each flip moves 735 samples, so a copy lasts 60 flips.
  const int h = LoadLevel(44100, 10000);
  ASSERT_GT(h, 0);
  PlaySoundMem(h, DX_PLAYTYPE_BACK, 1);   // copy A at flip 0
  Flips(10);
  PlaySoundMem(h, DX_PLAYTYPE_BACK, 1);   // copy B at flip 10
  Flips(10);
  PlaySoundMem(h, DX_PLAYTYPE_BACK, 1);   // copy C at flip 20
  EXPECT_EQ(Mix(1)[0], 30000);
  Flips(10);
  PlaySoundMem(h, DX_PLAYTYPE_BACK, 1);   // restarts A at flip 30
  EXPECT_EQ(Mix(1)[0], 30000) << "still three copies";
  Flips(45);                              // flip 75: B has ended, C and A play
  EXPECT_EQ(Mix(1)[0], 20000);
  Flips(10);                              // flip 85: only A, restarted at 30
  EXPECT_EQ(Mix(1)[0], 10000);
  EXPECT_EQ(CheckSoundMem(h), 1);
  Flips(5);                               // flip 90
  EXPECT_EQ(CheckSoundMem(h), 0);
  EXPECT_EQ(Mix(1)[0], 0);
}

TEST_F(SoundTest, CheckSoundMemFallsSixtyFlipsAfterTheLastPlayOfOneSecond) {
  const int h = LoadLevel(44100, 1000);
  EXPECT_EQ(CheckSoundMem(h), 0);
  PlaySoundMem(h, DX_PLAYTYPE_BACK, 1);
  Flips(20);
  PlaySoundMem(h, DX_PLAYTYPE_BACK, 1);   // the last play
  Flips(59);
  EXPECT_EQ(CheckSoundMem(h), 1);
  Flips(1);
  EXPECT_EQ(CheckSoundMem(h), 0);
}

TEST_F(SoundTest, LoopingWrapsAndStopEndsEveryCopy) {
  // A 100-frame ramp: frame i holds i * 100.
  std::vector<uint8_t> ramp;
  for (int i = 0; i < 100; ++i) {
    Put16(ramp, static_cast<uint16_t>(i * 100));
    Put16(ramp, static_cast<uint16_t>(i * 100));
  }
  const int h = Load("ramp.wav", MakeWav(WavFormat{}, ramp));
  ASSERT_GT(h, 0);
  PlaySoundMem(h, DX_PLAYTYPE_LOOP, 1);
  platform::AdvanceMixerFrames(250);
  EXPECT_EQ(Mix(1)[0], 5000) << "position 250 wraps to 50";
  const std::vector<int16_t> wrap = Mix(100);   // frames 51..99, then 0..50
  EXPECT_EQ(wrap[2 * 48], 9900);
  EXPECT_EQ(wrap[2 * 49], 0);
  Flips(120);
  EXPECT_EQ(CheckSoundMem(h), 1);

  PlaySoundMem(h, DX_PLAYTYPE_BACK, 1);
  EXPECT_EQ(StopSoundMem(h), 0);
  EXPECT_EQ(CheckSoundMem(h), 0);
  EXPECT_EQ(Peak(Mix(200)), 0);

  // A stopped sound plays again from the top.
  PlaySoundMem(h, DX_PLAYTYPE_BACK, 1);
  EXPECT_EQ(Mix(2)[2], 100);
}

TEST_F(SoundTest, BadHandlesReturnMinusOneAndChangeNothing) {
  const int first = LoadLevel(44100, 1000, "a.wav");
  ASSERT_GT(first, 0);
  ASSERT_EQ(DeleteSoundMem(first), 0);
  const int live = LoadLevel(44100, 1000, "b.wav");   // may take the same slot
  ASSERT_GT(live, 0);
  EXPECT_NE(live, first) << "handles are never reused";
  PlaySoundMem(live, DX_PLAYTYPE_LOOP, 1);

  const int pictureLike = (1 << 28) | (live & 0x0FFFFFFF);
  for (int bad : {-1, 0, first, live + 1, pictureLike, 0x7FFFFFFF}) {
    EXPECT_EQ(PlaySoundMem(bad, DX_PLAYTYPE_BACK, 1), -1) << bad;
    EXPECT_EQ(CheckSoundMem(bad), -1) << bad;
    EXPECT_EQ(StopSoundMem(bad), -1) << bad;
    EXPECT_EQ(ChangeVolumeSoundMem(0, bad), -1) << bad;
    EXPECT_EQ(DeleteSoundMem(bad), -1) << bad;
  }
  EXPECT_EQ(CheckSoundMem(live), 1);
  EXPECT_EQ(Mix(1)[0], 1000) << "the live sound kept playing at full volume";

  EXPECT_EQ(LoadSoundMem("se\\missing.wav"), -1);
  EXPECT_EQ(LoadSoundMem(nullptr), -1);

  // The restart pass drops every sound.
  platform::ReleaseAllPicturesAndSounds();
  EXPECT_EQ(CheckSoundMem(live), -1);
  EXPECT_EQ(Mix(1)[0], 0);
}

TEST_F(SoundTest, DecodesU8Mono22050AndS16Stereo44100) {
  // u8 mono at half the rate: 22050 samples of 192, i.e. +64 of 128 = 16384.
  WavFormat u8;
  u8.channels = 1;
  u8.rate = 22050;
  u8.bits = 8;
  const int low = Load("low.wav", MakeWav(u8, std::vector<uint8_t>(22050, 192)));
  ASSERT_GT(low, 0);
  PlaySoundMem(low, DX_PLAYTYPE_BACK, 1);
  platform::AdvanceMixerFrames(20000);
  std::vector<int16_t> mid = Mix(1);
  EXPECT_NEAR(mid[0], 16384, 64);
  EXPECT_EQ(mid[0], mid[1]) << "mono goes to both sides";
  // One second long after conversion: it ends with the sixtieth flip.
  StopSoundMem(low);
  PlaySoundMem(low, DX_PLAYTYPE_BACK, 1);
  Flips(59);
  EXPECT_EQ(CheckSoundMem(low), 1);
  Flips(1);
  EXPECT_EQ(CheckSoundMem(low), 0);

  // The mixer's own format passes through exactly, sides kept apart.
  const int stereo = Load("stereo.wav", MakeWav(WavFormat{}, S16Frames(44100, 1000, -2000)));
  ASSERT_GT(stereo, 0);
  PlaySoundMem(stereo, DX_PLAYTYPE_BACK, 1);
  const std::vector<int16_t> out = Mix(3);
  EXPECT_EQ(out, (std::vector<int16_t>{1000, -2000, 1000, -2000, 1000, -2000}));
  Flips(59);
  EXPECT_EQ(CheckSoundMem(stereo), 1);
  Flips(1);
  EXPECT_EQ(CheckSoundMem(stereo), 0);
}

// A sound at another rate and layout plays exactly SDL's conversion of the
// whole file, cut to the sound's own length (the resampler's output depends
// on how its input is cut, so the file goes in at once).
TEST_F(SoundTest, ConvertedSoundsAreSdlsConversionOfTheWholeFile) {
  WavFormat mono;
  mono.channels = 1;
  mono.rate = 22050;
  std::vector<uint8_t> data;
  uint32_t seed = 5;
  for (int i = 0; i < 30011; ++i) {
    seed = seed * 1103515245u + 12345u;
    Put16(data, (seed >> 16) & 0xFFFF);
  }
  const int handle = Load("noise.wav", MakeWav(mono, data));
  ASSERT_GT(handle, 0);

  SDL_AudioStream* stream = SDL_NewAudioStream(AUDIO_S16LSB, 1, 22050, AUDIO_S16SYS, 2, 44100);
  ASSERT_NE(stream, nullptr);
  ASSERT_EQ(SDL_AudioStreamPut(stream, data.data(), static_cast<int>(data.size())), 0);
  // Then a tail of silence in pieces of 4096 bytes, which pushes out what the
  // resampler holds back.
  const uint8_t silence[4096] = {};
  for (int pad = (22050 / 10 + 4096) * 2; pad > 0; pad -= 4096)
    ASSERT_EQ(SDL_AudioStreamPut(stream, silence, pad < 4096 ? pad : 4096), 0);
  ASSERT_EQ(SDL_AudioStreamFlush(stream), 0);
  const int frames = static_cast<int>((30011LL * 44100 + 11025) / 22050);
  std::vector<int16_t> expected(static_cast<size_t>(frames) * 2);
  ASSERT_EQ(SDL_AudioStreamGet(stream, expected.data(), static_cast<int>(expected.size() * 2)),
            static_cast<int>(expected.size() * 2));
  SDL_FreeAudioStream(stream);

  ChangeVolumeSoundMem(255, handle);   // the full gain: samples pass unchanged
  PlaySoundMem(handle, DX_PLAYTYPE_BACK, 1);
  std::vector<int16_t> played = Mix(frames + 10);
  EXPECT_TRUE(std::all_of(played.begin() + 2 * frames, played.end(), [](int16_t v) { return v == 0; }));
  played.resize(expected.size());
  EXPECT_EQ(played, expected);
}

// Sounds loaded from one file share its samples but not their voices; once
// none of them is left, the file is read again.
TEST_F(SoundTest, SoundsOfTheSameFileShareSamplesNotVoices) {
  const int a = LoadLevel(2000, 1000, "same.wav");
  const int b = LoadSoundMem("se\\same.wav", 3, -1);
  ASSERT_GT(a, 0);
  ASSERT_GT(b, 0);
  EXPECT_NE(a, b);
  PlaySoundMem(a, DX_PLAYTYPE_BACK, 1);
  PlaySoundMem(b, DX_PLAYTYPE_BACK, 1);
  EXPECT_EQ(Mix(1)[0], 2000);
  ChangeVolumeSoundMem(0, a);
  EXPECT_EQ(Mix(1)[0], 1000);
  DeleteSoundMem(a);
  EXPECT_EQ(Mix(1)[0], 1000) << "the other sound plays on";
  DeleteSoundMem(b);
  EXPECT_EQ(Mix(1)[0], 0);

  const int c = LoadLevel(2000, 3000, "same.wav");
  ASSERT_GT(c, 0);
  PlaySoundMem(c, DX_PLAYTYPE_BACK, 1);
  EXPECT_EQ(Mix(1)[0], 3000);
}

TEST_F(SoundTest, MalformedFilesGiveMinusOne) {
  const std::vector<uint8_t> good = MakeWav(WavFormat{}, S16Frames(100, 1, 1));
  auto cut = [&](size_t n) { return std::vector<uint8_t>(good.begin(), good.begin() + n); };
  auto patched = [&](size_t at, std::vector<uint8_t> bytes) {
    std::vector<uint8_t> out = good;
    std::copy(bytes.begin(), bytes.end(), out.begin() + at);
    return out;
  };
  WavFormat zeroChannels, zeroRate, hugeRate, oddBits, unknownTag, crawl;
  hugeRate.rate = 2000000000;
  zeroChannels.channels = 0;
  zeroRate.rate = 0;
  oddBits.bits = 12;
  unknownTag.tag = 0x1234;
  // One sample a second: a megabyte of it would be weeks of sound at 44100 Hz.
  crawl.channels = 1;
  crawl.bits = 8;
  crawl.rate = 1;
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
  } cases[] = {
      {"empty", {}},
      {"not RIFF", patched(0, {'R', 'I', 'F', 'X'})},
      {"not WAVE", patched(8, {'A', 'V', 'I', ' '})},
      {"RIFF header only", cut(12)},
      {"cut inside fmt", cut(24)},
      {"no data chunk", cut(36)},
      {"fmt chunk longer than the file", patched(16, {0xFF, 0xFF, 0xFF, 0x7F})},
      {"no channels", MakeWav(zeroChannels, S16Frames(10, 1, 1))},
      {"rate 0", MakeWav(zeroRate, S16Frames(10, 1, 1))},
      {"rate of two gigahertz", MakeWav(hugeRate, S16Frames(10, 1, 1))},
      {"12-bit samples", MakeWav(oddBits, S16Frames(10, 1, 1))},
      {"unknown encoding", MakeWav(unknownTag, S16Frames(10, 1, 1))},
      {"absurd length after conversion", MakeWav(crawl, std::vector<uint8_t>(1 << 20, 128))},
      // A short sound at one sample a second: its tail of silence alone would
      // resample to hours.
      {"short sound at one sample a second", MakeWav(crawl, std::vector<uint8_t>(64, 128))},
  };
  int i = 0;
  for (const Case& c : cases) {
    const std::string name = "bad" + std::to_string(i++) + ".wav";
    EXPECT_EQ(Load(name.c_str(), c.bytes), -1) << c.what;
  }

  // A data chunk claiming more than the file holds plays what is there, no
  // more, and no decoder is asked for what it claims.
  const int h = Load("short.wav", MakeWav(WavFormat{}, S16Frames(735, 5, 5), 0x7FFFFFF0));
  ASSERT_GT(h, 0);
  PlaySoundMem(h, DX_PLAYTYPE_BACK, 1);
  EXPECT_EQ(Mix(1)[0], 5);
  platform::AdvanceMixerFrames(733);
  EXPECT_EQ(CheckSoundMem(h), 1);
  platform::AdvanceMixerFrames(1);
  EXPECT_EQ(CheckSoundMem(h), 0);
  EXPECT_GT(LoadLevel(10, 1), 0) << "loading still works after the failures";
}

TEST(WavHeaderTest, ChunksAreCheckedAgainstTheFileSize) {
  using testsupport::Put32;
  using testsupport::PutTag;
  const std::vector<uint8_t> good = MakeWav(WavFormat{}, S16Frames(7, 1, 1));   // 44 + 28 bytes
  auto withChunkFirst = [&](const char* tag, uint32_t length, size_t bytes) {
    std::vector<uint8_t> out(good.begin(), good.begin() + 12);
    PutTag(out, tag);
    Put32(out, length);
    out.insert(out.end(), bytes, 0);
    if (bytes & 1) out.push_back(0);   // the pad byte
    out.insert(out.end(), good.begin() + 12, good.end());
    return out;
  };
  auto dataFirst = [&] {
    std::vector<uint8_t> out(good.begin(), good.begin() + 12);
    out.insert(out.end(), good.begin() + 36, good.end());
    out.insert(out.end(), good.begin() + 12, good.begin() + 36);
    return out;
  };
  auto dataLength = [](const std::vector<uint8_t>& wav) {
    const char tag[] = "data";
    const size_t at = static_cast<size_t>(std::search(wav.begin(), wav.end(), tag, tag + 4) - wav.begin()) + 4;
    return uint32_t{wav[at]} | uint32_t{wav[at + 1]} << 8 | uint32_t{wav[at + 2]} << 16 |
           uint32_t{wav[at + 3]} << 24;
  };
  const struct {
    const char* what;
    std::vector<uint8_t> bytes;
    bool fits;
    uint32_t dataLengthAfter;   // 0: not looked at
  } cases[] = {
      {"as written", good, true, 28},
      // 74 bytes that claim nearly 4 GB of sound: cut to the 30 there are.
      {"data longer than the file", MakeWav(WavFormat{}, std::vector<uint8_t>(30, 1), 0xF0000000u), true, 30},
      {"a list chunk before the data", withChunkFirst("LIST", 5, 5), true, 28},
      {"a chunk longer than the file", withChunkFirst("LIST", 0x7FFFFFFF, 5), false, 0},
      {"a chunk that ends the file", withChunkFirst("LIST", 0xFFFFFFF0u, 0), false, 0},
      {"data before the format", dataFirst(), false, 0},
      {"no data chunk", std::vector<uint8_t>(good.begin(), good.begin() + 36), false, 0},
      {"not RIFF", std::vector<uint8_t>(good.begin() + 1, good.end()), false, 0},
      {"empty", {}, false, 0},
  };
  for (const auto& c : cases) {
    std::vector<uint8_t> bytes = c.bytes;
    const platform::WavCheck check = platform::CheckWavChunks(bytes.data(), bytes.size());
    EXPECT_EQ(check, !c.fits ? platform::WAV_BAD
                             : (c.dataLengthAfter == 30 ? platform::WAV_DATA_TOO_LONG : platform::WAV_FITS))
        << c.what;
    EXPECT_EQ(platform::FitWavToSize(bytes.data(), bytes.size()), c.fits) << c.what;
    if (c.dataLengthAfter != 0) {
      EXPECT_EQ(dataLength(bytes), c.dataLengthAfter) << c.what;
    }
  }
}

}  // namespace
