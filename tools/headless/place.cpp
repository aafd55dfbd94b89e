#include "headless/place.h"

#include <charconv>
#include <cstdint>
#include <cmath>
#include <iterator>
#include <utility>

#include "enemy/spawn.h"
#include "enemy/stage_objects.h"
#include "player/firing.h"
#include "player/player.h"
#include "save/run_state.h"
#include "stages/stage_table.h"
#include "world/blocks.h"
#include "world/enemy_bullet_record.h"
#include "world/enemy_record.h"
#include "world/items.h"
#include "world/pools.h"
#include "world/stage_object_record.h"

#include "headless/text_file.h"

namespace place {

namespace {

// What each argument letter of a line kind's signature takes, documented in
// README.md. Every range holds all the values the game's own rooms and bosses
// pass, and keeps the game's arithmetic on them within its types: a volley
// of at most the bullet ring's size, times that the drawing and the timers
// can add to, hit points and damage that subtracting cannot overflow.
struct ArgRange {
  char letter;
  bool isFloat;
  double low;
  double high;
  const char* what;
};

const ArgRange argRanges[] = {
    {'f', true, -100000.0, 100000.0, "a number within +-100000"},
    {'a', true, -2000000.0, 2000000.0, "an angle within +-2000000"},
    {'p', true, -360.0, 360.0, "a number within +-360"},
    {'i', false, -20000000, 20000000, "an int within +-20000000"},
    {'k', false, 0, 99999, "a kind from 0 to 99999"},
    {'n', false, 0, 1023, "a count from 0 to 1023"},
    {'t', false, 0, 20000000, "a time from 0 to 20000000"},
    {'h', false, 0, 1000000, "hit points from 0 to 1000000"},
    {'d', false, 0, 100000, "a damage from 0 to 100000"},
    {'v', false, 0, 100, "a divisor from 0 to 100"},
    {'b', false, INT8_MIN, INT8_MAX, "an int from -128 to 127"},
    {'u', false, 0, UINT8_MAX, "an int from 0 to 255"},
};

const ArgRange* RangeOf(char letter) {
  for (const ArgRange& range : argRanges)
    if (range.letter == letter) return &range;
  return nullptr;
}

// A 'b' argument, read within the range of a signed byte; a 'u' argument,
// within that of an unsigned one.
int8_t Byte(const Arg& a) { return static_cast<int8_t>(a.i); }
uint8_t UnsignedByte(const Arg& a) { return static_cast<uint8_t>(a.i); }

void PerformItem(const Arg* a) { SpawnItem(a[0].f, a[1].f, a[2].i, a[3].f); }
void PerformUniqueItem(const Arg* a) { SpawnUniqueItem(a[0].i, a[1].f, a[2].f, a[3].f); }
void PerformEnemy(const Arg* a) {
  SpawnEnemy(a[0].f, a[1].f, a[2].i, a[3].i, a[4].i, a[5].i, a[6].i, UnsignedByte(a[7]), a[8].f, a[9].f, a[10].f,
             a[11].f, a[12].f, a[13].f, a[14].f, a[15].f, a[16].f, a[17].f, UnsignedByte(a[18]), a[19].i,
             UnsignedByte(a[20]), a[21].i);
}
void PerformPattern(const Arg* a) {
  SetLastEnemyShotPattern(a[0].i, a[1].i, a[2].f, a[3].i, a[4].i, a[5].i, a[6].i, a[7].i, a[8].f, a[9].f, a[10].f,
                          a[11].f, a[12].f, a[13].f, a[14].f, a[15].f, a[16].f, a[17].f, a[18].f, a[19].i, a[20].i,
                          a[21].i);
}
void PerformPatternEx(const Arg* a) {
  SetLastEnemyShotPatternEx(a[0].i, a[1].i, a[2].f, a[3].i, a[4].i, a[5].i, a[6].i, a[7].i, a[8].f, a[9].f,
                            a[10].f, a[11].f, a[12].f, a[13].f, a[14].f, a[15].f, a[16].f, a[17].f, a[18].f,
                            a[19].i, a[20].i, a[21].i, a[22].i, a[23].f, a[24].i, a[25].f, a[26].f, a[27].f,
                            a[28].f, a[29].f, a[30].f, a[31].f, a[32].f, a[33].f, a[34].f, a[35].f, a[36].i,
                            a[37].i);
}
void PerformBullet(const Arg* a) {
  SpawnEnemyBulletAtCursor(a[0].f, a[1].f, a[2].f, a[3].f, a[4].f, a[5].f, a[6].f, a[7].f, a[8].i, a[9].i,
                           Byte(a[10]), a[11].i);
}
void PerformBlock(const Arg* a) {
  SpawnBlock(a[0].f, a[1].f, a[2].i, Byte(a[3]), a[4].f, a[5].f, a[6].f, a[7].f, a[8].f, a[9].f, a[10].f, a[11].f,
             a[12].f, a[13].f, Byte(a[14]), a[15].f, Byte(a[16]), a[17].i, a[18].i, Byte(a[19]));
}
void PerformCycle(const Arg* a) { SetLastBlockCycle(a[0].i, a[1].i, a[2].i, a[3].i, a[4].f); }
void PerformObject(const Arg* a) {
  SpawnStageObjectAtCursor(a[0].f, a[1].f, a[2].f, a[3].f, a[4].f, a[5].f, a[6].f, a[7].i, a[8].f, a[9].f, a[10].f,
                           a[11].f, a[12].i, a[13].i, a[14].i);
}
// The emitter values of the record at the cursor, which the next `object`
// line then fills.
void PerformEmitter(const Arg* a) {
  SetStageObjectEmitter(StageObjectAtCursor(), a[0].i, a[1].i, a[2].i, a[3].i, a[4].f, a[5].f, a[6].f,
                        a[7].f, a[8].f, a[9].i);
}
// One shot fired from player slot 1's record, as the shots' own children
// are: a single shot with no acceleration.
void PerformShot(const Arg* a) {
  float angleState = 0.0f;
  float offsetState = 0.0f;
  FireShots(&angleState, &offsetState, players[0], a[0].f, a[1].f, 1, 1, 0.0f, 0.0f, a[3].f, a[4].f, 0.0f, 0.0f,
            0.0f, 0.0f, a[8].i, a[2].i, a[5].i, a[6].i, a[7].i, 0, 0, 0.0f, 0.0f);
}

// Frees what the room's own set-up placed, so a scenario can start from an
// empty room: its enemies, bullets, blocks and stage objects other than the
// doors (the treasure and pickups stay).
void PerformClear(const Arg*) {
  for (EnemyRecord& enemy : enemies) FreeEnemy(enemy);
  lastEnemyIndex = 0;
  for (EnemyBulletRecord& bullet : enemyBullets) bullet.header.state = 0;
  for (BlockRecord& block : blocks) {
    block.header.state = 0;
    block.cycleMode = 0;
  }
  for (StageObjectRecord& object : stageObjects)
    if (!IsDoorKind(object.stageObjectKind)) object.header.state = 0;
}

// One row per line kind: its name, its arguments (letters of argRanges) in
// the spawn call's order, and the call.
struct LineKind {
  const char* name;
  const char* signature;
  void (*perform)(const Arg* args);
};

const LineKind lineKinds[] = {
    {"clear", "", &PerformClear},
    {"item", "ffkf", &PerformItem},
    {"unique", "kfff", &PerformUniqueItem},
    {"block", "ffkbffffffffffbfbktb", &PerformBlock},
    {"cycle", "ktttf", &PerformCycle},
    {"shot", "ffkfadkkt", &PerformShot},
    {"enemy", "ffkkvkhuffffffffffukuk", &PerformEnemy},
    {"pattern", "knfttttt" "pfffaffffff" "ttt", &PerformPattern},
    {"patternex", "knfttttt" "pfffaffffff" "tt" "knft" "pfffaffffff" "tk", &PerformPatternEx},
    {"bullet", "fffafffftdbk", &PerformBullet},
    {"object", "fffaffftfffftkk", &PerformObject},
    {"emitter", "ttttfffffk", &PerformEmitter},
};
constexpr int LINE_KIND_COUNT = static_cast<int>(std::size(lineKinds));

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

// The blank-separated words of a line (without its comment).
std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  size_t at = 0;
  while (at < line.size()) {
    while (at < line.size() && IsBlank(line[at])) ++at;
    const size_t start = at;
    while (at < line.size() && !IsBlank(line[at])) ++at;
    if (at > start) words.push_back(line.substr(start, at - start));
  }
  return words;
}

// A number as written: an optional leading '+' (not before a sign), then
// what from_chars reads. A float too small for a float underflows to 0.
bool ReadNumber(std::string_view word, bool isFloat, double& value) {
  if (word.size() >= 2 && word[0] == '+' && word[1] != '-' && word[1] != '+') word.remove_prefix(1);
  const char* first = word.data();
  const char* last = first + word.size();
  if (!isFloat) {
    int i = 0;
    auto [ptr, ec] = std::from_chars(first, last, i);
    value = i;
    return ec == std::errc() && ptr == last;
  }
  float f = 0.0f;
  auto [ptr, ec] = std::from_chars(first, last, f);
  if (ec == std::errc::result_out_of_range) {
    // Out of a float's range: an underflow is 0, an overflow is refused below.
    double d = 0.0;
    auto [dptr, dec] = std::from_chars(first, last, d);
    if (dptr != last || (dec != std::errc() && dec != std::errc::result_out_of_range)) return false;
    value = dec == std::errc() && std::fabs(d) < 1.0 ? static_cast<float>(d) : HUGE_VAL;
    return true;
  }
  value = f;
  return ec == std::errc() && ptr == last;
}

bool ReadArg(std::string_view word, const ArgRange& range, Arg& arg) {
  double value = 0.0;
  if (!ReadNumber(word, range.isFloat, value) || !std::isfinite(value) || value < range.low || value > range.high)
    return false;
  if (range.isFloat) {
    arg.f = static_cast<float>(value);
  } else {
    arg.i = static_cast<int>(value);
  }
  return true;
}

bool Fail(Error& error, ErrorKind kind, int line, std::string message) {
  error.kind = kind;
  error.line = line;
  error.message = std::move(message);
  return false;
}

std::string Quoted(std::string_view word) { return "'" + std::string(word) + "'"; }

int placedStage = -1;
StageSetupFunction setupBeforePlaces = nullptr;
std::vector<Call> placedCalls;

void SetupAndPlace() {
  if (setupBeforePlaces) setupBeforePlaces();
  if (censusMode == 0 && currentStage == placedStage) PerformCalls(placedCalls);
}

}  // namespace

