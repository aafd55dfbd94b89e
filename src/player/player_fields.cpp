/*
 * Builds three constant field tables (PlayerRecord's members, ShotRecord's members, and the
 * players' free globals) from the macros of platform/field_table.h, then publishes each as a named
 * FieldTable carrying a label and its entry count. Each table opens with its record's header
 * entries, and the remaining entries follow in the order written. Link members go in through
 * WIRING_FIELD, the nested expiry-spawn set through NESTED_FIELD with expirySpawnFields as its
 * inner table, and globals through GLOBAL_FIELD by variable name. The arrays sit in an anonymous
 * namespace, so only the three FieldTable objects are visible elsewhere.
 */
#include "player/player_fields.h"

#include <iterator>

#include "platform/field_table.h"
#include "player/character_multipliers.h"
#include "player/player.h"
#include "player/player_attack.h"
#include "player/player_control.h"
#include "player/player_damage.h"
#include "player/shots.h"
#include "world/world_fields.h"

namespace {

// PlayerRecord's entries: header fields first, then the wiring links and record members. The
// volley, shot-expiry and special members sit between the second group of links and the door and
// fall-out counters. A new member needs its own line here, or it is absent from the table.
constexpr Field PLAYER_RECORD[] = {
    HEADER_FIELDS(PlayerRecord),
    WIRING_FIELD(PlayerRecord, blockLinks),
    WIRING_FIELD(PlayerRecord, enemyLinks),
    WIRING_FIELD(PlayerRecord, itemLinks),
    RECORD_FIELD(PlayerRecord, playerIndex),
    RECORD_FIELD(PlayerRecord, jumpCutAllowed),
    RECORD_FIELD(PlayerRecord, attackKind),
    RECORD_FIELD(PlayerRecord, attackQueued),
    RECORD_FIELD(PlayerRecord, attackTimer),
    RECORD_FIELD(PlayerRecord, attackFrames),
    RECORD_FIELD(PlayerRecord, attackCooldown),
    RECORD_FIELD(PlayerRecord, pushedBlockThisFrame),
    RECORD_FIELD(PlayerRecord, pushingBlock),
    RECORD_FIELD(PlayerRecord, onSlick),
    RECORD_FIELD(PlayerRecord, slickSpeed),
    RECORD_FIELD(PlayerRecord, springSoundCooldown),
    RECORD_FIELD(PlayerRecord, inCurrent),
    RECORD_FIELD(PlayerRecord, wasInCurrent),
    RECORD_FIELD(PlayerRecord, currentLook),
    RECORD_FIELD(PlayerRecord, sidePush),
    RECORD_FIELD(PlayerRecord, currentPushX),
    RECORD_FIELD(PlayerRecord, currentPushY),
    RECORD_FIELD(PlayerRecord, onMud),
    RECORD_FIELD(PlayerRecord, respawnX),
    RECORD_FIELD(PlayerRecord, respawnY),
    RECORD_FIELD(PlayerRecord, invulnerableTimer),
    RECORD_FIELD(PlayerRecord, actionTwoFrames),
    RECORD_FIELD(PlayerRecord, dropThrough),
    RECORD_FIELD(PlayerRecord, guarding),
    RECORD_FIELD(PlayerRecord, stairMode),
    RECORD_FIELD(PlayerRecord, dead),
    RECORD_FIELD(PlayerRecord, deathTimer),
    RECORD_FIELD(PlayerRecord, attackBoxFar),
    RECORD_FIELD(PlayerRecord, attackBoxNear),
    RECORD_FIELD(PlayerRecord, attackBoxTop),
    RECORD_FIELD(PlayerRecord, attackBoxBottom),
    WIRING_FIELD(PlayerRecord, shotLinks),
    WIRING_FIELD(PlayerRecord, enemyBulletLinks),
    WIRING_FIELD(PlayerRecord, stageObjectLinks),
    RECORD_FIELD(PlayerRecord, meleeDamage),
    RECORD_FIELD(PlayerRecord, damageTakenFactors),
    RECORD_FIELD(PlayerRecord, volleyAngleState),
    RECORD_FIELD(PlayerRecord, volleyOffsetState),
    RECORD_FIELD(PlayerRecord, volleyOriginX),
    RECORD_FIELD(PlayerRecord, volleyOriginY),
    RECORD_FIELD(PlayerRecord, volleyAngles),
    RECORD_FIELD(PlayerRecord, volleySpeedAccel),
    RECORD_FIELD(PlayerRecord, volleyXAccel),
    RECORD_FIELD(PlayerRecord, volleyAngularVel),
    RECORD_FIELD(PlayerRecord, volleyCount),
    RECORD_FIELD(PlayerRecord, volleySpread),
    RECORD_FIELD(PlayerRecord, volleySpeed),
    NESTED_FIELD(PlayerRecord, shotExpirySpawnSet, expirySpawnFields),
    RECORD_FIELD(PlayerRecord, specialActive),
    RECORD_FIELD(PlayerRecord, specialFrames),
    RECORD_FIELD(PlayerRecord, specialLength),
    RECORD_FIELD(PlayerRecord, chargeShown),
    RECORD_FIELD(PlayerRecord, chargeCounter),
    RECORD_FIELD(PlayerRecord, crouchFrames),
    RECORD_FIELD(PlayerRecord, meleeKnockBack),
    RECORD_FIELD(PlayerRecord, meleeHitKind),
    RECORD_FIELD(PlayerRecord, doorCounter),
    RECORD_FIELD(PlayerRecord, fallOutFrames),
    RECORD_FIELD(PlayerRecord, controlFreeze),
    RECORD_FIELD(PlayerRecord, fallOut),
};

// ShotRecord's entries, with expirySpawn listed through the same nested table (expirySpawnFields)
// that PlayerRecord's shotExpirySpawnSet uses.
constexpr Field SHOT_RECORD[] = {
    HEADER_FIELDS(ShotRecord),
    RECORD_FIELD(ShotRecord, age),
    RECORD_FIELD(ShotRecord, accelTime),
    RECORD_FIELD(ShotRecord, xAccel),
    RECORD_FIELD(ShotRecord, yAccel),
    RECORD_FIELD(ShotRecord, offX),
    RECORD_FIELD(ShotRecord, offY),
    RECORD_FIELD(ShotRecord, speedAccel),
    RECORD_FIELD(ShotRecord, angularVel),
    RECORD_FIELD(ShotRecord, angleDeg),
    RECORD_FIELD(ShotRecord, damage),
    RECORD_FIELD(ShotRecord, kind),
    RECORD_FIELD(ShotRecord, pierceRule),
    RECORD_FIELD(ShotRecord, shotType),
    RECORD_FIELD(ShotRecord, counter),
    NESTED_FIELD(ShotRecord, expirySpawn, expirySpawnFields),
    WIRING_FIELD(ShotRecord, playerLinks),
    RECORD_FIELD(ShotRecord, slot),
};

// Free variables rather than record members, so GLOBAL_FIELD takes only the name; the table has
// five entries.
constexpr Field PLAYER_GLOBALS[] = {
    GLOBAL_FIELD(characterMultipliers),
    GLOBAL_FIELD(lowHpPower),
    GLOBAL_FIELD(stairStartStep),
    GLOBAL_FIELD(playerDamageScale),
    GLOBAL_FIELD(invulnerablePlayers),
};

}  // namespace

// std::size takes each count from its array at compile time, so adding or removing a line keeps
// the count right with no other edit; the string is the table's label.
const FieldTable playerRecordFields = {"PlayerRecord", PLAYER_RECORD, std::size(PLAYER_RECORD)};
const FieldTable shotRecordFields = {"ShotRecord", SHOT_RECORD, std::size(SHOT_RECORD)};
const FieldTable playerGlobalFields = {"player", PLAYER_GLOBALS, std::size(PLAYER_GLOBALS)};
