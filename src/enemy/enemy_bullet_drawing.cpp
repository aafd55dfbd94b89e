#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "common/frame.h"
#include "common/run_values.h"
#include "common/wrapped_int.h"
#include "enemy/enemies.h"
#include "enemy/enemy_bullets.h"
#include "enemy/spawn.h"
#include "enemy/volleys.h"
#include "platform/crt.h"
#include "platform/kit.h"
#include "save/run_state.h"
#include "world/draw_helpers.h"
#include "world/float_to_int.h"
#include "world/resources.h"
#include "world/room.h"

namespace {

constexpr float PI_AS_FLOAT = 3.14159f;

constexpr int BOMB_SOUND = 28;        // sddata\shot14.wav
constexpr int ICE_BURST_SOUND = 25;   // sddata\shot10.wav
constexpr int EDGE_BURST_SOUND = 34;  // sddata\shot22.wav

// The cell of the five-cell sheets that holds the shadow.
constexpr int SHADOW_CELL = 4;

// The laser's beam: 796 px long, its centre half a beam out from its owner;
// the two further passes reach 5 and 4 beam-halves further.
constexpr float LASER_CENTRE = 398.0f;
constexpr float LASER_SECOND_PASS = 995.0f;
constexpr float LASER_THIRD_PASS = 1592.0f;

bool InBlock(int shotType, int first, int last) { return shotType >= first && shotType <= last; }

// frameCounter over the animation divisor (0 for a divisor that cannot
// divide).
int FramesPerDivisor(int divisor) { return divisor > 0 ? frameCounter / divisor : 0; }

void Blend(int mode, int param) { SetDrawBlendMode(mode, param); }
void ResetBlend() { SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0); }

void Draw(const EnemyBulletRecord& bullet, float angleDeg, float scale) {
  DrawObjectRotated(bullet.header, angleDeg, scale);
}

// The sheets point left: a bullet travelling at angleDeg is drawn turned by
// angleDeg + 180.
float Heading(const EnemyBulletRecord& bullet) { return bullet.angleDeg + 180.0f; }

// The shadow cell subtracted, then the bullet's own frame added.
void DrawShadowAndGlow(EnemyBulletRecord& bullet, int shadow, int glow, float scale) {
  const int frame = bullet.header.animFrame;
  bullet.header.animFrame = SHADOW_CELL;
  Blend(DX_BLENDMODE_SUB, shadow);
  Draw(bullet, Heading(bullet), scale);
  ResetBlend();
  bullet.header.animFrame = frame;
  Blend(DX_BLENDMODE_ADD, glow);
  Draw(bullet, Heading(bullet), scale);
  ResetBlend();
}

// A bullet spawned where this one is drawn: no accelerations of its own and
// no expiry volley.
void SpawnAt(int shotType, float x, float y, float speed, float angleDeg, float speedAccel, int accelTime,
             int damage, int damageKind) {
  SpawnEnemyBulletAtCursor(x, y, speed, angleDeg, speedAccel, 0.0f, 0.0f, 0.0f, accelTime, damage,
                           static_cast<int8_t>(damageKind), shotType);
}

// A volley fired through enemy 0, whatever that enemy is: its facing mirrors
// angles of at most 360 and its expiry settings go into the new bullets.
void FireThroughEnemyZero(float x, float y, int patternKind, int count, float spread, float speed, float angleDeg,
                          float speedAccel, int accelTime, int shotType) {
  const float scratch = 0.0f;
  FireEnemyBullets(enemies[0], x, y, patternKind, count, spread, 0.0f, 0.0f, 0.0f, scratch, scratch, speed,
                   angleDeg, speedAccel, 0.0f, 0.0f, 0.0f, accelTime, shotType, 1, 1);
}

void PlayShotSound(int sound) { PlaySoundMem(shotSounds[sound], DX_PLAYTYPE_BACK, 1); }

// From then on no enemy's bullets release expiry volleys, until a pattern is
// set again.
void ClearEveryExpiryKind() {
  for (EnemyRecord& enemy : enemies) enemy.expiryKind = 0;
}

// The three smaller bullets a big one bursts into, at firstSpeed, + 0.5 and
// + 1.0, their directions scattered by where it bursts.
void SplitInThree(const EnemyBulletRecord& bullet, float x, float y, int shotType, int m, int n, float firstSpeed,
                  float turnBase, float speedAccel, int accelTime) {
  const int p = TruncToInt(x * y);
  for (int i = 0; i < 3; ++i) {
    // A spread of the fragments that looks random: (p x k x m) mod n in the
    // game's wrapping int arithmetic.
    const float turn = static_cast<float>((WrappedInt(p) * ((i + 1) * (i + 2)) * m % n).value);
    SpawnAt(shotType, x, y, firstSpeed + 0.5f * static_cast<float>(i), bullet.angleDeg + turnBase - turn,
            speedAccel, accelTime, 30, 2);
  }
}

