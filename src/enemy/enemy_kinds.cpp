/*
 * Builds one constant table of enemy kinds, each row holding the kind's sheets, draw and hit
 * sizes, contact damage, AI family, animation rule, drop class and damage multipliers. Builder
 * functions fill repeated parts: colour families share a sheet array indexed by variant, bosses
 * share their animation, drop class and member number, and multipliers are copied in last. The
 * rows must stay in ascending kind order, which a static_assert checks, because FindEnemyKind
 * binary-searches them. The accessors below resolve a row's sheet and contact damage for a
 * variant, and two predicates classify kinds by number range.
 */
#include "enemy/enemy_kinds.h"

#include <iterator>

#include "world/resources.h"

namespace {

// The colour families: sheet v is the file numbered v + 1.
constexpr EnemySheet fuzzballSheets[] = {
    SheetOf(sheetKedama[0], "gr\\kedama1.bmp"), SheetOf(sheetKedama[1], "gr\\kedama2.bmp"),
    SheetOf(sheetKedama[2], "gr\\kedama3.bmp"), SheetOf(sheetKedama[3], "gr\\kedama4.bmp"),
    SheetOf(sheetKedama[4], "gr\\kedama5.bmp"), SheetOf(sheetKedama[5], "gr\\kedama6.bmp"),
    SheetOf(sheetKedama[6], "gr\\kedama7.bmp"), SheetOf(sheetKedama[7], "gr\\kedama8.bmp"),
};
// Eight colours, so the small fuzzball's variantCount is 8.
constexpr EnemySheet smallFuzzballSheets[] = {
    SheetOf(sheetKedamam[0], "gr\\kedamam1.bmp"), SheetOf(sheetKedamam[1], "gr\\kedamam2.bmp"),
    SheetOf(sheetKedamam[2], "gr\\kedamam3.bmp"), SheetOf(sheetKedamam[3], "gr\\kedamam4.bmp"),
    SheetOf(sheetKedamam[4], "gr\\kedamam5.bmp"), SheetOf(sheetKedamam[5], "gr\\kedamam6.bmp"),
    SheetOf(sheetKedamam[6], "gr\\kedamam7.bmp"), SheetOf(sheetKedamam[7], "gr\\kedamam8.bmp"),
};
// Only three colours. Variants 3 and up fall back to row.sheet in EnemyKindSheet, which Family
// sets to the first sheet.
constexpr EnemySheet bigFuzzballSheets[] = {
    SheetOf(sheetKedamabig[0], "gr\\kedamabig1.bmp"),
    SheetOf(sheetKedamabig[1], "gr\\kedamabig2.bmp"),
    SheetOf(sheetKedamabig[2], "gr\\kedamabig3.bmp"),
};
constexpr EnemySheet ribbonFairySheets[] = {
    SheetOf(sheetRibbonyouseim[0], "gr\\ribbonyouseim1.bmp"),
    SheetOf(sheetRibbonyouseim[1], "gr\\ribbonyouseim2.bmp"),
    SheetOf(sheetRibbonyouseim[2], "gr\\ribbonyouseim3.bmp"),
    SheetOf(sheetRibbonyouseim[3], "gr\\ribbonyouseim4.bmp"),
    SheetOf(sheetRibbonyouseim[4], "gr\\ribbonyouseim5.bmp"),
    SheetOf(sheetRibbonyouseim[5], "gr\\ribbonyouseim6.bmp"),
    SheetOf(sheetRibbonyouseim[6], "gr\\ribbonyouseim7.bmp"),
    SheetOf(sheetRibbonyouseim[7], "gr\\ribbonyouseim8.bmp"),
};
constexpr EnemySheet maidFairySheets[] = {
    SheetOf(sheetMaidyouseim[0], "gr\\maidyouseim1.bmp"),
    SheetOf(sheetMaidyouseim[1], "gr\\maidyouseim2.bmp"),
    SheetOf(sheetMaidyouseim[2], "gr\\maidyouseim3.bmp"),
    SheetOf(sheetMaidyouseim[3], "gr\\maidyouseim4.bmp"),
    SheetOf(sheetMaidyouseim[4], "gr\\maidyouseim5.bmp"),
    SheetOf(sheetMaidyouseim[5], "gr\\maidyouseim6.bmp"),
    SheetOf(sheetMaidyouseim[6], "gr\\maidyouseim7.bmp"),
    SheetOf(sheetMaidyouseim[7], "gr\\maidyouseim8.bmp"),
};
constexpr EnemySheet ghostSheets[] = {
    SheetOf(sheetYuurei[0], "gr\\yuurei1.bmp"), SheetOf(sheetYuurei[1], "gr\\yuurei2.bmp"),
    SheetOf(sheetYuurei[2], "gr\\yuurei3.bmp"), SheetOf(sheetYuurei[3], "gr\\yuurei4.bmp"),
};

// N is the array's length. row.sheet becomes the first sheet for callers that ignore the variant,
// and variantCount bounds the index in EnemyKindSheet.
template <int N>
constexpr EnemyKindRow Family(EnemyKindRow row, const EnemySheet (&sheets)[N]) {
  row.sheet = sheets[0];
  row.sheets = sheets;
  row.variantCount = N;
  return row;
}

// A boss: its member, sheet, frames and contact damage; the cell, hit box,
// animation and full-recovery drop are every boss's.
constexpr EnemyKindRow Boss(int kind, const char* name, EnemySheet sheet, int frames, int damage,
                            EnemyAiFamily family = AI_FAMILY_NONE) {
  EnemyKindRow row;
  row.kind = kind;
  row.name = name;
  row.sheet = sheet;
  row.frameCount = frames;
  row.contactDamage = damage;
  row.aiFamily = family;
  row.animation = ANIMATION_BOSS;
  row.dropClass = 17;
  // Member number: kinds 29 to 36 map to 2 to 9, and kinds from 210 map to 10 upward. Example: 29
  // gives 2, and 223 gives 23.
  row.bossMember = kind <= 36 ? kind - 27 : kind - 200;
  return row;
}

// Copies all eight multipliers over the row's own. knockBack defaults to 1 and hardLevelSlope to
// 0, and a 0 knockBack is passed explicitly for the ice blocks, Zorp and Tivolk.
constexpr EnemyKindRow WithMultipliers(EnemyKindRow row, const float (&m)[8], float knockBack = 1.0f,
                                       float hardLevelSlope = 0.0f) {
  for (int i = 0; i < 8; ++i) row.damageMultipliers[i] = m[i];
  row.knockBackFactor = knockBack;
  row.hardLevelSlope = hardLevelSlope;
  return row;
}

// Fields a row leaves out keep EnemyKindRow's defaults. Designated initializers must follow the
// struct's member order, and the rows must ascend by kind.
constexpr EnemyKindRow rows[] = {
    Family({.kind = 1, .name = "ENEMY_KIND_FUZZBALL", .drawW = 64, .drawH = 64, .hitW = 28.0f,
            .hitH = 28.0f, .frameCount = 4, .contactDamage = 24, .lowVariantLimit = 4,
            .lowDamage = 15, .topVariant = 7, .topDamage = 35, .aiFamily = AI_FAMILY_FUZZBALL,
            .animation = ANIMATION_FUZZBALL, .dropClass = 1, .immuneContactDamage = 35},
           fuzzballSheets),
    Family({.kind = 2, .name = "ENEMY_KIND_SMALL_FUZZBALL", .drawW = 32, .drawH = 32, .hitW = 14.0f,
            .hitH = 14.0f, .frameCount = 4, .contactDamage = 20, .aiFamily = AI_FAMILY_FUZZBALL,
            .animation = ANIMATION_FUZZBALL},
           smallFuzzballSheets),
    Family({.kind = 3, .name = "ENEMY_KIND_BIG_FUZZBALL", .hitW = 58.0f, .hitH = 58.0f,
            .frameCount = 4, .contactDamage = 40, .lowVariantLimit = 2, .lowDamage = 30,
            .aiFamily = AI_FAMILY_FUZZBALL, .animation = ANIMATION_FUZZBALL, .dropClass = 4,
            .immuneContactDamage = 40},
           bigFuzzballSheets),
    Family({.kind = 4, .name = "ENEMY_KIND_RIBBON_FAIRY", .drawW = 64, .drawH = 64, .frameCount = 9,
            .lowVariantLimit = 4, .lowDamage = 18, .aiFamily = AI_FAMILY_FAIRY,
            .animation = ANIMATION_FAIRY, .dropClass = 2},
           ribbonFairySheets),
    Family({.kind = 5, .name = "ENEMY_KIND_MAID_FAIRY", .drawW = 64, .drawH = 64, .frameCount = 9,
            .contactDamage = 32, .lowVariantLimit = 4, .lowDamage = 22, .aiFamily = AI_FAMILY_FAIRY,
            .animation = ANIMATION_FAIRY, .dropClass = 3},
           maidFairySheets),
    {.kind = 7, .name = "ENEMY_KIND_DOLL", .sheet = SheetOf(sheetUlvanzako, "gr\\ulvanzako.bmp"),
     .hitW = 20.0f, .hitH = 54.0f, .frameCount = 7, .contactDamage = 21, .aiFamily = AI_FAMILY_FAIRY,
     .animation = ANIMATION_CHARACTER, .dropClass = 2},
    {.kind = 8, .name = "ENEMY_KIND_DOPAL", .sheet = SheetOf(sheetDopal, "gr\\dopal.bmp"),
     .frameCount = 7, .contactDamage = 23, .aiFamily = AI_FAMILY_CHARACTER,
     .animation = ANIMATION_CHARACTER, .dropClass = 5},
    {.kind = 9, .name = "ENEMY_KIND_KESH", .sheet = SheetOf(sheetKesh, "gr\\kesh.bmp"), .frameCount = 7,
     .contactDamage = 23, .aiFamily = AI_FAMILY_CHARACTER, .animation = ANIMATION_CHARACTER,
     .dropClass = 5},
    WithMultipliers({.kind = 13, .name = "ENEMY_KIND_TARVIK", .sheet = SheetOf(sheetTarvik, "gr\\tarvik.bmp"),
                     .frameCount = 7, .contactDamage = 28, .aiFamily = AI_FAMILY_CHARACTER,
                     .animation = ANIMATION_CHARACTER, .dropClass = 6},
                    {1, 1, 1, 5, 1, 1, 1, 1}),
    {.kind = 14, .name = "ENEMY_KIND_GREVEO", .sheet = SheetOf(sheetGreveo, "gr\\greveo.bmp"),
     .frameCount = 7, .contactDamage = 28, .aiFamily = AI_FAMILY_CHARACTER,
     .animation = ANIMATION_CHARACTER, .dropClass = 7},
    {.kind = 19, .name = "ENEMY_KIND_MALKO", .sheet = SheetOf(sheetMalko, "gr\\malko.bmp"),
     .frameCount = 12, .contactDamage = 36, .aiFamily = AI_FAMILY_CHARACTER,
     .animation = ANIMATION_CHARACTER, .dropClass = 8},
    Family({.kind = 23, .name = "ENEMY_KIND_GHOST", .drawW = 64, .drawH = 64, .hitW = 38.0f, .hitH = 38.0f,
            .frameCount = 4, .contactDamage = 30, .animation = ANIMATION_FOUR_STEP, .dropClass = 2},
           ghostSheets),
    {.kind = 25, .name = "ENEMY_KIND_CROW", .sheet = SheetOf(sheetKarasu, "gr\\karasu.bmp"), .hitW = 40.0f,
     .hitH = 40.0f, .frameCount = 4, .contactDamage = 20, .animation = ANIMATION_FOUR_STEP,
     .dropClass = 1},
    WithMultipliers({.kind = 26, .name = "ENEMY_KIND_PLOM", .sheet = SheetOf(sheetPlom, "gr\\plom.bmp"),
                     .frameCount = 3, .contactDamage = 35, .aiFamily = AI_FAMILY_CHARACTER,
                     .animation = ANIMATION_CHARACTER, .dropClass = 8},
                    {0, 1, 1, 1, 1, 1, 1, 1}),
    {.kind = 27, .name = "ENEMY_KIND_ELVO", .sheet = SheetOf(sheetElvo, "gr\\elvo.bmp"), .hitH = 50.0f,
     .frameCount = 1, .contactDamage = 24, .animation = ANIMATION_STILL, .dropClass = 14},
    {.kind = 28, .name = "ENEMY_KIND_NEEDLE_BALL", .sheet = SheetOf(sheetHaridama, "gr\\haridama.bmp"),
     .drawW = 64, .drawH = 64, .hitW = 36.0f, .hitH = 36.0f, .frameCount = 1, .contactDamage = 18,
     .animation = ANIMATION_SPINNING, .dropClass = 3},
    WithMultipliers(Boss(29, "ENEMY_KIND_ULVAN", SheetOf(sheetUlvan, "gr\\ulvan.bmp"), 14, 25),
                    {1, 1, 1, 1.3f, 1, 1, 1, 1}),
    WithMultipliers(Boss(30, "ENEMY_KIND_KESABO", SheetOf(sheetKesabo, "gr\\kesabo.bmp"), 14, 25),
                    {1, 1.1f, 5, 0.4f, 1.1f, 1.1f, 1.1f, 1.1f}, 1.0f, 1.3f),
    WithMultipliers(Boss(31, "ENEMY_KIND_DORVAN", SheetOf(sheetDorvann, "gr\\dorvann.bmp"), 14, 35),
                    {0.8f, 1.4f, 1.4f, 1.4f, 1.4f, 1.4f, 1.4f, 1.4f}),
    WithMultipliers(Boss(32, "ENEMY_KIND_SKELO", SheetOf(sheetSkelo, "gr\\skelo.bmp"), 14, 25),
                    {1, 0.6f, 0.6f, 0.6f, 0.6f, 0.6f, 0.6f, 0.6f}),
    WithMultipliers(Boss(33, "ENEMY_KIND_OMBRIT", SheetOf(sheetOmbrit, "gr\\ombrit.bmp"), 14, 30),
                    {0.9f, 0.9f, 0.9f, 0.9f, 0.9f, 0.9f, 0.9f, 0.9f}),
    WithMultipliers(Boss(34, "ENEMY_KIND_FASK", SheetOf(sheetFask, "gr\\fask.bmp"), 18, 35),
                    {0.96f, 0.96f, 0.96f, 1.36f, 0.96f, 0.96f, 0.96f, 0.96f}),
    WithMultipliers(Boss(35, "ENEMY_KIND_PRISK", SheetOf(sheetPrisk, "gr\\prisk.bmp"), 15, 50),
                    {0.8f, 0.9f, 1.2f, 0.9f, 0.9f, 0.9f, 0.9f, 0.9f}),
    WithMultipliers(Boss(36, "ENEMY_KIND_HARVEO", SheetOf(sheetHarveo, "gr\\harveo.bmp"), 14, 40),
                    {0.8f, 0.9f, 1.2f, 0.9f, 0.9f, 0.7f, 0.9f, 0.9f}),
    WithMultipliers({.kind = 39, .name = "ENEMY_KIND_ICE_BLOCK_A", .sheet = SheetOf(sheetKooria, "block\\kooria.bmp"),
                     .drawW = 64, .drawH = 64, .hitW = 64.0f, .hitH = 64.0f, .frameCount = 2,
                     .contactDamage = 40, .animation = ANIMATION_ICE},
                    {1, 1, 10, 1, 1, 1, 1, 1}, 0.0f),
    WithMultipliers({.kind = 40, .name = "ENEMY_KIND_ICE_BLOCK_B", .sheet = SheetOf(sheetKoorib, "block\\koorib.bmp"),
                     .drawW = 64, .drawH = 64, .hitW = 30.0f, .hitH = 50.0f, .frameCount = 2,
                     .contactDamage = 40, .animation = ANIMATION_ICE},
                    {1, 0, 10, 0, 1, 1, 1, 1}, 0.0f),
    {.kind = 43, .name = "ENEMY_KIND_PENDULUM", .sheet = SheetOf(sheetFurikob, "block\\furikob.bmp"),
     .drawW = 16, .drawH = 512, .hitW = 0.0f, .hitH = 0.0f, .frameCount = 1, .contactDamage = 0,
     .animation = ANIMATION_PENDULUM},
    {.kind = 45, .name = "ENEMY_KIND_DWESKA_SPARE", .sheet = SheetOf(sheetDweska8p, "gr\\dweska8p.bmp"),
     .frameCount = 15, .contactDamage = 40},
    WithMultipliers({.kind = 49, .name = "ENEMY_KIND_INVISIBLE", .sheet = SheetOf(sheetToumei, "gr\\toumei.bmp"),
                     .drawW = 0, .drawH = 0, .hitW = 0.0f, .hitH = 0.0f, .frameCount = 1,
                     .contactDamage = 0},
                    {0, 0, 0, 0, 0, 0, 0, 0}),
    {.kind = 50, .name = "ENEMY_KIND_ZORP_COPY", .sheet = SheetOf(sheetZorp16p, "gr\\zorp16p.bmp"),
     .hitW = 11.0f, .frameCount = 17, .contactDamage = 40, .aiFamily = AI_FAMILY_FAIRY,
     .animation = ANIMATION_BOSS, .dropClass = 2},
    {.kind = 96, .name = "ENEMY_KIND_FRIX", .sheet = SheetOf(sheetFrix, "gr\\frix.bmp"), .frameCount = 7,
     .contactDamage = 23, .aiFamily = AI_FAMILY_CHARACTER, .animation = ANIMATION_CHARACTER,
     .dropClass = 5},
    {.kind = 103, .name = "ENEMY_KIND_KESABO_NPC", .sheet = SheetOf(sheetKesabo, "gr\\kesabo.bmp"),
     .aiFamily = AI_FAMILY_CHARACTER, .animation = ANIMATION_CHARACTER},
    {.kind = 111, .name = "ENEMY_KIND_VUB_NPC", .sheet = SheetOf(sheetVub, "gr\\vub.bmp"),
     .aiFamily = AI_FAMILY_CHARACTER, .animation = ANIMATION_CHARACTER},
    {.kind = 115, .name = "ENEMY_KIND_NURO_NPC", .sheet = SheetOf(sheetNuro, "gr\\nuro.bmp"),
     .contactDamage = 30, .aiFamily = AI_FAMILY_CHARACTER, .animation = ANIMATION_CHARACTER,
     .joinedMembers = {15, 16}},
    {.kind = 116, .name = "ENEMY_KIND_PIRLAX_NPC", .sheet = SheetOf(sheetPirlax16p, "gr\\pirlax16p.bmp"),
     .contactDamage = 30, .aiFamily = AI_FAMILY_CHARACTER, .animation = ANIMATION_CHARACTER,
     .joinedMembers = {15, 16}},
    {.kind = 120, .name = "ENEMY_KIND_QUESNA_NPC", .sheet = SheetOf(sheetQuesna, "gr\\quesna.bmp"),
     .contactDamage = 30, .aiFamily = AI_FAMILY_CHARACTER, .animation = ANIMATION_CHARACTER,
     .joinedMembers = {20, -1}},
    {.kind = 121, .name = "ENEMY_KIND_ULM_NPC", .sheet = SheetOf(sheetUlm, "gr\\ulm.bmp"),
     .contactDamage = 35, .aiFamily = AI_FAMILY_CHARACTER, .animation = ANIMATION_CHARACTER,
     .joinedMembers = {21, -1}},
    {.kind = 130, .name = "ENEMY_KIND_VESP", .sheet = SheetOf(sheetVesp, "gr\\vesp.bmp"),
     .aiFamily = AI_FAMILY_CHARACTER, .animation = ANIMATION_CHARACTER, .dropClass = 7},
    WithMultipliers({.kind = 131, .name = "ENEMY_KIND_TRODAN", .sheet = SheetOf(sheetTrodan, "gr\\trodan.bmp"),
                     .aiFamily = AI_FAMILY_CHARACTER, .animation = ANIMATION_TRODAN, .dropClass = 5},
                    {1, 0, 1, 1, 1, 1, 1, 1}),
    {.kind = 132, .name = "ENEMY_KIND_JALVENOR", .sheet = SheetOf(sheetJalvenor, "gr\\jalvenor.bmp"),
     .aiFamily = AI_FAMILY_CHARACTER, .animation = ANIMATION_CHARACTER, .dropClass = 6},
    {.kind = 133, .name = "ENEMY_KIND_PRAKEL", .sheet = SheetOf(sheetPrakel, "gr\\prakel.bmp"),
     .aiFamily = AI_FAMILY_CHARACTER, .animation = ANIMATION_CHARACTER, .dropClass = 8},
    // Its negative hit box overlaps only a box that spans it: nothing touches it.
    {.kind = 134, .name = "ENEMY_KIND_DOOR_LOOK", .sheet = SheetOf(sheetDoor[0], "effect\\doora.bmp"),
     .hitW = -128.0f, .hitH = -128.0f, .frameCount = 8, .contactDamage = 0, .animation = ANIMATION_DOOR},
    WithMultipliers(Boss(210, "ENEMY_KIND_TOLKA", SheetOf(sheetTolka, "gr\\tolka.bmp"), 17, 25),
                    {1, 0.9f, 1.4f, 0.9f, 1, 1, 1, 1}),
    WithMultipliers(Boss(211, "ENEMY_KIND_VUB", SheetOf(sheetVub, "gr\\vub.bmp"), 17, 25),
                    {1, 1.1f, 7, 0.4f, 1.1f, 1.1f, 1.1f, 1.1f}, 1.0f, 2.0f),
    WithMultipliers(Boss(212, "ENEMY_KIND_ZORP", SheetOf(sheetZorp16p, "gr\\zorp16p.bmp"), 17, 40),
                    {0.7f, 0.8f, 0.8f, 1.3f, 0.8f, 0.8f, 0.8f, 0.8f}, 0.0f),
    WithMultipliers(Boss(213, "ENEMY_KIND_DWESKA", SheetOf(sheetDweska8p, "gr\\dweska8p.bmp"), 15, 40),
                    {0.75f, 0.9f, 0.9f, 0.9f, 0.9f, 0.9f, 0.9f, 0.9f}),
    WithMultipliers(Boss(214, "ENEMY_KIND_FALBO", SheetOf(sheetFalbo, "gr\\falbo.bmp"), 18, 35),
                    {0.8f, 1, 1, 1, 1, 1, 1, 1}),
    WithMultipliers(Boss(215, "ENEMY_KIND_NURO", SheetOf(sheetNuro, "gr\\nuro.bmp"), 17, 30),
                    {0.8f, 0.9f, 0.9f, 1.3f, 0.9f, 0.9f, 0.9f, 0.9f}),
    WithMultipliers(Boss(216, "ENEMY_KIND_PIRLAX", SheetOf(sheetPirlax16p, "gr\\pirlax16p.bmp"), 17, 30),
                    {0.8f, 0.9f, 0.9f, 1.3f, 0.9f, 0.9f, 0.9f, 0.9f}),
    WithMultipliers(Boss(217, "ENEMY_KIND_VOSTA", SheetOf(sheetVosta, "gr\\vosta.bmp"), 17, 35),
                    {0.72f, 0.9f, 0.9f, 1.3f, 0.9f, 0.7f, 0.9f, 0.9f}),
    WithMultipliers(Boss(218, "ENEMY_KIND_LENTRO", SheetOf(sheetLentro, "gr\\lentro.bmp"), 17, 35),
                    {0.58f, 0.65f, 0.3f, 0.7f, 0.7f, 0.26f, 0.7f, 0.7f}),
    WithMultipliers(Boss(219, "ENEMY_KIND_BREL", SheetOf(sheetBrel, "gr\\brel.bmp"), 17, 40),
                    {0.72f, 0.8f, 0, 1.6f, 0.8f, 0.7f, 0.8f, 0.8f}),
    WithMultipliers(Boss(220, "ENEMY_KIND_QUESNA", SheetOf(sheetQuesna, "gr\\quesna.bmp"), 17, 30),
                    {0.75f, 0.9f, 1.4f, 0.4f, 0.9f, 0.9f, 0.9f, 0.9f}),
    WithMultipliers(Boss(221, "ENEMY_KIND_ULM", SheetOf(sheetUlm, "gr\\ulm.bmp"), 17, 35),
                    {0.9f, 0.9f, 1.3f, 0.9f, 0.9f, 0, 0.9f, 0.9f}),
    WithMultipliers(Boss(222, "ENEMY_KIND_DIRKO", SheetOf(sheetDirko9p, "gr\\dirko9p.bmp"), 17, 30),
                    {0.73f, 0.9f, 0.9f, 1.1f, 0.9f, 0.3f, 0.9f, 0.9f}),
    [] {
      // The last boss drops nothing.
      EnemyKindRow row = WithMultipliers(Boss(223, "ENEMY_KIND_SEMPRA", SheetOf(sheetSempra32p, "gr\\sempra32p.bmp"), 17, 40),
                                         {0.75f, 0.9f, 0.9f, 1.1f, 0.9f, 0.3f, 0.9f, 0.9f});
      // Overrides the dropClass of 17 that Boss set. The lambda is invoked at once, inside the
      // constant table.
      row.dropClass = DROP_CLASS_NONE;
      return row;
    }(),
    WithMultipliers(Boss(224, "ENEMY_KIND_TIVOLK", SheetOf(sheetTivolk5p, "gr\\tivolk5p.bmp"), 17, 35),
                    {0.6f, 0.8f, 1.0f, 0.6f, 0.8f, 0.6f, 0.8f, 0.8f}, 0.0f),
    WithMultipliers({.kind = 1120, .name = "ENEMY_KIND_KOBRIN", .sheet = SheetOf(sheetKobrin, "gr\\kobrin.bmp"),
                     .frameCount = 4, .contactDamage = 24, .aiFamily = AI_FAMILY_TRIO,
                     .animation = ANIMATION_SMALL_CHARACTER, .dropClass = 5},
                    {1, 0, 1, 1, 1, 1, 1, 1}, 0.3f),
    WithMultipliers({.kind = 1121, .name = "ENEMY_KIND_SNUVEL", .sheet = SheetOf(sheetSnuvel, "gr\\snuvel.bmp"),
                     .frameCount = 4, .contactDamage = 24, .aiFamily = AI_FAMILY_TRIO,
                     .animation = ANIMATION_SMALL_CHARACTER, .dropClass = 5},
                    {1, 0, 1, 1, 1, 1, 1, 1}, 0.3f),
    WithMultipliers({.kind = 1122, .name = "ENEMY_KIND_VARTOLIN", .sheet = SheetOf(sheetVartolin, "gr\\vartolin.bmp"),
                     .frameCount = 4, .contactDamage = 24, .aiFamily = AI_FAMILY_TRIO,
                     .animation = ANIMATION_SMALL_CHARACTER, .dropClass = 5},
                    {1, 0, 1, 1, 1, 1, 1, 1}, 0.3f),
};

// The row count, computed at compile time and used by the sort check and the search.
constexpr int ROW_COUNT = static_cast<int>(std::size(rows));

// Kinds run to 1122: a lookup by index into the sorted rows.
constexpr bool RowsAreSorted() {
  // The strict check also rejects duplicate kinds, so each kind has at most one row and the search
  // finds the only one.
  for (int i = 1; i < ROW_COUNT; ++i)
    if (rows[i - 1].kind >= rows[i].kind) return false;
  return true;
}
// A row added out of order fails the build, not the lookup.
static_assert(RowsAreSorted(), "the kind rows are kept in kind order");

}  // namespace

