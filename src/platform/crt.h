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

// Removes a game file (resolved as fopen_s resolves it). Returns 0, or -1
// when it failed. Files are written whole by ReplaceGameFile or the writer's
// QueueReplaceGameFiles (files.h).
int RemoveGameFile(const char* gamePath);
// The error opening the game path for reading or for update gives: 0 when it
// opens, EISDIR for a folder, EINVAL for what is not a plain file (a pipe or
// a device, never opened or waited on). The file is not kept open.
int GameFileOpenError(const char* gamePath, bool forUpdate);

}  // namespace platform

// Opens a game path ("file\data1.dat", "config.ini") below the game's folder,
// with the same path rules as every other game file. Modes as fopen. Returns 0
// and sets *file, or an error number with *file null. Creating a file needs its
// folder to exist. A read mode ("rb", "r+b") opens only a plain file and never
// waits: a folder gives EISDIR, a pipe or a device EINVAL, unopened. Read and
// write the stream with the C library's fread, fwrite and fclose.
int fopen_s(FILE** file, const char* path, const char* mode);