bool ParsePlaceText(std::string_view text, std::vector<Call>& calls, Error& error) {
  error = Error{};
  headless::TextLines lines(text);
  std::string_view line;
  while (lines.Next(line)) {
    const int number = lines.Number();
    const size_t hash = line.find('#');
    if (hash != std::string_view::npos) line = line.substr(0, hash);
    const std::vector<std::string_view> words = Words(line);
    if (words.empty()) continue;

    int kind = 0;
    while (kind < LINE_KIND_COUNT && words[0] != lineKinds[kind].name) ++kind;
    if (kind == LINE_KIND_COUNT) return Fail(error, ErrorKind::MALFORMED, number, "unknown kind " + Quoted(words[0]));
    const LineKind& row = lineKinds[kind];
    const std::string_view signature = row.signature;
    if (words.size() - 1 != signature.size())
      return Fail(error, ErrorKind::MALFORMED, number,
                  Quoted(words[0]) + " needs " + std::to_string(signature.size()) + " numbers, not " +
                      std::to_string(words.size() - 1));
    Call call;
    call.kind = kind;
    call.line = number;
    call.args.resize(signature.size());
    for (size_t i = 0; i < signature.size(); ++i) {
      const ArgRange* range = RangeOf(signature[i]);
      if (range == nullptr || !ReadArg(words[i + 1], *range, call.args[i]))
        return Fail(error, ErrorKind::MALFORMED, number,
                    "argument " + std::to_string(i + 1) + " of " + Quoted(words[0]) + " is " +
                        Quoted(words[i + 1]) + ", not " + (range ? range->what : "readable"));
    }
    calls.push_back(std::move(call));
  }
  return true;
}