// A binary search over the sorted rows, returning nullptr for a kind with no row. Example for kind
// 1: it probes index 29 (kind 50), then 14 (kind 27), then 6 (kind 8), then 2 (kind 3), and finds
// kind 1 at index 0.
const EnemyKindRow* FindEnemyKind(int kind) {
  int low = 0, high = ROW_COUNT - 1;
  while (low <= high) {
    const int middle = (low + high) / 2;
    if (rows[middle].kind == kind) return &rows[middle];
    if (rows[middle].kind < kind) {
      low = middle + 1;
    } else {
      high = middle - 1;
    }
  }
  return nullptr;
}

// Lets callers walk every row in kind order, together with the count below.
const EnemyKindRow* EnemyKindRows() { return rows; }
int EnemyKindRowCount() { return ROW_COUNT; }

// A row without a sheet array, or any variant outside 0 to variantCount - 1, gets row.sheet.
// Example: big fuzzball variant 5 gets the first kedamabig sheet.
const EnemySheet& EnemyKindSheet(const EnemyKindRow& row, int variant) {
  if (row.sheets == nullptr || variant < 0 || variant >= row.variantCount) return row.sheet;
  return row.sheets[variant];
}

// The low band is checked before topVariant. Example for the fuzzball: variants 0 to 3 deal 15,
// variant 7 deals 35, and variants 4 to 6 deal 24.
int EnemyKindContactDamage(const EnemyKindRow& row, int variant) {
  if (variant < row.lowVariantLimit) return row.lowDamage;
  if (row.topVariant >= 0 && variant == row.topVariant) return row.topDamage;
  return row.contactDamage;
}

// The ranges of the kinds built with Boss. Kind 50 uses the boss animation but is not counted
// here.
bool IsBossKind(int kind) { return (kind >= 29 && kind <= 36) || (kind >= 210 && kind <= 224); }

// Kinds 1 to 3: the fuzzball, the small fuzzball and the big fuzzball.
bool IsFuzzballKind(int kind) { return kind >= 1 && kind <= 3; }
