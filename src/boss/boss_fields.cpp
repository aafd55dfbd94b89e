/*
 * Lists the two boss-timeline globals as the fields of a table named "boss", its length taken from
 * the array.
 */
#include "boss/boss_fields.h"

#include <iterator>

#include "boss/boss_timelines.h"
#include "platform/field_table.h"

namespace {

constexpr Field BOSS_GLOBALS[] = {
    GLOBAL_FIELD(kesaboAimAngle),
    GLOBAL_FIELD(tivolkStartX),
};

}  // namespace

const FieldTable bossGlobalFields = {"boss", BOSS_GLOBALS, std::size(BOSS_GLOBALS)};
