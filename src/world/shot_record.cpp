/*
 * Defines the 256-record shot pool; each record starts from its member defaults.
 */
#include "world/shot_record.h"

ShotRecord shots[SHOT_COUNT];
