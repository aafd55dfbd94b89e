// The flat player room with the pools wired, an empty shot ring at slot 0,
// the random generator at its start and fresh multipliers, for the shot and
// attack tests; sounds named after their index, heard through the observer.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/crt.h"
#include "platform/internal.h"
#include "player/firing.h"
#include "player/player_attack.h"
#include "player/shots.h"
#include "player_fixture.h"
#include "support/media_files.h"
#include "world/effects.h"
#include "world/pools.h"
#include "world/resources.h"

namespace shottest {

using rendertest::Rgb;

// The values of one single shot (FireShots pattern 1, count 1).
struct ShotSpec {
  float x = 320.0f;
  float y = 100.0f;
  int shotType = 10000;
  float speed = 0.0f;
  float angle = 0.0f;
  float speedAccel = 0.0f;
  float xAccel = 0.0f;
  float yAccel = 0.0f;
  float angularVel = 0.0f;
  int accelTime = 1000;
  int damage = 10;
  int kind = 1;
  int pierceRule = 12;   // passes through terrain and enemies
};

class ShotFixture : public playertest::PlayerFixture {
 protected:
  void SetUp() override {
    PlayerFixture::SetUp();
    for (ShotRecord& shot : shots) shot = ShotRecord{};
    for (EffectRecord& effect : effects) effect = EffectRecord{};
    LinkObjectPools();
    shotRingIndex = 0;
    platform::ResetRand();
    cameraX = 0.0f;
    difficulty = 0;
    playerDamageScale = 1.2f;
    RecomputeCharacterMultipliers();
    platform::ReleaseAllSounds();
    std::fill(std::begin(shotSounds), std::end(shotSounds), 0);
    std::fill(std::begin(stageSounds), std::end(stageSounds), 0);
    soundLog().clear();
  }
  void TearDown() override {
    platform::SetSoundObserver(nullptr);
    platform::ReleaseAllSounds();
    PlayerFixture::TearDown();
  }

  // Fires one shot through FireShots from slot 1's record and returns it.
  static ShotRecord& Fire(const ShotSpec& s) {
    const int slot = shotRingIndex;
    float angleState = 0.0f;
    float offsetState = 0.0f;
    FireShots(&angleState, &offsetState, players[0], s.x, s.y, 1, 1, 0.0f, 0.0f, s.speed, s.angle, s.speedAccel,
              s.xAccel, s.yAccel, s.angularVel, s.accelTime, s.shotType, s.damage, s.kind, s.pierceRule, 0, 0,
              0.0f, 0.0f);
    return shots[slot];
  }

  // One frame of the shot as the loop runs it: its update, then its drawing.
  static void Step(ShotRecord& shot) {
    if (shot.header.state != 1) return;
    UpdateShot(shot);
    AnimateAndDrawShot(shot);
  }
  // Frames of every active shot in slot order, as the loop runs them.
  static void RunShots(int frames) {
    for (int i = 0; i < frames; ++i)
      for (ShotRecord& shot : shots)
        if (shot.header.state == 1) {
          UpdateShot(shot);
          AnimateAndDrawShot(shot);
        }
  }

  // The active shots, in slot order.
  static std::vector<const ShotRecord*> Active() {
    std::vector<const ShotRecord*> active;
    for (const ShotRecord& shot : shots)
      if (shot.header.state == 1) active.push_back(&shot);
    return active;
  }
  static std::vector<const ShotRecord*> ActiveOfType(int shotType) {
    std::vector<const ShotRecord*> found;
    for (const ShotRecord* shot : Active())
      if (shot->shotType == shotType) found.push_back(shot);
    return found;
  }
  static int ActiveEffects() {
    int n = 0;
    for (const EffectRecord& effect : effects) n += effect.header.state != 0 ? 1 : 0;
    return n;
  }

  // ---- sounds, named shot<i>.wav and stage<i>.wav after their index ----
  static std::vector<std::string>& soundLog() {
    static std::vector<std::string> log;
    return log;
  }
  // Loads the listed sounds and starts logging what is played.
  void Listen(std::initializer_list<int> shotIndexes, std::initializer_list<int> stageIndexes = {}) {
    for (int i : shotIndexes) shotSounds[i] = LoadSound("shot" + std::to_string(i) + ".wav");
    for (int i : stageIndexes) stageSounds[i] = LoadSound("stage" + std::to_string(i) + ".wav");
    platform::SetSoundObserver([](const char* operation, const char* name) {
      const std::string op = operation;
      if (op == "play" || op == "loop" || op == "stop") soundLog().push_back(op + " " + name);
    });
  }
  int LoadSound(const std::string& name) {
    const std::vector<uint8_t> samples(40000, 0);
    WriteGameFile("sddata/" + name, testsupport::MakeWav(testsupport::WavFormat{}, samples));
    return LoadSoundMem(("sddata\\" + name).c_str());
  }
  static int Plays(const std::string& name) {
    return static_cast<int>(std::count(soundLog().begin(), soundLog().end(), "play sddata\\" + name));
  }
};

}  // namespace shottest
