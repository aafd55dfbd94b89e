/*
 * Gathers the frame loop's, screens' and input's globals into one constant table of GLOBAL_FIELD
 * entries and exports it as appGlobalFields under the name "app". Anything that walks a FieldTable
 * meets these globals in the order written here, so a global added to this state needs one new
 * line in APP_GLOBALS and nothing else, since the count is derived from the array.
 */
#include "app/app_fields.h"

#include <iterator>

#include "app/app.h"
#include "app/area_card.h"
#include "app/ending.h"
#include "app/extra_menu.h"
#include "app/game_loop.h"
#include "app/hud.h"
#include "app/input.h"
#include "app/options.h"
#include "app/pause.h"
#include "app/screen_state.h"
#include "app/status_screen.h"
#include "app/title.h"
#include "platform/field_table.h"
#include "world/music.h"
#include "world/room.h"

namespace {

// Handles (the colours, the music's sound) and the clock's last reading are
// left out: they tell how the kit answered, not what the game decided.
constexpr Field APP_GLOBALS[] = {
    GLOBAL_FIELD(appFlow),
    GLOBAL_FIELD(frameCounter),
    GLOBAL_FIELD(padAssignStep),
    GLOBAL_FIELD(titleState),
    GLOBAL_FIELD(titleTimer),
    GLOBAL_FIELD(mainMenuCursor),
    GLOBAL_FIELD(slotCursor),
    GLOBAL_FIELD(newGameDifficultyCursor),
    GLOBAL_FIELD(slotEraseHold),
    GLOBAL_FIELD(optionsCursor),
    GLOBAL_FIELD(keyConfigCursor1),
    GLOBAL_FIELD(keyConfigCursor2),
    GLOBAL_FIELD(padAssignPrevInput),
    GLOBAL_FIELD(extraCursor),
    GLOBAL_FIELD(bossDifficultyCursor),
    GLOBAL_FIELD(bossPortraitTimer),
    GLOBAL_FIELD(viewerPage),
    GLOBAL_FIELD(memberPanelTimer),
    GLOBAL_FIELD(memberNameAlternate),
    GLOBAL_FIELD(screenState),
    GLOBAL_FIELD(screenTimer),
    GLOBAL_FIELD(doorTransition),
    GLOBAL_FIELD(doorCurtain),
    GLOBAL_FIELD(menuCursor),
    GLOBAL_FIELD(messageMember),
    GLOBAL_FIELD(practiceEntryX),
    GLOBAL_FIELD(practiceEntryY),
    GLOBAL_FIELD(pausePanelTimer),
    GLOBAL_FIELD(pauseAltName),
    GLOBAL_FIELD(statusMapOffsetX),
    GLOBAL_FIELD(statusMapOffsetY),
    GLOBAL_FIELD(statusMapListMode),
    GLOBAL_FIELD(leftRoomEntryX),
    GLOBAL_FIELD(leftRoomEntryY),
    GLOBAL_FIELD(leaveGameLoop),
    GLOBAL_FIELD(bossVariantFlag),
    GLOBAL_FIELD(hardLevel),
    GLOBAL_FIELD(difficultyFactor),
    GLOBAL_FIELD(drainFreeArea),
    GLOBAL_FIELD(hudTop),
    GLOBAL_FIELD(bossGaugeIntroFrames),
    GLOBAL_FIELD(bossGaugeHp),
    GLOBAL_FIELD(bossGaugeMaxHp),
    GLOBAL_FIELD(currentBgmNumber),
    GLOBAL_FIELD(endingMode),
    GLOBAL_FIELD(endingCounter),
    GLOBAL_FIELD(heldInput),
    GLOBAL_FIELD(pressedInput),
    GLOBAL_FIELD(releasedInput),
    GLOBAL_FIELD(actionMasks),
};

}  // namespace

// The count comes from std::size at compile time, so it always matches the number of entries in
// APP_GLOBALS, and the array it is built from lives for the whole program.
const FieldTable appGlobalFields = {"app", APP_GLOBALS, std::size(APP_GLOBALS)};
