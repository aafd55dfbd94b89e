// The digit and number drawers the screens, doors and effects share. Digit sheets hold a colour
// set per row (0..3) and a digit per column; a colour set of -1 blinks between
// rows 1 and 2 every 4 frames. Values are 0 or more.
#pragma once

// Number of decimal digits of a value (1 for 0..9).
int CountDigits(int value);

// One 32 x 32 digit of "effect\number.bmp" centred on (x, y).
void DrawDigitLarge(int colourSet, int y, int digit, int x);
// One 16 x 16 digit of "effect\numberm.bmp" centred on (x, y).
void DrawDigitSmall(int colourSet, int y, int digit, int x);
// Large digits, the first centred at x 298, 20 px apart.
void DrawNumberAt298(int colourSet, int value, int y);
// Large digits at a stage x, with the camera applied: the last digit centred
// at x + 10 x (n - 1) - int(cameraX), 20 px apart, n the number of digits.
void DrawNumberAtWorld(int x, int value, int y, int colourSet);
// The points mark "effect\tenn.bmp" with its top-left 11 px right of where
// DrawNumberAtWorld puts the last digit's centre (and 17 px above y), then
// the number in colour set 3.
void DrawNumberAtWorldWithIcon(int x, int value, int y);
// 64 x 64 digits of "effect\numberb.bmp", top at y 10, the first digit's
// left edge at x - 32, 35 px apart.
void DrawAreaNumber(int x, int value);
// Small digits centred on x, 12 px apart.
void DrawNumberSmall(int x, int value, int y, int colourSet);