void PerformCalls(const std::vector<Call>& calls) {
  for (const Call& call : calls) {
    if (call.kind < 0 || call.kind >= LINE_KIND_COUNT) continue;
    const LineKind& row = lineKinds[call.kind];
    if (row.perform && call.args.size() == std::string_view(row.signature).size()) row.perform(call.args.data());
  }
}

void PlaceAfterSetup(int stage, std::vector<Call> calls) {
  if (stage < 0 || stage >= STAGE_TABLE_SIZE) return;
  placedStage = stage;
  placedCalls = std::move(calls);
  if (stageSetupTable[stage] != &SetupAndPlace) {
    setupBeforePlaces = stageSetupTable[stage];
    stageSetupTable[stage] = &SetupAndPlace;
  }
}

Error ReadPlaceFile(const std::string& path, std::vector<Call>& calls) {
  std::string text;
  std::string reason;
  if (!headless::ReadTextFile(path, "place file", text, reason)) return {ErrorKind::UNREADABLE, 0, reason};
  Error error;
  if (!ParsePlaceText(text, calls, error)) error.message = headless::LineError(path, error.line, error.message);
  return error;
}

Error PlaceFileAfterSetup(const std::string& path, int stage) {
  std::vector<Call> calls;
  const Error error = ReadPlaceFile(path, calls);
  if (error.kind == ErrorKind::NONE) PlaceAfterSetup(stage, std::move(calls));
  return error;
}

}  // namespace place
