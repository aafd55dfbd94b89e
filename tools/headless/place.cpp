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

// Farther than any room reaches, near enough that the game's arithmetic on it
// stays ordinary.
constexpr float FLOAT_LIMIT = 100000.0f;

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

// One row per line kind: its name, its arguments ('i' int, 'b' int of a
// signed byte, 'u' int of an unsigned byte, 'f' float) in the spawn call's
// order, and the call.
struct LineKind {
  const char* name;
  const char* signature;
  void (*perform)(const Arg* args);
};

const LineKind lineKinds[] = {
    {"clear", "", &PerformClear},
    {"item", "ffif", &PerformItem},
    {"unique", "ifff", &PerformUniqueItem},
    {"block", "ffibffffffffffbfbiib", &PerformBlock},
    {"cycle", "iiiif", &PerformCycle},
    {"shot", "ffiffiiii", &PerformShot},
    {"enemy", "ffiiiiiuffffffffffuiui", &PerformEnemy},
    {"pattern", "iifiiiiifffffffffffiii", &PerformPattern},
    {"patternex", "iifiiiiifffffffffffiiiififffffffffffii", &PerformPatternEx},
    {"bullet", "ffffffffiibi", &PerformBullet},
    {"object", "fffffffiffffiii", &PerformObject},
    {"emitter", "iiiifffffi", &PerformEmitter},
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

bool ReadArg(std::string_view word, char type, Arg& arg) {
  const char* first = word.data();
  const char* last = first + word.size();
  if (type == 'i' || type == 'b' || type == 'u') {
    auto [ptr, ec] = std::from_chars(first, last, arg.i);
    const bool inRange = type == 'i' || (type == 'b' && arg.i >= INT8_MIN && arg.i <= INT8_MAX) ||
                         (type == 'u' && arg.i >= 0 && arg.i <= UINT8_MAX);
    return ec == std::errc() && ptr == last && inRange;
  }
  auto [ptr, ec] = std::from_chars(first, last, arg.f);
  return ec == std::errc() && ptr == last && std::isfinite(arg.f) && std::fabs(arg.f) <= FLOAT_LIMIT;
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
  int number = 0;
  while (!text.empty()) {
    ++number;
    const size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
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
      if (!ReadArg(words[i + 1], signature[i], call.args[i]))
        return Fail(error, ErrorKind::MALFORMED, number,
                    "argument " + std::to_string(i + 1) + " of " + Quoted(words[0]) + " is " +
                        Quoted(words[i + 1]) +
                        (signature[i] == 'i'   ? ", not an int"
                         : signature[i] == 'b' ? ", not an int from -128 to 127"
                         : signature[i] == 'u' ? ", not an int from 0 to 255"
                                               : ", not a number within +-100000"));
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

Error PlaceFileAfterSetup(const std::string& path, int stage) {
  std::string text;
  std::string reason;
  if (!headless::ReadTextFile(path, "place file", text, reason)) return {ErrorKind::UNREADABLE, 0, reason};
  std::vector<Call> calls;
  Error error;
  if (!ParsePlaceText(text, calls, error)) {
    error.message = path + ":" + std::to_string(error.line) + ": " + error.message;
    return error;
  }
  PlaceAfterSetup(stage, std::move(calls));
  return error;
}

}  // namespace place
