// The two sequences that take a player out of ordinary play: the fall-out
// frozen in ice, and the death with its hand-over.
#pragma once

struct PlayerRecord;

// The death begins with the next step (deathTimer 0, 64 invulnerable frames).
void StartPlayerDeath(PlayerRecord& player);
// The contact pass's freeze test: an ice burst (ShotType 22300 to 22399)
// over the player, whoever fired it, freezes it (fallOut 1); an
// invulnerable or already frozen player is left alone.
void FreezeInIceBursts(PlayerRecord& player);
// The frozen body hangs for 24 drawn frames, then sinks through everything
// (up to 11 pixels a frame) until an open door takes it or it dies below
// the room.
void RunPlayerFallOut(PlayerRecord& player);
// Stars and an explosion, the member knocked out, and on the 32nd call the
// hand-over: game over, the other player alone, or the member-switch pause
// with the player back at its respawn point.
void RunPlayerDeath(PlayerRecord& player);
