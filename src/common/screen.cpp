/*
 * Defines the screen globals, starting in play with every counter at 0.
 */
#include "common/screen.h"

ScreenState screenState = SCREEN_PLAY;
int screenTimer = 0;
int doorTransition = 0;
int doorCurtain = 0;
int messageMember = 0;
