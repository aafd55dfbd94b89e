// The player fixture with every pool the contact pass scans emptied, the
// run's counters at a new game's values and a log of the sounds played,
// for the contact, damage, melee and death tests.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/run_values.h"
#include "platform/crt.h"
#include "platform/internal.h"
#include "player/player_contacts.h"
#include "player/player_death.h"
#include "player_fixture.h"
#include "support/media_files.h"
#include "support/sound_log.h"
#include "world/effects.h"
#include "world/enemy_bullet_record.h"
#include "world/enemy_record.h"
#include "world/items.h"
#include "world/resources.h"
#include "world/shot_record.h"
#include "world/stage_object_record.h"

namespace playertest {

class ContactFixture : public PlayerFixture {
 protected:
  // Runs the base SetUp first, then resets every scanned pool to default-constructed records, so
  // nothing left by an earlier test can be touched. Random draws restart from ResetRand, and
  // sounds loaded earlier are released before logging begins.
  void SetUp() override {
    PlayerFixture::SetUp();
    for (ItemRecord& item : items) item = ItemRecord{};
    for (EffectRecord& effect : effects) effect = EffectRecord{};
    for (EnemyBulletRecord& bullet : enemyBullets) bullet = EnemyBulletRecord{};
    for (StageObjectRecord& object : stageObjects) object = StageObjectRecord{};
    for (EnemyRecord& enemy : enemies) enemy = EnemyRecord{};
    for (ShotRecord& shot : shots) shot = ShotRecord{};
    for (int& s : switchStates) s = 0;
    beltsReversed = 0;
    difficulty = 0;
    currentStage = 11;
    bossVariantFlag = 0;
    bossPractice = 0;
    bossRoom = 0;
    score = 0;
    lives = 3;
    lastExtendCount = 0;
    hpUpCount = gaugeUpCount = powerUpCount = teamHpUpCount = teamGaugeUpCount = 0;
    for (int& c : treasureCounts) c = 0;
    for (auto& row : stagePickupTaken)
      for (uint8_t& flag : row) flag = 0;
    for (uint8_t& flag : stageBossBeaten) flag = 0;
    for (signed char& slot : treasureSlots) slot = 0;
    slotDeaths[0] = slotDeaths[1] = 0;
    messageMember = 0;
    nextItemValue = nextItemSlot = 0;
    // Only row 17 of the multipliers is set here; the other rows keep whatever
    // PlayerFixture::SetUp leaves.
    characterMultipliers[17] = 1.0f;
    roster[0].joined = roster[1].joined = 1;
    platform::ResetRand();
    platform::ReleaseAllSounds();
    testsupport::ListenToSounds();
  }
  // Undoes SetUp in reverse order and calls the base TearDown last.
  void TearDown() override {
    testsupport::StopListeningToSounds();
    platform::ReleaseAllSounds();
    PlayerFixture::TearDown();
  }

  static std::vector<std::string>& SoundLog() { return testsupport::SoundLog(); }
  static int CountSounds(const std::string& name) { return testsupport::CountSounds(name); }
  // A short sound under sddata\ of the game folder, loaded; its plays are
  // logged as "sddata\<name>".
  int LoadSound(const std::string& name) {
    // Writes 400 zero samples in the default WAV format through the host path, then loads it under
    // the game's backslash path. Returns LoadSoundMem's handle.
    const std::vector<uint8_t> samples(400, 0);
    WriteGameFile("sddata/" + name + ".wav", testsupport::MakeWav(testsupport::WavFormat{}, samples));
    return LoadSoundMem(("sddata\\" + name + ".wav").c_str());
  }
  // Builds the name exactly as it appears in SoundLog, for comparison with its entries.
  static std::string Sound(const std::string& name) { return "sddata\\" + name + ".wav"; }

  // Requires activeMembers[0] to be a valid roster index.
  static RosterEntry& Member() { return roster[activeMembers[0]]; }

  // Overwrites the slot with a live item, state 1, with a 20 by 20 hit box at (x, y).
  static ItemRecord& PutItem(int slot, int kind, float x, float y) {
    ItemRecord& item = items[slot];
    item = ItemRecord{};
    item.header.state = 1;
    item.header.x = x;
    item.header.y = y;
    item.header.hitW = 20.0f;
    item.header.hitH = 20.0f;
    item.kind = kind;
    item.slot = slot;
    return item;
  }
  // Uses an 8 by 8 box; the kind is narrowed to uint8_t, so values above 255 wrap.
  static EnemyBulletRecord& PutBullet(int slot, float x, float y, int damage, int kind, int shotType = 20000) {
    EnemyBulletRecord& bullet = enemyBullets[slot];
    bullet = EnemyBulletRecord{};
    bullet.header.state = 1;
    bullet.header.x = x;
    bullet.header.y = y;
    bullet.header.hitW = 8.0f;
    bullet.header.hitH = 8.0f;
    bullet.damage = damage;
    bullet.damageKind = static_cast<uint8_t>(kind);
    bullet.shotType = shotType;
    return bullet;
  }
  static StageObjectRecord& PutObject(int slot, int kind, float x, float y, float w = 32.0f, float h = 32.0f) {
    StageObjectRecord& object = stageObjects[slot];
    object = StageObjectRecord{};
    object.header.state = 1;
    object.header.x = x;
    object.header.y = y;
    object.header.hitW = w;
    object.header.hitH = h;
    object.stageObjectKind = kind;
    object.slot = slot;
    return object;
  }
  // Sets every damage multiplier and the knock-back factor to 1, so hits land unscaled against its
  // 500 HP.
  static EnemyRecord& PutEnemy(int slot, int kind, float x, float y, float w = 30.0f, float h = 30.0f) {
    EnemyRecord& enemy = enemies[slot];
    enemy = EnemyRecord{};
    enemy.header.state = 1;
    enemy.header.x = x;
    enemy.header.y = y;
    enemy.header.hitW = w;
    enemy.header.hitH = h;
    enemy.enemyKind = kind;
    enemy.aiClass = 1;
    enemy.hp = 500;
    enemy.slot = slot;
    for (float& m : enemy.damageMultipliers) m = 1.0f;
    enemy.knockBackFactor = 1.0f;
    return enemy;
  }

  // Runs one contact pass for the given player slot.
  static void Contacts(int slot = 0) { HandlePlayerContacts(players[slot]); }
  // Counts effects whose state is nonzero and whose kind matches.
  static int ActiveEffects(int kind) {
    int n = 0;
    for (const EffectRecord& e : effects) n += e.header.state != 0 && e.kind == kind ? 1 : 0;
    return n;
  }
};

}  // namespace playertest
