// The member attack tests' fixture: a volley fired for a member (the
// special at a charge level, or the normal attack on a fresh press) on a
// fresh ring and generator, checked against a table of its shots.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "shot_fixture.h"

namespace membertest {

using playertest::ATTACK;
using playertest::DOWN;
using playertest::GUARD;
using playertest::UP;
using shottest::ShotFixture;

constexpr int RIGHT_FACING = 1;
constexpr int LEFT_FACING = 0;

// One shot of a volley as fired. A random choice is a range: `types`
// ShotTypes from `type` (+rnd4: 4), angles from `angle` over `angleRange`.
struct Shot {
  int type;
  int damage;
  float angle;
  int types = 1;
  float angleRange = 0.0f;
};

// One volley: the special at `level` (1 to 3) or, with level 0, the normal
// attack with `held` directions.
struct Volley {
  const char* name;
  int facing;
  int level;
  int held;
  float secondGauge;   // the special's subGauge before
  std::vector<Shot> shots;
  float paid;          // taken from gauge (normal) or subGauge (special)
  int sound;           // shotSounds index played first
  float originDx;      // of the first shot, from the player
  float originDy;
};

class MemberAttackTest : public ShotFixture {
 protected:
  void SetUp() override {
    ShotFixture::SetUp();
    Place(640.0f, playertest::FLOOR_Y);
    Listen({0, 3, 4, 5, 6, 7, 8, 9, 11, 26, 27, 29, 30, 31, 32, 34, 35, 36, 37, 38, 39, 40, 41, 42, 44, 45, 46, 47,
            52, 53, 54, 55, 56});
  }

  // Fires the volley for `member` on a fresh ring and generator; returns
  // the shots in slot order.
  std::vector<const ShotRecord*> FireVolley(int member, const Volley& v) {
    for (ShotRecord& shot : shots) shot.header.state = 0;
    shotRingIndex = 0;
    platform::ResetRand();
    // Each volley starts in silence: no long special's loop left to stop.
    for (int loop : {47, 52, 53}) StopSoundMem(shotSounds[loop]);
    soundLog().clear();
    activeMembers[0] = member;
    One().header.facing = v.facing;
    One().specialActive = 0;
    One().specialFrames = 0;
    RosterEntry& entry = roster[member];
    entry.gauge = 100.0f;
    entry.subGauge = v.secondGauge;
    if (v.level > 0) {
      const int counters[] = {32, 64, 96};
      One().chargeCounter = counters[v.level - 1];
      One().chargeShown = 1;
      heldInput[0] = ATTACK;
      pressedInput[0] = 0;
      releasedInput[0] = ATTACK;
      heldInput[0] = 0;
    } else {
      One().chargeCounter = 0;
      One().chargeShown = 0;
      One().actionTwoFrames = 5;
      pressedInput[0] = GUARD | v.held;
      heldInput[0] = GUARD | v.held;
      releasedInput[0] = 0;
    }
    UpdatePlayerAttack(One());
    return Active();
  }

  // Holds action 2 (with `held`) from a fresh press for `frames` frames on
  // a full gauge; returns the number of shots fired in each frame.
  std::vector<int> HoldNormal(int member, int held, int frames, int facing = RIGHT_FACING) {
    for (ShotRecord& shot : shots) shot.header.state = 0;
    shotRingIndex = 0;
    platform::ResetRand();
    activeMembers[0] = member;
    One().header.facing = facing;
    One().specialActive = 0;
    One().specialFrames = 0;
    One().chargeCounter = 0;
    One().chargeShown = 0;
    One().actionTwoFrames = 5;
    roster[member].gauge = 10000.0f;
    std::vector<int> fired;
    for (int i = 0; i < frames; ++i) {
      pressedInput[0] = i == 0 ? GUARD | held : 0;
      heldInput[0] = GUARD | held;
      releasedInput[0] = 0;
      const int before = shotRingIndex;
      UpdatePlayerAttack(One());
      fired.push_back((shotRingIndex - before + 255) % 255);
    }
    return fired;
  }

  // The frames (from 0, the press) in which something was fired.
  static std::vector<int> FiringFrames(const std::vector<int>& fired) {
    std::vector<int> frames;
    for (size_t i = 0; i < fired.size(); ++i)
      if (fired[i] > 0) frames.push_back(static_cast<int>(i));
    return frames;
  }

  void Check(int member, const std::vector<Volley>& volleys) {
    for (const Volley& v : volleys) {
      SCOPED_TRACE(testing::Message() << "member " << member << ": " << v.name);
      const std::vector<const ShotRecord*> fired = FireVolley(member, v);
      ASSERT_EQ(fired.size(), v.shots.size());
      for (size_t i = 0; i < fired.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "shot " << i);
        const Shot& want = v.shots[i];
        EXPECT_GE(fired[i]->shotType, want.type);
        EXPECT_LT(fired[i]->shotType, want.type + want.types);
        EXPECT_EQ(fired[i]->damage, want.damage);
        if (want.angleRange == 0.0f) {
          EXPECT_FLOAT_EQ(fired[i]->angleDeg, want.angle);
        } else {
          EXPECT_GE(fired[i]->angleDeg, want.angle);
          EXPECT_LE(fired[i]->angleDeg, want.angle + want.angleRange);
        }
      }
      const RosterEntry& entry = roster[member];
      const float left = v.level > 0 ? entry.subGauge : entry.gauge;
      const float before = v.level > 0 ? v.secondGauge : 100.0f;
      EXPECT_NEAR(before - left, v.paid, 1e-4);
      ASSERT_FALSE(soundLog().empty());
      EXPECT_EQ(soundLog()[0], "play sddata\\shot" + std::to_string(v.sound) + ".wav");
      if (!fired.empty()) {
        EXPECT_FLOAT_EQ(fired[0]->header.x - One().header.x, v.originDx);
        EXPECT_FLOAT_EQ(fired[0]->header.y - One().header.y, v.originDy);
      }
    }
  }
};

}  // namespace membertest
