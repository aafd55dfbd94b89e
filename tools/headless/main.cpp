// wivel-headless: runs the whole program on the headless backend, with
// scripted input, and writes what it saw: the final state as JSON, one trace
// line per presented frame, screenshots of chosen frames, and what each frame
// cost in time, heap calls and page faults.
//
// Boss fights: --joined adds members to the party (the boss variant follows),
// --invulnerable keeps every player's HP, --boss-hp N:HP sets enemy slot 1's
// hit points before frame N, --frame-counts FILE writes per frame what the
// boss and the pools did, and --no-pixels runs the drawing without writing a
// pixel (for measuring; not with --shot).
//
// --manifest FILE writes what the game loads and every room's header instead
// of running the program (manifest.h). --place FILE puts objects into the
// started room through the game's spawn calls (place.h). --route FILE plays
// a route, leg by leg, through the pads (route.h, route_pilot.h);
// --route-log FILE writes when each leg began and ended.
//
// Exit status: the program's own (0, or 255 for -1; 1, as the game's, when
// nothing of the data set loads); 1 when a file or folder it is given cannot
// be read (--input, --place, --data) or an output cannot be written (--trace,
// --shot, --sounds, --state, --manifest), or anything else goes wrong, or a
// route's leg is not done (within its budget, or at all), or the run ends
// before a frame --shot asks for; 2 for a malformed option or input file, or
// a slot that --start load cannot load.
#include <cerrno>
#include <ctime>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>
#include <sys/resource.h>
#include <utility>
#include <vector>

#include "app/app.h"
#include "app/game_loop.h"
#include "app/load_report.h"
#include "app/new_game.h"
#include "app/screen_state.h"
#include "app/title.h"
#include "boss/boss_frame.h"
#include "boss/boss_timeline.h"
#include "common/run_values.h"
#include "enemy/enemy_bullets.h"
#include "player/player_damage.h"
#include "world/enemy_record.h"
#include "platform/backend.h"
#include "platform/crt.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/kit.h"
#include "platform/memory.h"
#include "player/character_parameters.h"
#include "save/medals.h"
#include "save/run_state.h"
#include "save/slots.h"
#include "stages/stage_table.h"
#include "world/door_table.h"
#include "world/float_to_int.h"
#include "world/pools.h"
#include "world/resources.h"
#include "world/room.h"

#include "headless/entry.h"
#include "headless/heap_counter.h"
#include "headless/input_script.h"
#include "headless/manifest.h"
#include "headless/place.h"
#include "headless/route.h"
#include "headless/route_pilot.h"
#include "headless/state.h"
#include "headless/text_file.h"

