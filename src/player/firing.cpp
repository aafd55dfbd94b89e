#include "player/firing.h"

// The volleys arrive with the shot system.
void FireShots(float*, float*, PlayerRecord&, float, float, int, int, float, float, float, float, float, float,
               float, float, int, int, int, int, int, int, int, float, float) {}
