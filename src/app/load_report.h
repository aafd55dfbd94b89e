// What start-up says about a data set that does not load: without it a
// missing or damaged data set gives a black, silent game and no word why.
#pragma once

#include "world/resources.h"

// Writes one line on stderr for a file start-up could not load, or for the
// archive that should have held it: "wivel: cannot read gr.dat: ..." once
// for an archive that is missing (and no folder stands in for it) or
// damaged, else "wivel: cannot read gr\a.bmp: ..." for the file itself.
void ReportUnreadableData(const char* file, ResourceKind kind);
// How many lines ReportUnreadableData wrote in this run.
int UnreadableDataLines();
// Forgets which archives were reported (tests).
void ResetLoadReport();

// When nothing of the data set loaded at start-up, the program says so and
// ends with exit status 1. On by default (wivel-headless keeps it, so that it
// ends where the game would); the tests that run the program in empty
// folders in-process turn it off.
extern bool gameDataRequired;
// True when the last LoadAllResources loaded no sheet, picture or sound.
bool NothingOfTheDataLoaded();
// The line that ends a start-up without data.
void ReportNoGameData();
// The check every start-up makes once it has loaded: when the data set is
// required and nothing of it loaded, writes the line, ends the kit and
// returns true; the program then returns 1.
bool EndStartWithoutGameData();