namespace {

using headless::InputLine;
using headless::ParseInputScript;
using headless::ParseUnsigned;
using headless::Split;

constexpr int EXIT_FILE = 1;   // a file could not be read or written
constexpr int EXIT_USAGE = 2;

struct Shot {
  uint64_t frame = 0;
  std::string path;
};

// --boss-hp N:HP: enemy slot 1's hit points, set before frame N.
struct BossHp {
  uint64_t frame = 0;
  int hp = 0;
};

// Members as the options name them: A, or a range A-B, joined by commas.
bool ParseMemberList(const std::string& text, std::vector<int>& members) {
  for (const std::string& part : Split(text, ',')) {
    const size_t dash = part.find('-');
    uint64_t first = 0, last = 0;
    if (dash == std::string::npos) {
      if (!ParseUnsigned(part, first)) return false;
      last = first;
    } else if (!ParseUnsigned(part.substr(0, dash), first) || !ParseUnsigned(part.substr(dash + 1), last)) {
      return false;
    }
    if (first > last || last >= ROSTER_SIZE) return false;
    for (uint64_t m = first; m <= last; ++m) members.push_back(static_cast<int>(m));
  }
  return !members.empty();
}

struct Options {
  std::string data;
  uint64_t frames = 0;   // 0: run until the program ends
  std::string input;
  std::string state;
  std::string trace;
  std::string sounds;
  std::string manifest;
  std::string place;
  std::string route;
  std::string routeLog;
  std::string frameCosts;
  std::vector<Shot> shots;
  bool failInit = false;
  // --start: skip the splash, prologue and title and start a game as the
  // title would.
  std::string start;        // "", "new" or "load"
  int slot = 1;             // 1..10, as the player sees it
  bool slotGiven = false;
  int difficulty = 1;       // the title's preselected difficulty
  bool difficultyGiven = false;
  PlayMode mode = PLAY_MODE_FIRST;
  bool membersGiven = false;
  int members[2] = {0, 1};
  // --stage and --entry: the room the started game begins in and where.
  int stage = -1;
  bool entryGiven = false;
  int entryKind = ENTRY_AT_POSITION;
  float entry[2] = {0.0f, 0.0f};
  int entryDoor = -1;   // door,N: the arrival point N of the stage
  // Boss fights.
  std::vector<int> joined;
  bool invulnerable = false;
  std::vector<BossHp> bossHp;
  std::string frameCounts;
  bool noPixels = false;
};

// --entry in any of its forms (entry.h).
bool ParseEntry(const std::string& v, Options& options) {
  headless::Entry entry;
  if (!headless::ParseEntry(v, entry)) return false;
  options.entryKind = entry.kind;
  options.entry[0] = entry.x;
  options.entry[1] = entry.y;
  options.entryDoor = entry.door;
  return true;
}

const char USAGE[] =
    "usage: wivel-headless [OPTION]...\n"
    "Runs the game without a window: scripted input in, state, trace and pictures out.\n"
    "\n"
    "  --data DIR           the game's folder (default: the current folder)\n"
    "  --frames N           close the window after N presented frames\n"
    "  --input FILE         scripted input: lines 'FRAME [p1=BITS] [p2=BITS] [keys=NAMES]'\n"
    "  --route FILE         a pilot plays a route, one leg a line (exit, door, boss, wait, teleport,\n"
    "                       ending, title load); not with --input\n"
    "  --route-log FILE     one line as each leg of --route begins and ends\n"
    "  --state FILE         the final state as JSON ('-': standard output)\n"
    "  --trace FILE         one line per presented frame (frame, screen state, timer, stage, hashes)\n"
    "  --shot N:FILE.png    save presented frame N (may be repeated)\n"
    "  --sounds FILE        one line per sound operation\n"
    "  --frame-costs FILE   each frame's time, heap calls, memory takes and page faults\n"
    "  --fail-init          the kit's initialisation fails\n"
    "  --start new|load     skip the splash, prologue and title: a new game, or load --slot\n"
    "  --slot S             the save slot, 1 to 10 (default 1)\n"
    "  --difficulty D       a new game's difficulty, 0 to 3 (default 1; not with --start load)\n"
    "  --mode MODE          first, both or second: who plays (default first)\n"
    "  --members A,B        the members in player slots 1 and 2 (0 to 24)\n"
    "  --stage N            the room the started game begins in (a stage that has a room)\n"
    "  --entry WHERE        where the players arrive: X,Y, left,Y, right,Y, top,X, bottom,X or door,N\n"
    "  --place FILE         put objects into the started room through the game's spawn calls\n"
    "  --joined LIST        members who have joined the party, e.g. 3,5-7\n"
    "  --invulnerable       hits take no HP; a fall or a freeze returns the player to its respawn point\n"
    "  --boss-hp N:HP       set enemy slot 1's hit points before frame N (may be repeated)\n"
    "  --frame-counts FILE  one line per frame: stage, boss phase, hit points and place, bullets, pools\n"
    "  --no-pixels          draw without writing pixels, for measuring (not with --shot)\n"
    "  --manifest FILE      write what the game loads and every room's header as JSON; runs nothing\n"
    "  --help               this text\n"
    "\n"
    "--slot, --difficulty, --mode, --members, --stage, --entry, --joined, --invulnerable,\n"
    "--boss-hp, --frame-counts and --no-pixels need --start.\n"
    "Exit status: the program's own (0, or 255 for -1; 1 when the folder holds no game\n"
    "data); 1 when a file cannot be read or written, a leg of --route is not done, or\n"
    "the run ends before a --shot frame; 2 for a malformed option, input, place or\n"
    "route file, or a slot that --start load cannot load. README.md gives the formats,\n"
    "the --place lines and the route's legs.\n";

[[noreturn]] void Fail(int code, const std::string& message) {
  std::fprintf(stderr, "wivel-headless: %s\n", message.c_str());
  std::exit(code);
}

std::vector<headless::Leg> ReadRouteFile(const std::string& path) {
  std::string text;
  std::string error;
  if (!headless::ReadTextFile(path, "route file", text, error)) Fail(EXIT_FILE, error);
  std::vector<headless::Leg> legs;
  if (!headless::ParseRoute(text, path, legs, error) || !headless::CheckRouteAgainstWorld(legs, path, error))
    Fail(EXIT_USAGE, error);
  return legs;
}

std::vector<InputLine> ReadInputFile(const std::string& path) {
  std::string text;
  std::string error;
  if (!headless::ReadTextFile(path, "input file", text, error)) Fail(EXIT_FILE, error);
  std::vector<InputLine> lines;   // an empty file is an empty script
  if (!ParseInputScript(text, path, lines, error)) Fail(EXIT_USAGE, error);
  return lines;
}

Options ParseOptions(int argc, char** argv) {
  Options options;
  auto value = [&](int& i) -> std::string {
    if (i + 1 >= argc) Fail(EXIT_USAGE, std::string(argv[i]) + " needs a value");
    return argv[++i];
  };
  for (int i = 1; i < argc; ++i) {
    const std::string option = argv[i];
    if (option == "--help" || option == "-h") {
      std::fputs(USAGE, stdout);
      std::exit(0);
    } else if (option == "--data") {
      options.data = value(i);
    } else if (option == "--frames") {
      const std::string v = value(i);
      if (!ParseUnsigned(v, options.frames) || options.frames == 0)
        Fail(EXIT_USAGE, "--frames needs a positive number, not '" + v + "'");
    } else if (option == "--input") {
      options.input = value(i);
    } else if (option == "--state") {
      options.state = value(i);
    } else if (option == "--trace") {
      options.trace = value(i);
    } else if (option == "--shot") {
      const std::string v = value(i);
      const size_t colon = v.find(':');
      Shot shot;
      if (colon == std::string::npos || !ParseUnsigned(v.substr(0, colon), shot.frame) || colon + 1 >= v.size())
        Fail(EXIT_USAGE, "--shot needs N:FILE.png, not '" + v + "'");
      if (shot.frame == 0)
        Fail(EXIT_USAGE, "--shot " + v + ": frames count from 1, the first presented frame");
      shot.path = v.substr(colon + 1);
      options.shots.push_back(shot);
    } else if (option == "--fail-init") {
      options.failInit = true;
    } else if (option == "--start") {
      options.start = value(i);
      if (options.start != "new" && options.start != "load")
        Fail(EXIT_USAGE, "--start needs new or load, not '" + options.start + "'");
    } else if (option == "--slot") {
      const std::string v = value(i);
      uint64_t slot = 0;
      if (!ParseUnsigned(v, slot) || slot < 1 || slot > SAVE_SLOT_COUNT)
        Fail(EXIT_USAGE, "--slot needs 1 to 10, not '" + v + "'");
      options.slot = static_cast<int>(slot);
      options.slotGiven = true;
    } else if (option == "--difficulty") {
      const std::string v = value(i);
      uint64_t d = 0;
      if (!ParseUnsigned(v, d) || d > 3) Fail(EXIT_USAGE, "--difficulty needs 0 to 3, not '" + v + "'");
      options.difficulty = static_cast<int>(d);
      options.difficultyGiven = true;
    } else if (option == "--mode") {
      const std::string v = value(i);
      if (v == "first") {
        options.mode = PLAY_MODE_FIRST;
      } else if (v == "both") {
        options.mode = PLAY_MODE_BOTH;
      } else if (v == "second") {
        options.mode = PLAY_MODE_SECOND;
      } else {
        Fail(EXIT_USAGE, "--mode needs first, both or second, not '" + v + "'");
      }
    } else if (option == "--members") {
      const std::string v = value(i);
      const std::vector<std::string> parts = Split(v, ',');
      uint64_t a = 0, b = 0;
      if (parts.size() != 2 || !ParseUnsigned(parts[0], a) || !ParseUnsigned(parts[1], b) ||
          a >= ROSTER_SIZE || b >= ROSTER_SIZE)
        Fail(EXIT_USAGE, "--members needs A,B with members 0 to 24, not '" + v + "'");
      options.membersGiven = true;
      options.members[0] = static_cast<int>(a);
      options.members[1] = static_cast<int>(b);
    } else if (option == "--stage") {
      const std::string v = value(i);
      uint64_t stage = 0;
      if (!ParseUnsigned(v, stage) || stage >= BEGIN_STAGE_LIMIT ||
          stageSetupTable[stage] == &SetupEmptyStage)
        Fail(EXIT_USAGE, "--stage needs a stage that has a room, not '" + v + "'");
      options.stage = static_cast<int>(stage);
    } else if (option == "--entry") {
      const std::string v = value(i);
      if (!ParseEntry(v, options))
        Fail(EXIT_USAGE, "--entry needs X,Y in stage pixels, left,Y, right,Y, top,X, bottom,X or door,N, not '" +
                             v + "'");
      options.entryGiven = true;
    } else if (option == "--sounds") {
      options.sounds = value(i);
    } else if (option == "--manifest") {
      options.manifest = value(i);
    } else if (option == "--place") {
      options.place = value(i);
    } else if (option == "--route") {
      options.route = value(i);
    } else if (option == "--route-log") {
      options.routeLog = value(i);
    } else if (option == "--frame-costs") {
      options.frameCosts = value(i);
    } else if (option == "--joined") {
      const std::string v = value(i);
      if (!ParseMemberList(v, options.joined))
        Fail(EXIT_USAGE, "--joined needs members 0 to 24 as A,B,C-D, not '" + v + "'");
    } else if (option == "--invulnerable") {
      options.invulnerable = true;
    } else if (option == "--boss-hp") {
      const std::string v = value(i);
      const size_t colon = v.find(':');
      BossHp set;
      uint64_t hp = 0;
      if (colon == std::string::npos || !ParseUnsigned(v.substr(0, colon), set.frame) || set.frame < 2 ||
          !ParseUnsigned(v.substr(colon + 1), hp) || hp > 2147483647u)
        Fail(EXIT_USAGE, "--boss-hp needs N:HP with a frame N from 2 and HP from 0, not '" + v + "'");
      set.hp = static_cast<int>(hp);
      options.bossHp.push_back(set);
    } else if (option == "--frame-counts") {
      options.frameCounts = value(i);
    } else if (option == "--no-pixels") {
      options.noPixels = true;
    } else {
      Fail(EXIT_USAGE, "unknown option '" + option + "'");
    }
  }
  const bool startOnly = options.slotGiven || options.difficultyGiven ||
                        options.mode != PLAY_MODE_FIRST || options.membersGiven || options.stage >= 0 ||
                        options.entryGiven || !options.joined.empty() || options.invulnerable ||
                        !options.bossHp.empty() || !options.frameCounts.empty() || options.noPixels;
  if (!options.manifest.empty() && argc != 3) Fail(EXIT_USAGE, "--manifest takes no other option");
  // Whether the options go together at all comes before what they name: an
  // --entry without --start needs --start, whatever its door.
  if (options.start.empty() && startOnly)
    Fail(EXIT_USAGE,
         "--slot, --difficulty, --mode, --members, --stage, --entry, --joined, --invulnerable, --boss-hp, "
         "--frame-counts and --no-pixels need --start");
  if (options.entryDoor >= 0) {
    // The arrival point is read from the door table now, so that a door the
    // stage does not have is refused before the game starts.
    const int stage = options.stage >= 0 ? options.stage : NEW_GAME_STAGE;
    BuildDoorTable();
    if (!FindDoorArrival(stage, options.entryDoor, options.entry[0], options.entry[1]))
      Fail(EXIT_USAGE, "--entry door," + std::to_string(options.entryDoor) + ": stage " + std::to_string(stage) +
                           " has no such arrival point");
  }
  if (!options.route.empty() && !options.input.empty()) Fail(EXIT_USAGE, "--route and --input both drive the pads");
  if (!options.routeLog.empty() && options.route.empty()) Fail(EXIT_USAGE, "--route-log needs --route");
  if (options.noPixels && !options.shots.empty()) Fail(EXIT_USAGE, "--no-pixels draws no frame to --shot");
  for (const Shot& shot : options.shots) {
    if (options.frames != 0 && shot.frame > options.frames)
      Fail(EXIT_USAGE, "--shot " + std::to_string(shot.frame) + ": the run ends after --frames " +
                           std::to_string(options.frames));
  }
  if (options.start == "load" && options.difficultyGiven)
    Fail(EXIT_USAGE, "--difficulty does not go with --start load: the slot holds the difficulty");
  return options;
}

constexpr int ENTRY_SLOT_REFUSED = -2;

// --place with --start load and no --stage: the calls wait until the slot
// has said which room the game continues in.
std::vector<place::Call> callsForLoadedRoom;
bool placeInLoadedRoom = false;

// The program as WinMain runs it, with the splash, the prologue and the title
// replaced by what the title does when a game starts: the start-up pass,
// loading everything, then a new game or a loaded slot, and the usual
// alternation of the game and the title from there.
int RunStartedProgram(const Options& options) {
  if (!StartUpKit()) return -1;
  LinkObjectPools();
  LinkBossFrame();
  LoadAllResources();
  // A folder without the data set ends here, as the game's own start does.
  if (EndStartWithoutGameData()) return 1;
  InitMedalGrades();

  newGameTwoPlayers = options.mode == PLAY_MODE_BOTH ? 1 : 0;
  saveSlot = options.slot - 1;
  if (options.start == "new") {
    StartNewGameFromTitle(options.difficulty);
    if (options.mode == PLAY_MODE_SECOND) playMode = PLAY_MODE_SECOND;
  } else {
    LoadSlotSummaries(StageHasRoom);
    StartNewGame();
    if (options.mode == PLAY_MODE_SECOND) playMode = PLAY_MODE_SECOND;
    if (!IsSlotUsed(saveSlot) || !LoadSlot()) {
      DxLib_End();
      return ENTRY_SLOT_REFUSED;
    }
    if (placeInLoadedRoom) place::PlaceAfterSetup(currentStage, std::move(callsForLoadedRoom));
  }
  if (options.membersGiven) {
    for (int slot = 0; slot < 2; ++slot) {
      activeMembers[slot] = options.members[slot];
      roster[options.members[slot]].joined = 1;
      roster[options.members[slot]].down = 0;
    }
    ApplyMembersToPlayers();
  }
  for (int m : options.joined) roster[m].joined = 1;
  invulnerablePlayers = options.invulnerable ? 1 : 0;
  // The game loop sets the room up through the stage table, as a room change
  // does; without --entry the players arrive at the start's arrival point.
  if (options.stage >= 0) currentStage = options.stage;
  if (options.entryGiven) {
    entryX = options.entry[0];
    entryY = options.entry[1];
    entryKind = options.entryKind;
    entryFlag = entryKind == ENTRY_AT_TOP || entryKind == ENTRY_AT_BOTTOM ? headless::ENTRY_STAIR_MODE : 0;
  }

  appFlow = FLOW_PLAY;
  RunGameLoop();
  while (appFlow == FLOW_PLAY) {
    RunTitleMenu();
    if (appFlow != FLOW_PLAY) break;
    RunGameLoop();
  }
  if (appFlow == FLOW_RESTART) {
    // The rest of the run is the program's own restart pass.
    platform::ReleaseAllPicturesAndSounds();
    return WinMain();
  }
  DxLib_End();
  return 0;
}

// What one presented frame cost: the clock when it was presented and the
// process's heap calls, heap bytes and page faults up to then.
struct FrameCost {
  uint64_t frame = 0;
  uint64_t timeNs = 0;
  uint64_t cpuNs = 0;
  HeapCount heap;
  uint64_t memoryTakes = 0;
  uint64_t pageFaults = 0;
  int screenState = 0;
  int screenTimer = 0;
  int currentStage = 0;
};

uint64_t ClockNs(clockid_t clock) {
  timespec t{};
  clock_gettime(clock, &t);
  return static_cast<uint64_t>(t.tv_sec) * 1000000000u + static_cast<uint64_t>(t.tv_nsec);
}

uint64_t PageFaults() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<uint64_t>(usage.ru_minflt) + static_cast<uint64_t>(usage.ru_majflt);
}

