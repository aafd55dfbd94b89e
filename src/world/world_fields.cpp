/*
 * Lists each member of the world's pooled records and each world global as constant arrays of
 * Field entries, built with the macros of platform/field_table.h, and wraps each array in an
 * exported FieldTable of label, entries and count. The count comes from std::size, so it never has
 * to be kept in step by hand. Records with an ObjectHeader start from HEADER_FIELDS of that record
 * and add their own members after it. The order of entries is the order in which a walker of a
 * table meets the fields.
 */
#include "world/world_fields.h"

#include <iterator>

#include "platform/field_table.h"
#include "save/run_state.h"
#include "world/blocks.h"
#include "world/effects.h"
#include "world/expiry_spawn.h"
#include "world/items.h"
#include "world/object_header.h"
#include "world/pools.h"
#include "world/room.h"
#include "world/room_map.h"

namespace {

// The only pointer member, graphics, is listed with WIRING_FIELD rather than RECORD_FIELD, as
// BlockRecord's playerLinks is below.
constexpr Field OBJECT_HEADER[] = {
    RECORD_FIELD(ObjectHeader, x),           RECORD_FIELD(ObjectHeader, y),
    RECORD_FIELD(ObjectHeader, drawW),       RECORD_FIELD(ObjectHeader, drawH),
    RECORD_FIELD(ObjectHeader, hitW),        RECORD_FIELD(ObjectHeader, hitH),
    RECORD_FIELD(ObjectHeader, hitOffX),     RECORD_FIELD(ObjectHeader, hitOffY),
    RECORD_FIELD(ObjectHeader, probeLeft),   RECORD_FIELD(ObjectHeader, probeTop),
    RECORD_FIELD(ObjectHeader, probeRight),  RECORD_FIELD(ObjectHeader, probeBottom),
    RECORD_FIELD(ObjectHeader, probeTopAlt), RECORD_FIELD(ObjectHeader, probeBottomAlt),
    RECORD_FIELD(ObjectHeader, vx),          RECORD_FIELD(ObjectHeader, vy),
    RECORD_FIELD(ObjectHeader, speed),       RECORD_FIELD(ObjectHeader, animFrame),
    RECORD_FIELD(ObjectHeader, frameCount),  RECORD_FIELD(ObjectHeader, animDivisor),
    WIRING_FIELD(ObjectHeader, graphics),
    RECORD_FIELD(ObjectHeader, state),       RECORD_FIELD(ObjectHeader, fallSpeed),
    RECORD_FIELD(ObjectHeader, airborne),    RECORD_FIELD(ObjectHeader, probeAlt),
    RECORD_FIELD(ObjectHeader, onBlock),     RECORD_FIELD(ObjectHeader, ridingBlock),
    RECORD_FIELD(ObjectHeader, facing),      RECORD_FIELD(ObjectHeader, jumpPower),
    RECORD_FIELD(ObjectHeader, gravity),
};

// Has no HEADER_FIELDS: ExpirySpawn is a member of ShotRecord, not a pooled record with a header.
constexpr Field EXPIRY_SPAWN[] = {
    RECORD_FIELD(ExpirySpawn, accelTime),  RECORD_FIELD(ExpirySpawn, speed),
    RECORD_FIELD(ExpirySpawn, angleDeg),   RECORD_FIELD(ExpirySpawn, speedAccel),
    RECORD_FIELD(ExpirySpawn, xAccel),     RECORD_FIELD(ExpirySpawn, yAccel),
    RECORD_FIELD(ExpirySpawn, angularVel), RECORD_FIELD(ExpirySpawn, patternKind),
    RECORD_FIELD(ExpirySpawn, count),      RECORD_FIELD(ExpirySpawn, shotType),
    RECORD_FIELD(ExpirySpawn, spreadDeg),  RECORD_FIELD(ExpirySpawn, param1),
    RECORD_FIELD(ExpirySpawn, param2),     RECORD_FIELD(ExpirySpawn, aimMode),
};

// Header members first, then the item's own.
constexpr Field ITEM_RECORD[] = {
    HEADER_FIELDS(ItemRecord),
    RECORD_FIELD(ItemRecord, slot),
    RECORD_FIELD(ItemRecord, kind),
    RECORD_FIELD(ItemRecord, worth),
    RECORD_FIELD(ItemRecord, treasureSlot),
};

constexpr Field EFFECT_RECORD[] = {
    HEADER_FIELDS(EffectRecord),
    RECORD_FIELD(EffectRecord, slot),
    RECORD_FIELD(EffectRecord, age),
    RECORD_FIELD(EffectRecord, angle),
    RECORD_FIELD(EffectRecord, scale),
    RECORD_FIELD(EffectRecord, accel),
    RECORD_FIELD(EffectRecord, kind),
    RECORD_FIELD(EffectRecord, sourceType),
    RECORD_FIELD(EffectRecord, colourVariant),
    RECORD_FIELD(EffectRecord, value),
};

// The longest table; playerLinks is its one WIRING_FIELD entry.
constexpr Field BLOCK_RECORD[] = {
    HEADER_FIELDS(BlockRecord),
    RECORD_FIELD(BlockRecord, slot),
    RECORD_FIELD(BlockRecord, motion),
    RECORD_FIELD(BlockRecord, redPressed),
    RECORD_FIELD(BlockRecord, bluePressed),
    RECORD_FIELD(BlockRecord, switchTimer),
    RECORD_FIELD(BlockRecord, delay),
    RECORD_FIELD(BlockRecord, phase),
    RECORD_FIELD(BlockRecord, accelX),
    RECORD_FIELD(BlockRecord, accelY),
    RECORD_FIELD(BlockRecord, maxVx),
    RECORD_FIELD(BlockRecord, maxVy),
    RECORD_FIELD(BlockRecord, baseVx),
    RECORD_FIELD(BlockRecord, baseVy),
    RECORD_FIELD(BlockRecord, amplitudeX),
    RECORD_FIELD(BlockRecord, amplitudeY),
    RECORD_FIELD(BlockRecord, phaseStart),
    RECORD_FIELD(BlockRecord, phaseSpeed),
    RECORD_FIELD(BlockRecord, sortKeyX),
    RECORD_FIELD(BlockRecord, sortKeyY),
    RECORD_FIELD(BlockRecord, orbitMode),
    RECORD_FIELD(BlockRecord, pushWeight),
    RECORD_FIELD(BlockRecord, overlay),
    RECORD_FIELD(BlockRecord, beltSpeed),
    WIRING_FIELD(BlockRecord, playerLinks),
    RECORD_FIELD(BlockRecord, age),
    RECORD_FIELD(BlockRecord, switchColour),
    RECORD_FIELD(BlockRecord, cycleMode),
    RECORD_FIELD(BlockRecord, cycleTimer),
    RECORD_FIELD(BlockRecord, cycleLength),
    RECORD_FIELD(BlockRecord, visibleLength),
    RECORD_FIELD(BlockRecord, cyclePhase),
    RECORD_FIELD(BlockRecord, cycleValue),
    RECORD_FIELD(BlockRecord, flipping),
    RECORD_FIELD(BlockRecord, flipTimer),
    RECORD_FIELD(BlockRecord, subKind),
};

// The background handles are left out: which pictures a room shows is told
// by the stage, and the handles' numbers by the order of loading.
constexpr Field WORLD_GLOBALS[] = {
    GLOBAL_FIELD(cameraX),
    GLOBAL_FIELD(cameraMinX),
    GLOBAL_FIELD(cameraMaxX),
    GLOBAL_FIELD(exitLeft),
    GLOBAL_FIELD(exitRight),
    GLOBAL_FIELD(exitUp),
    GLOBAL_FIELD(exitDown),
    GLOBAL_FIELD(bossRoom),
    GLOBAL_FIELD(darkRoom),
    GLOBAL_FIELD(entryKind),
    GLOBAL_FIELD(entryX),
    GLOBAL_FIELD(entryY),
    GLOBAL_FIELD(entryFlag),
    GLOBAL_FIELD(entryFacing),
    GLOBAL_FIELD(farBackgroundLoaded),
    DIGEST_FIELD(stageMap),
    GLOBAL_FIELD(nextItemValue),
    GLOBAL_FIELD(nextItemSlot),
    GLOBAL_FIELD(blockCycleSoundPlayed),
    GLOBAL_FIELD(switchStates),
    GLOBAL_FIELD(beltsReversed),
    DIGEST_FIELD(roomCameraLimits),
    DIGEST_FIELD(roomExits),
    DIGEST_FIELD(roomBossFlags),
    DIGEST_FIELD(roomHeaderMembers),
};

// stageObjectCursor is the value InitStageObject stores as a record's slot before advancing it,
// and a ShotRecord's slot holds shotRingIndex as it was at its fill.
constexpr Field POOL_CURSORS[] = {
    GLOBAL_FIELD(shotRingIndex), GLOBAL_FIELD(enemyBulletRingIndex), GLOBAL_FIELD(stageObjectCursor),
    GLOBAL_FIELD(lastEnemyIndex), GLOBAL_FIELD(lastBlockIndex),
};

}  // namespace

// The label is the name the table is shown under.
const FieldTable objectHeaderFields = {"ObjectHeader", OBJECT_HEADER, std::size(OBJECT_HEADER)};
const FieldTable expirySpawnFields = {"ExpirySpawn", EXPIRY_SPAWN, std::size(EXPIRY_SPAWN)};
const FieldTable itemRecordFields = {"ItemRecord", ITEM_RECORD, std::size(ITEM_RECORD)};
const FieldTable effectRecordFields = {"EffectRecord", EFFECT_RECORD, std::size(EFFECT_RECORD)};
const FieldTable blockRecordFields = {"BlockRecord", BLOCK_RECORD, std::size(BLOCK_RECORD)};
// farBackgroundLoaded is listed though the handles are not: LoadStageMap sets it to 1 only when
// the far picture was read. stageMap and the four per-room tables are DIGEST_FIELD entries, unlike
// the scalar globals.
const FieldTable worldGlobalFields = {"world", WORLD_GLOBALS, std::size(WORLD_GLOBALS)};
// Labelled poolCursors, not after any one record type.
const FieldTable poolCursorFields = {"poolCursors", POOL_CURSORS, std::size(POOL_CURSORS)};