// Step 1: the animation frame, by the first matching ShotType.
void Animate(EnemyBulletRecord& bullet) {
  const int t = bullet.shotType;
  const int f = frameCounter;
  ObjectHeader& h = bullet.header;
  if (InBlock(t, 10000, 10099) || InBlock(t, 10300, 10399) || InBlock(t, 11200, 11299)) {
    h.animFrame = 0;
  } else if (InBlock(t, 10100, 10199)) {
    h.animFrame = ((bullet.slot * 11 + f) / 4) % 16;
  } else if (InBlock(t, 22500, 22699)) {
    h.animFrame = (t - 22500) * 16 + f % 16;
  } else if (InBlock(t, 22800, 22999) || InBlock(t, 27500, 27599)) {
    h.animFrame = f % 16;
  } else if (InBlock(t, 22100, 22199) || InBlock(t, 22300, 22399)) {
    h.animFrame = bullet.age % 16;
  } else if (InBlock(t, 22700, 22799)) {
    h.animFrame = f % 13;
  } else if (InBlock(t, 10500, 10599)) {
    h.animFrame = FramesPerDivisor(h.animDivisor) % 4;
  } else if (InBlock(t, 11100, 11199)) {
    h.animFrame = (f / 4) % 4;
  } else if (InBlock(t, 11300, 11399)) {
    h.animFrame = FramesPerDivisor(h.animDivisor) % 8;
  } else if (InBlock(t, 11400, 11599) || InBlock(t, 31700, 31799) || InBlock(t, 31900, 31999)) {
    h.animFrame = 4 * (t % 100) + FramesPerDivisor(h.animDivisor) % 4;
  } else {
    // The colour blocks (10200, 10400, 10600 to 11099, 11600) show the
    // ShotType's offset in its hundred too. A frame beyond the sheet draws
    // nothing.
    h.animFrame = t % 100;
  }
}

// Lasers follow the enemy that fired them, swell, widen and fade by age, and
// end at 120 or when their owner is gone. Three passes, two of them farther
// along the beam; the centre ends 398 px out, where the players meet it.
void DrawLaser(EnemyBulletRecord& bullet) {
  ObjectHeader& h = bullet.header;
  // Owners are enemy slots; a beam that names none has nothing to follow.
  if (bullet.owner < 0 || bullet.owner >= ENEMY_COUNT) {
    h.state = 0;
    return;
  }
  const EnemyRecord& owner = enemies[bullet.owner];
  const float r = bullet.angleDeg * PI_AS_FLOAT / 180.0f;
  const float c = platform::cosf(r);
  const float s = platform::sinf(r);
  const bool stage1351 = currentStage == 1351;
  // Stage 1351's beams start 90 px to one side of their owner.
  float ownerX = owner.header.x;
  if (stage1351) ownerX += bullet.angleDeg < 1500.0f ? 90.0f : -90.0f;
  const float ownerY = owner.header.y;
  auto placeAt = [&](float distance) {
    h.x = ownerX + c * distance;
    h.y = ownerY + s * distance;
  };
  placeAt(LASER_CENTRE);
  const float passes[3] = {LASER_CENTRE, LASER_SECOND_PASS, LASER_THIRD_PASS};
  for (float distance : passes) {
    if (!stage1351) placeAt(distance);
    if (owner.header.state == 0) h.state = 0;
    const int age = bullet.age;
    if (age < 8) {
      Blend(DX_BLENDMODE_ADD, age * 32);
    } else if (age < 40) {
      Blend(DX_BLENDMODE_ADD, 255);
    } else if (age < 56) {
      // The thin beam once more at full strength, then the wide one fading in.
      h.graphics = sheetLazerm;
      h.drawW = 832;
      h.drawH = 16;
      Blend(DX_BLENDMODE_ADD, 255);
      Draw(bullet, Heading(bullet), 1.0f);
      h.graphics = sheetLazer;
      h.drawW = 832;
      h.drawH = 64;
      Blend(DX_BLENDMODE_ADD, (age - 40) * 16);
    } else if (age < 104) {
      Blend(DX_BLENDMODE_ADD, 255);
    } else if (age < 120) {
      Blend(DX_BLENDMODE_ADD, 1919 - 16 * age);
    } else {
      h.state = 0;
    }
    if (h.state == 1) Draw(bullet, Heading(bullet), 1.0f);
  }
  if (!stage1351) placeAt(LASER_CENTRE);
  ResetBlend();
}