// One line per frame: when it was presented (the monotonic clock), then the
// processor time, heap calls, heap bytes, takes of the platform's big memory
// (pixels and reserved buffers, outside the heap) and page faults that were
// the frame's own (the first frame's: everything since the process started).
bool WriteFrameCosts(const std::string& path, const std::vector<FrameCost>& costs) {
  FILE* out = std::fopen(path.c_str(), "w");
  if (!out) return false;
  std::fprintf(out, "# frame time_ns cpu_ns heap_calls heap_bytes memory_takes page_faults screenState screenTimer currentStage\n");
  FrameCost previous;
  for (const FrameCost& c : costs) {
    std::fprintf(out, "%" PRIu64 " %" PRIu64 " %" PRIu64 " %" PRIu64 " %" PRIu64 " %" PRIu64 " %" PRIu64 " %d %d %d\n",
                 c.frame, c.timeNs, c.cpuNs - previous.cpuNs, c.heap.calls - previous.heap.calls,
                 c.heap.bytes - previous.heap.bytes, c.memoryTakes - previous.memoryTakes,
                 c.pageFaults - previous.pageFaults, c.screenState, c.screenTimer, c.currentStage);
    previous = c;
  }
  return std::fclose(out) == 0;
}

// What one presented frame did in a boss fight: enemy slot 1 (the boss),
// the gauge, the bullets fired and flying, each pool's active records and
// the random numbers drawn.
struct FrameCount {
  uint64_t frame = 0;
  int currentStage = 0;
  int age = 0;
  int patternPhase = 0;
  int hp = 0;
  int bossGaugeHp = 0;
  int lastThird = 0;
  int bulletsFired = 0;
  int liveBullets = 0;
  int pools[7] = {};
  int64_t randDraws = 0;
  int bossX = 0;        // enemy slot 1's centre, truncated
  int bossY = 0;
  int youngEnds = 0;    // enemies besides slot 1 that ended in their first frame
};

