// The C runtime as the game sees it: its own copy of the random generator
// (so the sequence is the same on every machine) and the maths functions,
// chosen once here.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

namespace platform {

// The classic linear congruential generator: state starts at 1,
// state = state * 214013 + 2531011 (mod 2^32), result (state >> 16) & 0x7FFF.
// First values: 41, 18467, 6334, 26500, 19169. The game never reseeds it.
int rand();
constexpr int RAND_MAX_VALUE = 0x7FFF;
// Tests and the program's restart put the generator back to its first state.
void ResetRand();
uint32_t GetRandState();
void SetRandState(uint32_t state);

float sinf(float x);
float cosf(float x);
float atanf(float x);
float atan2f(float y, float x);
float sqrtf(float x);
float powf(float x, float y);
float fabsf(float x);
double sin(double x);
double cos(double x);
double atan2(double y, double x);
double sqrt(double x);
double pow(double x, double y);

// Game-path file operations beside fopen_s, for saves written through a
// temporary file. RenameGameFile replaces toGamePath by fromGamePath in one
// step (a reader sees the old file or the new one, never a mix); both paths
// resolve as fopen_s resolves them. Each returns 0, or -1 when it failed.
int RenameGameFile(const char* fromGamePath, const char* toGamePath);
int RemoveGameFile(const char* gamePath);
// The error fopen_s would give opening the game path for reading ("rb") or
// for update ("r+b"): 0 when it opens. The file is not kept open.
int GameFileOpenError(const char* gamePath, bool forUpdate);
// Writes a whole game file as fopen_s with "wb" and one fwrite would (created,
// or cut to the new bytes), but with the system's own calls and no stream
// buffer, so that saving during play takes nothing from the heap. Returns 0,
// or -1 when the file could not be opened, written whole or closed.
int WriteGameFile(const char* gamePath, const void* bytes, size_t size);

}  // namespace platform

// Opens a game path ("file\data1.dat", "config.ini") below the game's folder,
// with the same path rules as every other game file. Modes as fopen. Returns 0
// and sets *file, or an error number with *file null. Creating a file needs its
// folder to exist. Read and write the stream with the C library's fread,
// fwrite and fclose.
int fopen_s(FILE** file, const char* path, const char* mode);
