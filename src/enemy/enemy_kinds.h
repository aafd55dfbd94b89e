// The enemy kinds: what each kind looks like and how hard it hits (sheet,
// cell, hit box, frames, contact damage), which damage multipliers it starts
// with, which AI family and animation rule it follows and what it drops.
// One row per kind that SpawnEnemy accepts; every rule keyed by kind reads
// this table. The kinds' names (EnemyKind) are world/enemy_record.h.
#pragma once

#include <cstdint>

#include "world/enemy_record.h"

constexpr int BOSS_KIND_FIRST = 29;

// The routine families of the AI classes: a class number means something
// else in each family; the generic classes run for every kind afterwards.
enum EnemyAiFamily : uint8_t {
  AI_FAMILY_NONE = 0,        // only the generic classes
  AI_FAMILY_FUZZBALL,
  AI_FAMILY_FAIRY,
  AI_FAMILY_CHARACTER,
  AI_FAMILY_TRIO,
};

// The animation rule of the drawing.
enum EnemyAnimation : uint8_t {
  ANIMATION_PLAIN = 0,       // no rule: the frame stays (the invisible emitter)
  ANIMATION_FUZZBALL,
  ANIMATION_FAIRY,
  ANIMATION_CHARACTER,
  ANIMATION_FOUR_STEP,
  ANIMATION_STILL,           // kind 27
  ANIMATION_SPINNING,        // kind 28
  ANIMATION_ICE,
  ANIMATION_PENDULUM,
  ANIMATION_DOOR,
  ANIMATION_TRODAN,          // kind 131
  ANIMATION_SMALL_CHARACTER,
  ANIMATION_BOSS,
};

// The drop class a defeat hands to the drop roll; none drops nothing. Kind
// 19 drops class 4 instead when spawned with a wave mode, and bosses drop
// nothing in boss practice (the defeat applies both).
constexpr int DROP_CLASS_NONE = -1;

// One sprite sheet: its handle array, cell count and file.
struct EnemySheet {
  int* cells = nullptr;
  int count = 0;
  const char* file = "";
};

template <int N>
constexpr EnemySheet SheetOf(int (&cells)[N], const char* file) {
  return {cells, N, file};
}

struct EnemyKindRow {
  int kind = 0;
  const char* name = "";
  // The sheet; the colour families have one per variant (sheets[v]).
  EnemySheet sheet{};
  const EnemySheet* sheets = nullptr;
  int variantCount = 1;
  int drawW = 128;
  int drawH = 128;
  float hitW = 22.0f;
  float hitH = 52.0f;
  int frameCount = 17;
  int contactDamage = 25;
  // Colour variants below lowVariantLimit hit for lowDamage, variant
  // topVariant (when not -1) for topDamage, the others for contactDamage.
  int lowVariantLimit = 0;
  int lowDamage = 0;
  int topVariant = -1;
  int topDamage = 0;
  EnemyAiFamily aiFamily = AI_FAMILY_NONE;
  EnemyAnimation animation = ANIMATION_PLAIN;
  int dropClass = DROP_CLASS_NONE;
  // The damage multipliers by shot kind 0 to 7 (element 0 also the melee's)
  // and how far the player's melee knocks the kind back.
  float damageMultipliers[8] = {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f};
  float knockBackFactor = 1.0f;
  // Element 2 of the multipliers falls by this much per hardLevel.
  float hardLevelSlope = 0.0f;
  // A spawn with exactly this contact damage is immune to every hit (0: none).
  int immuneContactDamage = 0;
  // Placed outside every room (x -640) once either member has joined (-1: none).
  int joinedMembers[2] = {-1, -1};
  // The roster member a boss kind stands for (-1: not a boss).
  int bossMember = -1;
};

// The row of a kind, or null for a kind SpawnEnemy does not accept.
const EnemyKindRow* FindEnemyKind(int kind);
// Every row, in kind order.
const EnemyKindRow* EnemyKindRows();
int EnemyKindRowCount();

// What a spawn of the kind in colour `variant` passes on: the sheet (variant
// 0's for a variant outside the family) and the contact damage.
const EnemySheet& EnemyKindSheet(const EnemyKindRow& row, int variant);
int EnemyKindContactDamage(const EnemyKindRow& row, int variant);

// Kinds 29 to 36 and 210 to 224.
bool IsBossKind(int kind);
// Kinds 1, 2, 3.
bool IsFuzzballKind(int kind);