// The enemy records as the frame before left them, to tell which ended in
// their first frame: a slot free now that holds an enemy of age 1 or less
// which it did not hold free before (spawned and ended within the frame, or
// active before and ended at once).
struct EnemyTrace {
  int8_t state = 0;
  int age = 0;
  int kind = 0;
  float x = 0.0f;
  float y = 0.0f;
};
EnemyTrace enemiesBefore[ENEMY_COUNT];

int CountYoungEnds() {
  int ended = 0;
  for (int slot = 0; slot < ENEMY_COUNT; ++slot) {
    const EnemyRecord& e = enemies[slot];
    EnemyTrace& before = enemiesBefore[slot];
    const EnemyTrace now{e.header.state, e.age, e.enemyKind, e.header.x, e.header.y};
    const bool changed = before.state != now.state || before.age != now.age || before.kind != now.kind ||
                         before.x != now.x || before.y != now.y;
    if (slot != 1 && now.state == 0 && changed && now.age <= 1) ++ended;
    before = now;
  }
  return ended;
}

// The draws that took the generator from one state to the other (-1 when
// more than a million, or never).
int64_t RandDrawsBetween(uint32_t from, uint32_t to) {
  uint32_t state = from;
  for (int64_t n = 0; n <= 1000000; ++n) {
    if (state == to) return n;
    state = state * 214013u + 2531011u;
  }
  return -1;
}

