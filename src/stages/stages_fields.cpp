/*
 * Lists the room set-up's globals as one field table named "stages": treasureSlots goes in as a
 * digest field, and the three header-question values go in as plain globals.
 */
#include "stages/stages_fields.h"

#include <iterator>

#include "platform/field_table.h"
#include "stages/room_setup.h"

namespace {

constexpr Field STAGE_GLOBALS[] = {
    DIGEST_FIELD(treasureSlots),
    GLOBAL_FIELD(headerQuestionMember),
    GLOBAL_FIELD(headerQuestionBossRule),
    GLOBAL_FIELD(headerQuestionLeftExit),
};

}  // namespace

const FieldTable stageGlobalFields = {"stages", STAGE_GLOBALS, std::size(STAGE_GLOBALS)};
