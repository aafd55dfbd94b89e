// wivel-headless --place FILE: objects put into the started room by the
// game's own spawn calls, one call per line, after every set-up of that room
// (never during the census, which runs every room's set-up once).
//
// A line is a kind and its arguments in the spawn call's order, separated by
// blanks; '#' starts a comment. Kinds:
//   item X Y KIND VY     SpawnItem
//   unique KIND X Y VY   SpawnUniqueItem
//   block X Y SHAPE MOTION BASEVX BASEVY MAXVX MAXVY ACCELX ACCELY AMPLITUDEX
//         AMPLITUDEY PHASESPEED PHASESTART ORBITMODE BELTSPEED OVERLAY FRAME
//         DELAY PUSHWEIGHT      SpawnBlock (X, Y its top-left corner)
//   cycle MODE LENGTH VISIBLE PHASE VALUE   SetLastBlockCycle
//   enemy X Y KIND VARIANT ANIMDIVISOR AICLASS HP SOLID XSPEED YSPEED MAXXSPEED
//         MAXYSPEED XACCEL YACCEL WAVEAMPX WAVEAMPY WAVEPHASESPEED
//         WAVEPHASESTART WAVEMODE EDGERULE STUNRULE BULLETKIND    SpawnEnemy
//   pattern (22 values), patternex (38 values)
//         SetLastEnemyShotPattern, SetLastEnemyShotPatternEx
//   bullet X Y SPEED ANGLE SPEEDACCEL XACCEL YACCEL ANGULARVEL ACCELTIME
//         DAMAGE KIND SHOTTYPE      SpawnEnemyBulletAtCursor
//   shot X Y SHOTTYPE SPEED ANGLE DAMAGE KIND PIERCE ACCELTIME
//         FireShots from player slot 1's record: one shot (pattern 1,
//         count 1), no acceleration
//   object (15 values), emitter (10 values)
//         SpawnStageObjectAtCursor, SetStageObjectEmitter (README.md lists them)
// Every argument has a range (README.md lists them by argument); a line
// with a value outside its range is refused like a malformed one.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace place {

// One argument, read as the kind's signature says.
struct Arg {
  int i = 0;
  float f = 0.0f;
};

struct Call {
  int kind = 0;   // index into the table of line kinds
  int line = 0;   // 1-based line of the file
  std::vector<Arg> args;
};

enum class ErrorKind {
  NONE,
  UNREADABLE,      // the file cannot be read: wivel-headless exits 1
  MALFORMED,       // wivel-headless exits 2
};

struct Error {
  ErrorKind kind = ErrorKind::NONE;
  int line = 0;
  std::string message;
};

// Reads the whole text (a byte-order mark at its start skipped); touches no
// game state. On the first bad line returns false with `error` filled (its
// message quoting the line as written; and `calls` holding the lines before
// it).
bool ParsePlaceText(std::string_view text, std::vector<Call>& calls, Error& error);

// Performs the calls in order through the game's spawn operations.
void PerformCalls(const std::vector<Call>& calls);

// From now on the set-up of `stage` is followed by the calls, outside the
// census. The stage must be 0 to 3000.
void PlaceAfterSetup(int stage, std::vector<Call> calls);

// Reads and parses the file at `path` into `calls`; the errors are those of
// PlaceFileAfterSetup.
Error ReadPlaceFile(const std::string& path, std::vector<Call>& calls);

// Reads the file at `path` and places its calls after every set-up of
// `stage`. On a file that cannot be read (UNREADABLE: a folder, a device,
// a missing path) or a bad line returns the error, the latter with
// "path:line: " before its message and the line's control bytes shown as
// \xNN.
Error PlaceFileAfterSetup(const std::string& path, int stage);

}  // namespace place