// Fades over the last frames before accelTime: alpha for the ice shards,
// additive for the whirlwind and the ghosts.
bool FadingOut(const EnemyBulletRecord& bullet, int frames) { return bullet.age > bullet.accelTime - frames; }

// The ShotTypes that leave the blend mode as the draw found it.
bool KeepsBlendMode(int t) {
  return InBlock(t, 22000, 22099) || InBlock(t, 30000, 30099) || InBlock(t, 29900, 29999) ||
         InBlock(t, 30500, 30599) || InBlock(t, 24600, 24699) || InBlock(t, 11600, 11699) ||
         InBlock(t, 31700, 31799);
}

// Invisible seeds: every fourth frame after the first, a burst on the 32 px
// grid, eight times in ten.
void SeedGridBurst(EnemyBulletRecord& bullet) {
  const int age = bullet.age;
  if (age % 4 != 0 || age <= 1) return;
  if (platform::rand() % 10 >= 8) return;
  const float x = static_cast<float>(TruncToInt(bullet.header.x) / 32 * 32);
  const float y = static_cast<float>(TruncToInt(bullet.header.y) / 32 * 32);
  FireThroughEnemyZero(x, y, 1, 1, 0.0f, 0.0f, bullet.angleDeg, 0.0f, 0, 26600);
}