bool WriteFrameCounts(const std::string& path, const std::vector<FrameCount>& counts) {
  FILE* out = std::fopen(path.c_str(), "w");
  if (!out) return false;
  std::fprintf(out, "# frame currentStage age patternPhase hp bossGaugeHp lastThird bulletsFired liveBullets");
  for (const headless::PoolView& pool : headless::Pools()) std::fprintf(out, " %s", pool.name);
  std::fprintf(out, " randDraws bossX bossY youngEnds\n");
  for (const FrameCount& c : counts) {
    std::fprintf(out, "%" PRIu64 " %d %d %d %d %d %d %d %d", c.frame, c.currentStage, c.age, c.patternPhase, c.hp,
                 c.bossGaugeHp, c.lastThird, c.bulletsFired, c.liveBullets);
    for (int n : c.pools) std::fprintf(out, " %d", n);
    std::fprintf(out, " %" PRId64 " %d %d %d\n", c.randDraws, c.bossX, c.bossY, c.youngEnds);
  }
  return std::fclose(out) == 0;
}

void ApplyInput(const InputLine& line) {
  platform::HeadlessBackend& backend = platform::Headless();
  backend.ClearInput();
  backend.SetPadBits(0, line.p1);
  backend.SetPadBits(1, line.p2);
  for (int key : line.keys) backend.SetKey(key, true);
}


