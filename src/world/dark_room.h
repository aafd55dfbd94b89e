// Darkness of dark rooms: a softened square of light around player 1 alone,
// or white discs around both players captured into the darkness picture.
#pragma once

// The radius of the light a player slot (0 or 1) carries.
int LightRadius(int slot);
// Called early in every frame of a dark room; captures the darkness with the
// players' discs in even frames of the two-player modes.
void DrawDarknessTwoPlayers();
// One player: blacks out everything outside the square of light around
// player 1 and multiplies the light mask over it.
void DrawSpotlight();