// Step 2 for everything but lasers, by the first matching ShotType.
void DrawByShotType(EnemyBulletRecord& bullet) {
  ObjectHeader& h = bullet.header;
  const int t = bullet.shotType;
  const int age = bullet.age;
  const float x = h.x;
  const float y = h.y;
  const float theta = Heading(bullet);
  if (InBlock(t, 10100, 10199)) {
    // Rolls as it moves.
    Blend(DX_BLENDMODE_ADD, 255);
    Draw(bullet, bullet.angleDeg + 180.0f + x, 1.0f);
  } else if (InBlock(t, 22700, 22799)) {
    Blend(DX_BLENDMODE_ADD, (50 - age) * 10);
    if (bullet.angleDeg < 90.0f)
      DrawObjectRotatedFlippedOffset(h, 0.0f, 2.2f, -30);
    else
      DrawObjectRotatedOffset(h, 0.0f, 2.2f, 30, 4);
    if (age >= 50) h.state = 0;
  } else if (InBlock(t, 22000, 22099)) {
    // A bomb bursts on reaching the floor line.
    if (y >= 384.0f) {
      h.state = 0;
      PlayShotSound(BOMB_SOUND);
      SpawnAt(22100, x, y, 0.0f, 0.0f, 0.0f, 100000, 35, 2);
    }
    h.animFrame = 0;
    Draw(bullet, bullet.angleDeg + 180.0f + 3.0f * static_cast<float>(age) + 2.0f * std::abs(y), 0.8f);
  } else if (InBlock(t, 30100, 30199)) {
    if (age >= 10) h.state = 0;
    Blend(DX_BLENDMODE_ADD, 50);
    Draw(bullet, 0.0f, 1.0f + static_cast<float>(age) / 35.0f);
  } else if (InBlock(t, 30000, 30099)) {
    // Leaves ghosts of itself behind.
    if (age % 5 == 0) SpawnAt(30101, x, y, 0.0f, 0.0f, 0.0f, 100000, 40, 1);
    Draw(bullet, 0.0f, 1.0f);
  } else if (InBlock(t, 29900, 29999)) {
    h.animFrame = bullet.slot % 4;
    Draw(bullet, theta + 3.0f * x + 0.5f * y, 1.0f);
  } else if (InBlock(t, 29400, 29599)) {
    Blend(DX_BLENDMODE_ADD, 20 * age);
    Draw(bullet, theta, 1.0f);
  } else if (InBlock(t, 20000, 20099)) {
    Blend(DX_BLENDMODE_ADD, 30 * age);
    Draw(bullet, bullet.angleDeg + 7.0f * static_cast<float>(age), 1.0f);
  } else if (InBlock(t, 27500, 27599)) {
    Blend(DX_BLENDMODE_ADD, 30 * age);
    Draw(bullet, theta, 2.0f);
    ResetBlend();
    // A trail of diamonds scattered within 50 px.
    if (age % 4 == 0) {
      const int r1 = platform::rand();
      const int r2 = platform::rand();
      SpawnAt(22500, x - 50.0f + static_cast<float>(r2 % 101), y - 50.0f + static_cast<float>(r1 % 101), 0.0f,
              bullet.angleDeg, 0.03f, 130, 30, 2);
    }
  } else if (InBlock(t, 27700, 27799)) {
    // Bursts into nine, each of which bursts into three, and again.
    if (age >= 40) {
      h.state = 0;
      if (CheckSoundMem(shotSounds[BOMB_SOUND]) != 1) PlayShotSound(BOMB_SOUND);
      for (int k = 0; k < 9; ++k)
        SpawnAt(27803, x, y, 7.0f * difficultyFactor, 40.0f * static_cast<float>(k), -0.2f, 10, 30, 2);
    }
    Blend(DX_BLENDMODE_ADD, 32 * age);
    h.animFrame = 0;
    Draw(bullet, theta, 1.3f);
    Blend(DX_BLENDMODE_SUB, 32 * age);
    h.animFrame = 3;
    Draw(bullet, theta, 1.3f);
  } else if (InBlock(t, 27800, 27899)) {
    if (age >= 10) {
      StopSoundMem(shotSounds[BOMB_SOUND]);
      PlayShotSound(BOMB_SOUND);
      h.state = 0;
      SplitInThree(bullet, x, y, 27903, 11, 241, 4.5f, 120.0f, -0.1f, 10);
    }
    Blend(DX_BLENDMODE_ADD, 128 * age);
    h.animFrame = 3;
    Draw(bullet, theta, 1.1f);
  } else if (InBlock(t, 27900, 27999)) {
    if (age >= 10) {
      h.state = 0;
      SplitInThree(bullet, x, y, 28003, 13, 281, 3.5f, 140.0f, -0.2f, 20);
    }
    Blend(DX_BLENDMODE_ADD, 128 * age);
    h.animFrame = 3;
    Draw(bullet, theta, 0.8f);
  } else if (InBlock(t, 28000, 28099)) {
    if (age >= 20) h.state = 0;
    Blend(DX_BLENDMODE_ADD, 800 - 35 * age);
    h.animFrame = 3;
    Draw(bullet, theta, 0.3f);
  } else if (InBlock(t, 30500, 30599)) {
    Draw(bullet, bullet.angleDeg + 13.0f * static_cast<float>(age) + 29.0f * static_cast<float>(bullet.slot), 1.0f);
  } else if (InBlock(t, 30400, 30499)) {
    DrawShadowAndGlow(bullet, 30 * age, 30 * age, 1.0f);
  } else if (InBlock(t, 36400, 36499) || InBlock(t, 36100, 36199) || InBlock(t, 23800, 23899)) {
    DrawShadowAndGlow(bullet, 255, 255, 1.0f);
  } else if (InBlock(t, 24200, 24299)) {
    DrawShadowAndGlow(bullet, 255, 255, 0.68f);
  } else if (InBlock(t, 30200, 30299)) {
    DrawShadowAndGlow(bullet, 255, 255, 0.7f);
  } else if (InBlock(t, 25100, 25199) || InBlock(t, 24800, 24899)) {
    DrawShadowAndGlow(bullet, 20 * age, 20 * age, 1.0f);
  } else if (InBlock(t, 26400, 26499)) {
    Blend(DX_BLENDMODE_ALPHA, 40 * age);
    h.animFrame = 0;
    Draw(bullet, theta, 1.0f);
    h.animFrame = age % 16 + 1;
    Blend(DX_BLENDMODE_ADD, std::min(40 * age, 180));
    Draw(bullet, theta, 1.0f);
  } else if (InBlock(t, 22100, 22199) || InBlock(t, 22300, 22399)) {
    // Explosions.
    Blend(DX_BLENDMODE_ADD, (16 - age) * 25);
    if (age >= 16) h.state = 0;
    Draw(bullet, bullet.angleDeg + 180.0f + x, 1.4f);
  } else if (t == 22200) {
    // An ice crystal that shatters into an icy explosion at 60.
    const float spin = 2.0f * x + bullet.angleDeg + 0.5f * y;
    Blend(DX_BLENDMODE_SUB, 111);
    h.animFrame = 1;
    DrawObjectRotatedFlipped(h, spin, 0.5f);
    Blend(DX_BLENDMODE_ADD, 233);
    h.animFrame = 0;
    DrawObjectRotatedFlipped(h, spin, 0.5f);
    if (age >= 60) {
      h.state = 0;
      PlayShotSound(ICE_BURST_SOUND);
      SpawnAt(22300, x, y, 0.0f, 0.0f, 0.0f, 100000, 35, 3);
    }
  } else if (InBlock(t, 26200, 26299)) {
    // The first ten explode at 40.
    if (age >= 40 && t < 26210) {
      h.state = 0;
      PlayShotSound(BOMB_SOUND);
      SpawnAt(22100, x, y, 0.0f, 0.0f, 0.0f, 100000, 35, 2);
    }
    Blend(DX_BLENDMODE_ALPHA, 20 * age);
    h.animFrame = 0;
    Draw(bullet, theta, 1.0f);
    h.animFrame = age % 8 + 1;
    Blend(DX_BLENDMODE_ADD, std::min(20 * age, 200));
    Draw(bullet, theta, 1.0f);
  } else if (InBlock(t, 26000, 26099)) {
    Blend(DX_BLENDMODE_ADD, 20 * age);
    Draw(bullet, theta + 4.0f * x + y, 1.0f);
  } else if (InBlock(t, 24600, 24699)) {
    Draw(bullet, theta, 0.9f);
  } else if (InBlock(t, 24100, 24199)) {
    Blend(DX_BLENDMODE_ADD, 255);
    Draw(bullet, 32.0f * static_cast<float>(frameCounter) + theta + 10.0f * static_cast<float>(bullet.slot), 1.0f);
  } else if (InBlock(t, 30300, 30399)) {
    Blend(DX_BLENDMODE_ADD, 255);
    Draw(bullet, 32.0f * static_cast<float>(frameCounter) + theta + 15.0f * static_cast<float>(bullet.slot), 0.6f);
  } else if (InBlock(t, 31900, 31999)) {
    // A standing glow that fades out over 16 frames from accelTime.
    Blend(DX_BLENDMODE_ADD, 255);
    if (age >= bullet.accelTime) {
      Blend(DX_BLENDMODE_ADD, (bullet.accelTime - age) * 16 + 255);
      if (age >= bullet.accelTime + 16) h.state = 0;
    }
    Draw(bullet, theta, 1.8f);
  } else if (InBlock(t, 31400, 31499)) {
    if (age % 19 == 0) FireThroughEnemyZero(x, y, 1, 1, 360.0f, 0.0f, 0.0f, 0.0f, 50, 31901);
    DrawShadowAndGlow(bullet, 255, 255, 1.0f);
  } else if (InBlock(t, 25500, 25599)) {
    // Bursts at the view's edges into a ring of 24604.
    if (x < cameraX + 10.0f || x > cameraX + 630.0f || y < 10.0f) {
      h.state = 0;
      PlayShotSound(EDGE_BURST_SOUND);
      ClearEveryExpiryKind();
      FireThroughEnemyZero(x, y, 3, 11, 360.0f, 7.0f * difficultyFactor, 0.0f, -0.1f, 40, 24604);
    }
    DrawShadowAndGlow(bullet, 255, 255, 1.0f);
  } else if (InBlock(t, 25600, 25699)) {
    // Drops a 24604 every ten frames for a while.
    if (age % 10 == 0 && age < 20 * (difficulty + 4)) {
      ClearEveryExpiryKind();
      FireThroughEnemyZero(x, y, 1, 1, 0.0f, 3.0f * difficultyFactor, bullet.angleDeg, 0.0f, 0, 24604);
    }
    DrawShadowAndGlow(bullet, 255, 255, 1.0f);
  } else if (InBlock(t, 36200, 36299)) {
    SeedGridBurst(bullet);
  } else if (InBlock(t, 36300, 36399)) {
    if (age >= bullet.accelTime) h.state = 0;
    SeedGridBurst(bullet);
  } else if (InBlock(t, 26600, 26699)) {
    if (age >= 64) h.state = 0;
    float scale = 0.5f;
    if (age < 8) {
      Blend(DX_BLENDMODE_ADD, (age + 2) * 32);
      scale = 1.5f - 0.125f * static_cast<float>(age);
    } else if (age < 48) {
      Blend(DX_BLENDMODE_ADD, 255);
    } else {
      Blend(DX_BLENDMODE_ADD, (80 - age) * 8);
    }
    Draw(bullet, theta, scale);
  } else if (InBlock(t, 22900, 22999)) {
    Blend(DX_BLENDMODE_ADD, std::min(64 * age, 190));
    Draw(bullet, theta, 1.4f);
  } else if (InBlock(t, 23400, 23599)) {
    // The glow, then the knife in normal mode.
    Blend(DX_BLENDMODE_ADD, 255);
    h.animFrame += 4;
    Draw(bullet, theta, 1.0f);
    h.animFrame -= 4;
    ResetBlend();
    Draw(bullet, theta, 1.0f);
  } else if (InBlock(t, 10900, 10999)) {
    Blend(DX_BLENDMODE_ADD, 255);
    Draw(bullet, theta, 0.6f);
  } else if (t == 11300) {
    // A whirlwind, upright, fading over its last 8 frames.
    Blend(DX_BLENDMODE_ADD, FadingOut(bullet, 8) ? (bullet.accelTime - age) * 32 - 1 : 255);
    DrawObject(h);
  } else if (t == 11100) {
    Blend(DX_BLENDMODE_ADD, FadingOut(bullet, 32) ? (bullet.accelTime - age) * 8 - 1 : 255);
    Draw(bullet, theta, 1.0f);
  } else if ((t == 10300 && bullet.speedAccel == -0.7f && FadingOut(bullet, 8)) ||
             (InBlock(t, 10400, 10499) && bullet.speedAccel == -0.11f && FadingOut(bullet, 8))) {
    Blend(DX_BLENDMODE_ALPHA, (bullet.accelTime - age) * 32 - 1);
    Draw(bullet, theta, 1.0f);
  } else if (InBlock(t, 11600, 11699)) {
    DrawObject(h);
  } else if (InBlock(t, 22800, 22899)) {
    // Fireballs: a shadow and a glow from the sheet's second half.
    const int frame = h.animFrame;
    const bool round = t % 100 == 0;
    const float angle = round && h.speed < 0.0f ? bullet.angleDeg : theta;
    h.animFrame = round ? frame + 16 : frame;
    Blend(DX_BLENDMODE_SUB, 111);
    Draw(bullet, angle, 1.0f);
    h.animFrame = round ? frame : frame + 16;
    Blend(DX_BLENDMODE_ADD, 255);
    Draw(bullet, angle, 1.0f);
    h.animFrame = frame;
  } else if (InBlock(t, 22500, 22699)) {
    // In stage 2101 a diamond come to rest starts again from rest.
    if (currentStage == 2101 && age >= 70 && h.speed < 0.1f) {
      h.state = 0;
      // Integer division: the accelerations come out as 0.1 / 3 for every
      // direction.
      const int spread = std::abs(TruncToInt(bullet.angleDeg) % 60 - 30) / 100;
      SpawnAt(t, x, y, 0.0f, bullet.angleDeg, (static_cast<float>(spread) + 0.1f) / 3.0f, 30, 30, 1);
    }
    const int frame = h.animFrame;
    h.animFrame = frame % 16 + 112;
    Blend(DX_BLENDMODE_SUB, 255);
    Draw(bullet, theta, 1.0f);
    h.animFrame = frame;
    Blend(DX_BLENDMODE_ADD, 255);
    Draw(bullet, theta, 1.0f);
  } else if (InBlock(t, 31800, 31899)) {
    Blend(DX_BLENDMODE_ADD, 255);
    if (age >= 20) Blend(DX_BLENDMODE_ADD, 575 - 16 * age);
    if (age >= 36) h.state = 0;
    Draw(bullet, theta + 10.0f * static_cast<float>(age), 0.6f);
  } else if (InBlock(t, 31700, 31799)) {
    // Throws one spark in a random direction every eight frames.
    if (age % 8 == 0) FireThroughEnemyZero(x, y, 3, 1, 360.0f, 0.15f, 0.0f, -0.03f, 100, 31800);
    Draw(bullet, theta, 1.0f);
  } else if (InBlock(t, 28600, 28699)) {
    if (age < 24) {
      Blend(DX_BLENDMODE_ALPHA, 11 * age);
      Draw(bullet, theta, 1.0f);
      ResetBlend();
    } else {
      ResetBlend();
      Draw(bullet, theta, 1.0f);
    }
  } else {
    Draw(bullet, theta, 1.0f);
  }
  if (!KeepsBlendMode(t)) ResetBlend();
}

}  // namespace

void DrawEnemyBullet(EnemyBulletRecord& bullet) {
  if (bullet.header.state != 1) return;
  Animate(bullet);
  if (IsLaserShotType(bullet.shotType))
    DrawLaser(bullet);
  else
    DrawByShotType(bullet);
}
