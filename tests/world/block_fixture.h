// Empty room, cleared blocks, shots and stage objects, two players standing
// by and a log of the sounds played, for the block and projectile tests.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "enemy/enemies.h"
#include "enemy/stage_objects.h"
#include "platform/backend.h"
#include "platform/internal.h"
#include "platform/kit.h"
#include "player/player.h"
#include "player/shots.h"
#include "save/run_state.h"
#include "support/media_files.h"
#include "support/sound_log.h"
#include "world/blocks.h"
#include "world/map_collision.h"
#include "world/pools.h"
#include "world/resources.h"
#include "world_fixture.h"

namespace worldtest {

class BlockFixture : public WorldFixture {
 protected:
  void SetUp() override {
    WorldFixture::SetUp();
    ResetPools();
    platform::ReleaseAllSounds();
    SoundLog().clear();
  }
  // Empties the pools and puts the blocks' globals and the party back, for
  // tests that run a table of cases.
  static void ResetPools() {
    for (BlockRecord& block : blocks) block = BlockRecord{};
    for (ShotRecord& shot : shots) shot = ShotRecord{};
    for (StageObjectRecord& object : stageObjects) object = StageObjectRecord{};
    for (EnemyRecord& enemy : enemies) enemy = EnemyRecord{};
    for (int& s : switchStates) s = 0;
    beltsReversed = 0;
    blockCycleSoundPlayed = 0;
    lastBlockIndex = 0;
    currentPlayerIndex = 0;
    cameraMaxX = 2560.0f;
    activeMembers[0] = 3;
    activeMembers[1] = 4;
    for (RosterEntry& r : roster) {
      r.hp = 50;
      r.gauge = 10.0f;
    }
  }
  void TearDown() override {
    platform::SetSoundObserver(nullptr);
    platform::ReleaseAllSounds();
    WorldFixture::TearDown();
  }

  // Sounds played (by file name) while listening.
  static std::vector<std::string>& SoundLog() { return testsupport::SoundLog(); }
  static void Listen() { testsupport::ListenToSounds(); }
  static int CountSounds(const std::string& name) { return testsupport::CountSounds(name); }
  // A short sound under sddata\ of the game folder, loaded.
  int LoadSound(const std::string& name) {
    const std::vector<uint8_t> samples(400, 0);
    WriteGameFile("sddata/" + name, testsupport::MakeWav(testsupport::WavFormat{}, samples));
    return LoadSoundMem(("sddata\\" + name).c_str());
  }

  // A shot in slot 0 at (x, y) whose velocity fields are (vx, vy): angle 0
  // and speed 0, so its offsets are its velocity.
  static ShotRecord& PutShot(float x, float y, float vx, float vy, int accelTime = 10000000) {
    ShotRecord& shot = shots[0];
    shot.header.x = x;
    shot.header.y = y;
    shot.header.vx = vx;
    shot.header.vy = vy;
    shot.offX = vx;
    shot.offY = vy;
    shot.header.state = 1;
    shot.accelTime = accelTime;
    return shot;
  }

  // A present block of w x h centred on (x, y) in `slot`, moving (vx, vy)
  // this frame, with update key `key`.
  static BlockRecord& PutBlock(int slot, float x, float y, float w, float h, float vx = 0.0f, float vy = 0.0f,
                               int key = 0) {
    BlockRecord& block = blocks[slot];
    block = BlockRecord{};
    block.slot = slot;
    block.header.x = x;
    block.header.y = y;
    block.header.drawW = static_cast<int>(w);
    block.header.drawH = static_cast<int>(h);
    block.header.hitW = w - 2.0f;
    block.header.hitH = h - 2.0f;
    block.header.vx = vx;
    block.header.vy = vy;
    block.header.state = 1;
    block.sortKeyX = key;
    return block;
  }
};

}  // namespace worldtest
