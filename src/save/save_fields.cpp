/*
 * Builds constant field tables for the roster entry, the medal record and the save globals, each
 * wrapped in a FieldTable that pairs a name with its array and count. std::size takes each count
 * from its array, so adding a line to a table needs no other change here. The tables only list
 * fields. Their order is independent of the save and settings file layouts, which the slot and
 * settings code write field by field in an order of their own. The medal table must be defined
 * before SAVE_GLOBALS, which refers to it.
 */
#include "save/save_fields.h"

#include <iterator>

#include "platform/field_table.h"
#include "save/areas.h"
#include "save/medals.h"
#include "save/records.h"
#include "save/run_state.h"
#include "save/settings.h"
#include "save/slots.h"

namespace {

// Lists hp and the gauges first, then the levels, then joined and down. The slot file writes
// joined and down first, so this order need not match any file.
constexpr Field ROSTER_ENTRY[] = {
    RECORD_FIELD(RosterEntry, hp),
    RECORD_FIELD(RosterEntry, maxHp),
    RECORD_FIELD(RosterEntry, gauge),
    RECORD_FIELD(RosterEntry, subGauge),
    RECORD_FIELD(RosterEntry, gaugeMax),
    RECORD_FIELD(RosterEntry, hpLevel),
    RECORD_FIELD(RosterEntry, teamHpLevel),
    RECORD_FIELD(RosterEntry, gaugeLevel),
    RECORD_FIELD(RosterEntry, teamGaugeLevel),
    RECORD_FIELD(RosterEntry, powerLevel),
    RECORD_FIELD(RosterEntry, joined),
    RECORD_FIELD(RosterEntry, down),
};

// The two fields of a medal record, used by the GLOBAL_RECORDS entry of the globals table.
constexpr Field MEDAL_RECORD[] = {
    RECORD_FIELD(MedalRecord, obtained),
    RECORD_FIELD(MedalRecord, grade),
};

}  // namespace

// Defined between the two anonymous namespaces so that it already exists when SAVE_GLOBALS names
// it in GLOBAL_RECORDS(medals, medalRecordFields).
const FieldTable medalRecordFields = {"MedalRecord", MEDAL_RECORD, std::size(MEDAL_RECORD)};

namespace {

// The run, the settings, the slot chosen and what the records keep. The
// per-stage flag arrays are large: the dump shows them as hashes.
constexpr Field SAVE_GLOBALS[] = {
    GLOBAL_FIELD(currentStage),
    GLOBAL_FIELD(difficulty),
    GLOBAL_FIELD(playMode),
    GLOBAL_FIELD(score),
    GLOBAL_FIELD(lives),
    GLOBAL_FIELD(lastExtendCount),
    GLOBAL_FIELD(activeMembers),
    GLOBAL_FIELD(newGameTwoPlayers),
    GLOBAL_FIELD(lastBegunStage),
    GLOBAL_FIELD(bossPractice),
    GLOBAL_FIELD(bossSelectIndex),
    GLOBAL_FIELD(censusMode),
    GLOBAL_FIELD(playTime),
    GLOBAL_FIELD(slotDeaths),
    GLOBAL_FIELD(slotDamaged),
    GLOBAL_FIELD(hpUpCount),
    GLOBAL_FIELD(gaugeUpCount),
    GLOBAL_FIELD(powerUpCount),
    GLOBAL_FIELD(teamHpUpCount),
    GLOBAL_FIELD(teamGaugeUpCount),
    GLOBAL_FIELD(treasureCounts),
    DIGEST_FIELD(stagePickupTaken),
    DIGEST_FIELD(stageBossBeaten),
    DIGEST_FIELD(stageWarpUsed),
    GLOBAL_FIELD(saveSlot),
    GLOBAL_FIELD(cannotSave),
    GLOBAL_FIELD(areaReached),
    GLOBAL_FIELD(areasReachedCount),
    GLOBAL_FIELD(bestRanks),
    GLOBAL_FIELD(bossDefeated),
    GLOBAL_FIELD(memberUnlocked),
    GLOBAL_RECORDS(medals, medalRecordFields),
    GLOBAL_FIELD(medalOrder),
    GLOBAL_FIELD(medalNoticeActive),
    GLOBAL_FIELD(medalNoticeTimer),
    GLOBAL_FIELD(medalNoticeIndex),
    GLOBAL_FIELD(gameClearedAt),
    GLOBAL_FIELD(windowed),
    GLOBAL_FIELD(cameraFollowsPlayerOne),
    GLOBAL_FIELD(musicVolume),
    GLOBAL_FIELD(soundVolume),
    GLOBAL_FIELD(musicVolumeStep),
    GLOBAL_FIELD(soundVolumeStep),
    GLOBAL_FIELD(keyConfig),
    GLOBAL_FIELD(padDevice),
};

}  // namespace

// The names "RosterEntry", "MedalRecord" and "save" label the tables; each count always equals its
// array's length.
const FieldTable rosterEntryFields = {"RosterEntry", ROSTER_ENTRY, std::size(ROSTER_ENTRY)};
const FieldTable saveGlobalFields = {"save", SAVE_GLOBALS, std::size(SAVE_GLOBALS)};