// An output file written as the run goes; a write that fails (a full disk, a
// device that takes nothing) is reported when it closes.
struct OutputFile {
  std::string path;
  FILE* file = nullptr;

  void Open(const std::string& outputPath, const char* what) {
    path = outputPath;
    file = std::fopen(path.c_str(), "w");
    if (!file) Fail(EXIT_FILE, std::string("cannot write ") + what + " " + path + ": " + std::strerror(errno));
  }
  // False (with one line on stderr) when anything written was lost.
  bool Close(const char* what) {
    if (!file) return true;
    const bool written = std::ferror(file) == 0;
    const bool closed = std::fclose(file) == 0;
    file = nullptr;
    if (written && closed) return true;
    std::fprintf(stderr, "wivel-headless: cannot write %s %s: %s\n", what, path.c_str(),
                 std::strerror(errno != 0 ? errno : EIO));
    return false;
  }
};

int Run(int argc, char** argv) {
  const Options options = ParseOptions(argc, argv);
  if (!options.manifest.empty()) {
    if (!WriteManifest(options.manifest)) Fail(EXIT_FILE, "cannot write manifest " + options.manifest);
    return 0;
  }

  std::vector<InputLine> input;
  if (!options.input.empty()) input = ReadInputFile(options.input);
  std::vector<headless::Leg> legs;
  if (!options.route.empty()) legs = ReadRouteFile(options.route);
  if (!options.place.empty()) {
    // The started room: the stage of --stage, else the loaded slot's room,
    // else where a new game begins.
    std::vector<place::Call> calls;
    const place::Error error = place::ReadPlaceFile(options.place, calls);
    if (error.kind != place::ErrorKind::NONE) {
      Fail(error.kind == place::ErrorKind::UNREADABLE ? EXIT_FILE : EXIT_USAGE, error.message);
    }
    if (options.start == "load" && options.stage < 0) {
      placeInLoadedRoom = true;
      callsForLoadedRoom = std::move(calls);
    } else {
      place::PlaceAfterSetup(options.stage >= 0 ? options.stage : NEW_GAME_STAGE, std::move(calls));
    }
  }

  if (!options.data.empty()) {
    std::error_code ec;
    if (!std::filesystem::is_directory(options.data, ec))
      Fail(EXIT_FILE, "--data: no such folder " + options.data);
    const std::string root = std::filesystem::absolute(options.data, ec).string();
    platform::SetGameRoot(root.c_str());
  }
  // Output paths are the caller's, relative to where it ran us.
  auto absolute = [](const std::string& path) {
    std::error_code ec;
    return path.empty() || path == "-" ? path : std::filesystem::absolute(path, ec).string();
  };
  const std::string statePath = absolute(options.state);

  static OutputFile trace;
  if (!options.trace.empty()) {
    headless::PrepareStateHash();
    trace.Open(options.trace, "trace file");
  }
  std::vector<Shot> shots = options.shots;
  for (Shot& shot : shots) shot.path = absolute(shot.path);

  // --sounds: one line per sound operation, with the frame it happens in
  // (1 until the first frame is presented).
  static OutputFile soundLog;
  static uint64_t soundFrame = 1;
  if (!options.sounds.empty()) {
    soundLog.Open(options.sounds, "sound log");
    platform::SetSoundObserver([](const char* operation, const char* fileName) {
      std::fprintf(soundLog.file, "%" PRIu64 " %s %s\n", soundFrame, operation, fileName);
    });
  }
  bool outputLost = false;

  static OutputFile routeLog;
  if (!options.routeLog.empty()) {
    routeLog.Open(options.routeLog, "route log");
    std::fprintf(routeLog.file, "# line event frame stage leg\n");
  }
  std::unique_ptr<headless::RoutePilot> pilot;
  if (!options.route.empty()) pilot = std::make_unique<headless::RoutePilot>(legs, options.route, routeLog.file);

  // --frame-costs: kept in memory reserved here, so that recording a frame
  // allocates nothing, and written when the run is over.
  std::vector<FrameCost> frameCosts;
  if (!options.frameCosts.empty()) {
    StartHeapCounter();
    frameCosts.reserve(options.frames != 0 ? options.frames : 100000);
  }

  // --frame-counts: kept like the costs, in memory reserved here.
  std::vector<FrameCount> frameCounts;
  uint32_t lastRandState = platform::GetRandState();
  int lastRingIndex = enemyBulletRingIndex;
  if (!options.frameCounts.empty()) frameCounts.reserve(options.frames != 0 ? options.frames : 100000);
  platform::SetPixelsOff(options.noPixels);

  size_t nextInput = 0;
  while (nextInput < input.size() && input[nextInput].frame <= 1) ApplyInput(input[nextInput++]);

  uint64_t presented = 0;
  platform::HeadlessConfig config;
  config.failInit = options.failInit;
  // The frame's pixels are read for the trace's hash and for screenshots only.
  config.readsFrame = [&](uint64_t frame) {
    if (trace.file) return true;
    for (const Shot& shot : shots)
      if (shot.frame == frame) return true;
    return false;
  };
  config.onFrame = [&](uint64_t frame, const uint32_t* pixels) {
    presented = frame;
    soundFrame = frame + 1;
    if (trace.file) {
      std::fprintf(trace.file, "%" PRIu64 " %d %d %d %016" PRIx64 " %016" PRIx64 "\n", frame,
                   static_cast<int>(screenState), screenTimer, currentStage,
                   platform::HashFrame(platform::FrontBuffer()), headless::HashGameState());
    }
    for (const Shot& shot : shots) {
      if (shot.frame != frame) continue;
      if (!platform::WritePng(shot.path.c_str(), pixels)) {
        std::fprintf(stderr, "wivel-headless: cannot write %s\n", shot.path.c_str());
        outputLost = true;
      }
    }
    // The line of the next frame takes effect before that frame reads input.
    while (nextInput < input.size() && input[nextInput].frame <= frame + 1) ApplyInput(input[nextInput++]);
    if (pilot) {
      ApplyInput(pilot->Step(frame));
      if (pilot->Finished() || pilot->Failed()) platform::Headless().RequestClose();
    }
    if (options.frames != 0 && frame >= options.frames) platform::Headless().RequestClose();
    if (!options.frameCounts.empty() && frameCounts.size() < frameCounts.capacity()) {
      FrameCount count;
      count.frame = frame;
      count.currentStage = currentStage;
      count.age = enemies[1].age;
      count.patternPhase = enemies[1].patternPhase;
      count.hp = enemies[1].hp;
      count.bossGaugeHp = bossGaugeHp;
      count.lastThird = IsBossLastThird(bossGaugeHp, bossGaugeMaxHp) ? 1 : 0;
      count.bulletsFired = (enemyBulletRingIndex - lastRingIndex + ENEMY_BULLET_COUNT - 1) % (ENEMY_BULLET_COUNT - 1);
      lastRingIndex = enemyBulletRingIndex;
      for (const EnemyBulletRecord& bullet : enemyBullets) count.liveBullets += bullet.header.state != 0 ? 1 : 0;
      int k = 0;
      for (const headless::PoolView& pool : headless::Pools()) {
        if (k < 7) count.pools[k++] = headless::ActiveCount(pool);
      }
      const uint32_t randState = platform::GetRandState();
      count.randDraws = RandDrawsBetween(lastRandState, randState);
      lastRandState = randState;
      count.bossX = TruncToInt(enemies[1].header.x);
      count.bossY = TruncToInt(enemies[1].header.y);
      count.youngEnds = CountYoungEnds();
      frameCounts.push_back(count);
    }
    // Set after the frame's counts, so they show the hit points it ended with.
    for (const BossHp& set : options.bossHp)
      if (set.frame == frame + 1) enemies[1].hp = set.hp;
    if (!options.frameCosts.empty() && frameCosts.size() < frameCosts.capacity()) {
      FrameCost cost;
      cost.timeNs = ClockNs(CLOCK_MONOTONIC);
      cost.cpuNs = ClockNs(CLOCK_PROCESS_CPUTIME_ID);
      cost.heap = ReadHeapCount();
      cost.memoryTakes = platform::MemoryTakes();
      cost.pageFaults = PageFaults();
      cost.frame = frame;
      cost.screenState = static_cast<int>(screenState);
      cost.screenTimer = screenTimer;
      cost.currentStage = currentStage;
      frameCosts.push_back(cost);
    }
  };

  const int result = platform::RunHeadless(config, [&options] {
    return options.start.empty() ? WinMain() : RunStartedProgram(options);
  });
  platform::SetSoundObserver(nullptr);
  bool routeFailed = false;
  if (pilot) {
    pilot->EndRun(presented);
    if (pilot->Failed()) {
      std::fprintf(stderr, "wivel-headless: %s\n", pilot->Failure().c_str());
      routeFailed = true;
    }
  }
  outputLost = !routeLog.Close("route log") || outputLost;
  outputLost = !trace.Close("trace file") || outputLost;
  outputLost = !soundLog.Close("sound log") || outputLost;
  if (result == ENTRY_SLOT_REFUSED) {
    Fail(EXIT_USAGE, "--start load: slot " + std::to_string(options.slot) + " is empty or cannot be loaded");
  }
  // A frame asked for that the run never presented (it ended before) is a
  // picture lost, not a picture taken.
  for (const Shot& shot : shots) {
    if (shot.frame <= presented) continue;
    std::fprintf(stderr, "wivel-headless: --shot %" PRIu64 ": the run ended after frame %" PRIu64 "\n", shot.frame,
                 presented);
    outputLost = true;
    break;
  }
  if (!options.frameCosts.empty() && !WriteFrameCosts(absolute(options.frameCosts), frameCosts)) {
    std::fprintf(stderr, "wivel-headless: cannot write frame costs %s\n", options.frameCosts.c_str());
    outputLost = true;
  }
  if (!options.frameCounts.empty() && !WriteFrameCounts(absolute(options.frameCounts), frameCounts)) {
    std::fprintf(stderr, "wivel-headless: cannot write frame counts %s\n", options.frameCounts.c_str());
    outputLost = true;
  }
  if (!statePath.empty()) {
    const std::string json = headless::StateText(headless::StateJson(presented));
    if (statePath == "-") {
      std::fputs(json.c_str(), stdout);
    } else {
      OutputFile state;
      state.path = statePath;
      state.file = std::fopen(statePath.c_str(), "w");
      if (state.file) std::fputs(json.c_str(), state.file);
      if (!state.file) std::fprintf(stderr, "wivel-headless: cannot write state file %s: %s\n", statePath.c_str(),
                                    std::strerror(errno));
      if (!state.file || !state.Close("state file")) outputLost = true;
    }
  }
  return outputLost || routeFailed ? EXIT_FILE : result & 0xFF;
}

}  // namespace

int main(int argc, char** argv) {
  // Whatever goes wrong ends in one line and a failure, never an abort.
  try {
    return Run(argc, argv);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "wivel-headless: %s\n", e.what());
  } catch (...) {
    std::fprintf(stderr, "wivel-headless: unexpected failure\n");
  }
  return EXIT_FILE;
}
