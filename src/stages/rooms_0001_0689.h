// The room set-up handlers of stages 1 to 689 (areas 0 to 68). Each one writes
// its room's limits and exits, begins the room and places the room's
// treasure and one-per-stage pickups; they are reached through the stage
// table only.
#pragma once

#include "stages/stage_table.h"

// Areas 0 to 15 (stage 1 is the power-up room; a new game starts in stage 10).
void SetupStage0001();
void SetupStage0010();
void SetupStage0011();
void SetupStage0012();
void SetupStage0020();
void SetupStage0021();
void SetupStage0022();
void SetupStage0030();
void SetupStage0031();
void SetupStage0040();
void SetupStage0041();
void SetupStage0042();
void SetupStage0050();
void SetupStage0051();
void SetupStage0052();
void SetupStage0053();
void SetupStage0060();
void SetupStage0070();
void SetupStage0071();
void SetupStage0080();
void SetupStage0081();
void SetupStage0082();
void SetupStage0090();
void SetupStage0091();
void SetupStage0092();
void SetupStage0100();
void SetupStage0101();
void SetupStage0110();
void SetupStage0120();
void SetupStage0130();
void SetupStage0131();
void SetupStage0132();
void SetupStage0133();
void SetupStage0140();
void SetupStage0141();
void SetupStage0142();
void SetupStage0150();

// Areas 16 to 27 (SetupStage0176 serves stages 176 and 177).
void SetupStage0160();
void SetupStage0161();
void SetupStage0162();
void SetupStage0170();
void SetupStage0171();
void SetupStage0172();
void SetupStage0173();
void SetupStage0174();
void SetupStage0175();
void SetupStage0176();
void SetupStage0180();
void SetupStage0181();
void SetupStage0182();
void SetupStage0183();
void SetupStage0190();
void SetupStage0191();
void SetupStage0200();
void SetupStage0201();
void SetupStage0202();
void SetupStage0210();
void SetupStage0220();
void SetupStage0230();
void SetupStage0231();
void SetupStage0232();
void SetupStage0240();
void SetupStage0241();
void SetupStage0242();
void SetupStage0250();
void SetupStage0251();
void SetupStage0252();
void SetupStage0253();
void SetupStage0260();
void SetupStage0270();
void SetupStage0271();
void SetupStage0272();

// Areas 28 to 34.
void SetupStage0280();
void SetupStage0281();
void SetupStage0282();
void SetupStage0283();
void SetupStage0290();
void SetupStage0291();
void SetupStage0292();
void SetupStage0293();
void SetupStage0300();
void SetupStage0301();
void SetupStage0302();
void SetupStage0310();
void SetupStage0320();
void SetupStage0330();
void SetupStage0331();
void SetupStage0340();
void SetupStage0341();
void SetupStage0342();

// Areas 35 to 44.
void SetupStage0350();
void SetupStage0360();
void SetupStage0370();
void SetupStage0371();
void SetupStage0372();
void SetupStage0380();
void SetupStage0381();
void SetupStage0390();
void SetupStage0391();
void SetupStage0400();
void SetupStage0401();
void SetupStage0402();
void SetupStage0410();
void SetupStage0420();
void SetupStage0430();
void SetupStage0431();
void SetupStage0440();

// Areas 45 to 52.
void SetupStage0450();
void SetupStage0451();
void SetupStage0452();
void SetupStage0453();
void SetupStage0460();
void SetupStage0461();
void SetupStage0462();
void SetupStage0470();
void SetupStage0471();
void SetupStage0480();
void SetupStage0490();
void SetupStage0491();
void SetupStage0492();
void SetupStage0500();
void SetupStage0501();
void SetupStage0510();
void SetupStage0511();
void SetupStage0512();
void SetupStage0513();
void SetupStage0520();

// Areas 53 to 62.
void SetupStage0530();
void SetupStage0540();
void SetupStage0550();
void SetupStage0560();
void SetupStage0570();
void SetupStage0571();
void SetupStage0572();
void SetupStage0580();
void SetupStage0590();
void SetupStage0600();
void SetupStage0610();
void SetupStage0611();
void SetupStage0620();
void SetupStage0621();
void SetupStage0622();

// Areas 63 to 68.
void SetupStage0630();
void SetupStage0631();
void SetupStage0640();
void SetupStage0641();
void SetupStage0642();
void SetupStage0650();
void SetupStage0651();
void SetupStage0660();
void SetupStage0661();
void SetupStage0662();
void SetupStage0670();
void SetupStage0671();
void SetupStage0672();
void SetupStage0680();

// Stores every handler above at its stage number(s) in `table`, which has
// room for the stage numbers 0 to 3000; other entries are left alone.
void RegisterRooms0001To0689(StageSetupFunction* table);
