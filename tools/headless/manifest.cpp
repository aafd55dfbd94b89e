// The manifest is gathered in one pass of the game's own code under a load
// stand-in: the start-up load, the splash logo, every piece of music, the
// ending's pictures, then every room's handler (in the census mode, which begins no room) and the
// room loading. The stand-in records each request and hands out handles of
// its own, so that the game's handle globals afterwards tell which file each
// one holds. Then every room's handler runs again, in the census mode, once
// for each difficulty and way into the room, to see what it places. The
// sections are then written from what was recorded; a new section is one
// function and one line in `sections`.
#include "manifest.h"

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "app/app.h"
#include "common/room_grid.h"
#include "app/ending.h"
#include "app/game_loop.h"
#include "enemy/enemies.h"
#include "enemy/enemy_kinds.h"
#include "platform/backend.h"
#include "player/character_parameters.h"
#include "player/player.h"
#include "save/run_state.h"
#include "stages/room_setup.h"
#include "stages/stage_table.h"
#include "world/blocks.h"
#include "world/door_table.h"
#include "world/enemy_record.h"
#include "world/music.h"
#include "world/player_record.h"
#include "world/pools.h"
#include "world/resources.h"
#include "world/room.h"
#include "world/room_map.h"
#include "world/stage_files.h"
#include "world/stage_object_record.h"

namespace {

using Json = nlohmann::ordered_json;
using platform::LoadKind;
using platform::LoadRequest;

// ---- the stand-in -------------------------------------------------------------

// Stand-in handles: tag 7, which no kit table uses, then the number of the
// request and the cell.
constexpr int STAND_IN_TAG = 7;
constexpr int CELL_BITS = 12;
constexpr int MAX_CELLS = 1 << CELL_BITS;
constexpr size_t MAX_LOADS = size_t{1} << (28 - CELL_BITS);

struct Load {
  LoadKind kind;
  std::string file;
  int cells, perRow, rows, cellW, cellH;
  const int* handles;    // a sheet's handle array
  const char* loader;    // the game function that asked
};

std::vector<Load> loads;
const char* currentLoader = "";

int StandInHandle(size_t load, int cell) {
  return STAND_IN_TAG << 28 | static_cast<int>(load) << CELL_BITS | cell;
}

// The recorded load a handle stands for, or -1 (a real or empty handle).
int LoadOfHandle(int handle) {
  if (handle <= 0 || (handle >> 28) != STAND_IN_TAG) return -1;
  const size_t load = static_cast<size_t>(handle & 0x0FFFFFFF) >> CELL_BITS;
  return load < loads.size() ? static_cast<int>(load) : -1;
}

int StandIn(const LoadRequest& r) {
  const size_t index = loads.size();
  if (index >= MAX_LOADS) return -1;
  loads.push_back({r.kind, r.fileName ? r.fileName : "", r.cells, r.perRow, r.rows, r.cellW, r.cellH,
                   r.handles, currentLoader});
  if (r.kind != LoadKind::SHEET) return StandInHandle(index, 0);
  // A cut the kit would refuse is still recorded as asked, but fills nothing.
  if (!r.handles || r.cells < 1 || r.cells > MAX_CELLS) return -1;
  for (int cell = 0; cell < r.cells; ++cell) r.handles[cell] = StandInHandle(index, cell);
  return 0;
}

// ---- handle globals by name ------------------------------------------------------

struct NamedHandles {
  const char* name;
  const int* handles;
  int count;
};

template <int N>
NamedHandles Named(const char* name, const int (&handles)[N]) {
  return {name, handles, N};
}
NamedHandles Named(const char* name, const int& handle) { return {name, &handle, 1}; }

// The pictures loaded one by one, so the generator can tell a portrait (and
// whose) from the other pictures.
const NamedHandles pictureHandles[] = {
    Named("memberPortraits", memberPortraits), Named("nakamaniPicture", nakamaniPicture),
    Named("oshimaiPicture", oshimaiPicture),   Named("prologuePicture", prologuePicture),
    Named("splashLogo", splashLogo),
};

// Every handle global the game draws with the transparency flag 0: the key
// colour shows in its pictures, so the placeholder set draws them with an
// opaque background. The manifest test reads the game's draw calls and fails
// on one with transparency 0 whose handles are not listed here (and on an
// entry here that no such call draws). The two work pictures are made, not
// loaded, and have no files.
const NamedHandles drawnOpaqueHandles[] = {
    Named("sheetCharawindow", sheetCharawindow),
    Named("sheetPlayerwin", sheetPlayerwin),
    Named("sheetTitlehaik", sheetTitlehaik),
    Named("sheetTitlehaikkumo", sheetTitlehaikkumo),
    Named("sheetWhitelight", sheetWhitelight),
    Named("sheetIcelong", sheetIcelong),
    Named("prologueCaptions", prologueCaptions),
    Named("prologuePicture", prologuePicture),
    Named("splashLogo", splashLogo),
    Named("farBackground", farBackground),
    Named("transitionScreen", transitionScreen),
    Named("darknessScreen", darknessScreen),
    Named("sheetStaff", sheetStaff),
    Named("sheetThank", sheetThank),
    Named("endingPictures", endingPictures),
    Named("endingFinalPicture", endingFinalPicture),
};

// Per drawnOpaqueHandles entry, the files its handles have held so far.
std::vector<std::vector<std::string>> drawnOpaqueFiles(std::size(drawnOpaqueHandles));

void AddOnce(std::vector<std::string>& list, const std::string& text) {
  for (const std::string& s : list)
    if (s == text) return;
  list.push_back(text);
}

// Called after each load: the handles now in the listed globals.
void NoteDrawnOpaqueFiles() {
  for (size_t i = 0; i < std::size(drawnOpaqueHandles); ++i) {
    const NamedHandles& named = drawnOpaqueHandles[i];
    for (int k = 0; k < named.count; ++k) {
      const int load = LoadOfHandle(named.handles[k]);
      if (load >= 0) AddOnce(drawnOpaqueFiles[i], loads[load].file);
    }
  }
}

// "memberPortraits[3]" or "nakamaniPicture": the global that holds a load.
std::string HandleNameOf(size_t load) {
  for (const NamedHandles& named : pictureHandles)
    for (int k = 0; k < named.count; ++k)
      if (LoadOfHandle(named.handles[k]) == static_cast<int>(load))
        return named.count == 1 ? named.name : std::string(named.name) + "[" + std::to_string(k) + "]";
  return "";
}

// ---- what was gathered ---------------------------------------------------------------

struct MusicLoad {
  int number;
  size_t load;
};

// A room's header as its handler leaves it.
struct RoomHeader {
  float cameraMinX, cameraMaxX;
  int exitLeft, exitRight, exitUp, exitDown;
  int bossRoom, darkRoom;
};

struct Room {
  int stage;
  RoomHeader header;       // as a new game meets it: nobody has joined
  RoomHeader allJoined;    // every member joined: conditional exits open, no boss held
  int nearBackground, farBackground, blockMap;   // loads, or -1
};

std::vector<MusicLoad> music;
std::vector<Room> rooms;

// The handler run in the census mode: the header only, no room begins.
RoomHeader RunRoomHandler(int stage, bool allJoined) {
  for (RosterEntry& member : roster) member.joined = allJoined ? 1 : 0;
  bossPractice = 0;
  bossRoom = 0;
  darkRoom = 0;
  SetRoomLimits(0.0f, 0.0f, 0, 0, 0, 0);
  currentStage = stage;
  RunStageSetup(stage);
  return {cameraMinX, cameraMaxX, exitLeft, exitRight, exitUp, exitDown, bossRoom, darkRoom};
}

void GatherRooms() {
  censusMode = 1;
  for (int stage = 0; stage < STAGE_TABLE_SIZE; ++stage) {
    if (stageSetupTable[stage] == nullptr || stageSetupTable[stage] == &SetupEmptyStage) continue;
    Room room{};
    room.stage = stage;
    room.allJoined = RunRoomHandler(stage, true);
    room.header = RunRoomHandler(stage, false);   // the one in force for the loading
    room.nearBackground = room.farBackground = room.blockMap = -1;
    // What beginning the room loads.
    currentLoader = "LoadStageMap";
    const size_t first = loads.size();
    LoadStageMap();
    for (size_t k = first; k < loads.size(); ++k) {
      const int load = static_cast<int>(k);
      if (loads[k].kind == LoadKind::SOFT_IMAGE) room.blockMap = load;
      if (LoadOfHandle(nearBackground) == load) room.nearBackground = load;
      if (LoadOfHandle(farBackground) == load) room.farBackground = load;
    }
    NoteDrawnOpaqueFiles();
    rooms.push_back(room);
  }
  censusMode = 0;
  for (RosterEntry& member : roster) member.joined = 0;
}

// ---- what the rooms place ------------------------------------------------------

// The placeholder data set's rooms (tools/demo_data/make_demo_data.py): the
// floor is cell row 14, whose top is y 448, and a 45-degree stair climbs
// through the top edge of a room with an upper exit and down through the
// bottom edge of a room with a lower exit. A player who steps on the stairs
// in the middle of their first cell leaves the lower room by its top edge at
// about x 1139 (and so enters the room above at its bottom edge there), and
// the upper room by its bottom edge at about x 1134.
// Where a pair of rooms' stairs stand a few columns left of the usual ones
// (STAIRS_SHIFTED_LEFT in the generator: a block lies on the room above's
// floor over the usual head of its stairs down), the arrivals by them move
// with them.
constexpr float PLACEHOLDER_FLOOR_TOP = 448.0f;
constexpr float STAIRS_UP_ARRIVAL_X = 1139.0f;
constexpr float STAIRS_DOWN_ARRIVAL_X = 1134.0f;
struct ShiftedStairs {
  int above, below, columns;
};
constexpr ShiftedStairs STAIRS_SHIFTED_LEFT[] = {{1100, 1101, 2}};

// The x of an arrival by the stairs into `stage`: from below up its stairs
// down, from above down its stairs up.
float StairsArrivalX(int stage, bool fromBelow) {
  float x = fromBelow ? STAIRS_UP_ARRIVAL_X : STAIRS_DOWN_ARRIVAL_X;
  for (const ShiftedStairs& s : STAIRS_SHIFTED_LEFT)
    if ((fromBelow && stage == s.above) || (!fromBelow && stage == s.below))
      x -= static_cast<float>(s.columns * MAP_CELL_SIZE);
  return x;
}

// One way into a room: the entry values room begin places the players by,
// and where it puts player 1 (what the handler's position tests read).
struct Arrival {
  std::string name;
  int entryKind;
  float entryX, entryY;
  float x, y;
};

// One distinct thing a room places: a record of a pool, by kind and box.
struct Placement {
  const char* pool;
  int kind;
  float x, y;
  HitBox box;
  bool standsOnFloor;
  float footX, footY;   // the point its picture stands on (standsOnFloor)
  std::vector<std::pair<int, size_t>> placedAt;   // (difficulty, arrival)
};

struct RoomPlacements {
  int stage;
  std::vector<Arrival> arrivals;
  std::vector<Placement> placed;
};

std::vector<RoomPlacements> placements;

// Where a player of the member a new game starts with stands on the
// placeholder floor: its feet one pixel above the floor's top.
float StandingOnPlaceholderFloorY() {
  static PlayerRecord scratch;
  WriteMemberParameters(scratch, 0);
  return PLACEHOLDER_FLOOR_TOP - 1.0f - scratch.header.hitOffY - scratch.header.hitH / 2.0f;
}

// Puts the players where room begin would for this arrival into the room.
// The room's limits and boss-room flag are those its handler writes.
void PlacePlayersForArrival(const Room& room, int entry, float x, float y) {
  currentStage = room.stage;
  cameraMinX = room.header.cameraMinX;
  cameraMaxX = room.header.cameraMaxX;
  bossRoom = static_cast<uint8_t>(room.header.bossRoom);
  entryKind = entry;
  entryX = x;
  entryY = y;
  PlacePlayersByEntry();
}

Arrival MakeArrival(const Room& room, std::string name, int entry, float x, float y) {
  PlacePlayersForArrival(room, entry, x, y);
  return {std::move(name), entry, x, y, players[0].header.x, players[0].header.y};
}

// Every way into the room: each edge another room's exit leads to (as a new
// game meets the exits or with every member joined), on the placeholder's
// floor or stairs, then each arrival point of the door table. A room with
// no known way in (one only a warp reaches) is entered at its left edge.
std::vector<Arrival> ArrivalsOf(const Room& room) {
  bool fromLeft = false, fromRight = false, fromBelow = false, fromAbove = false;
  for (const Room& other : rooms) {
    for (const RoomHeader* h : {&other.header, &other.allJoined}) {
      fromLeft = fromLeft || h->exitRight == room.stage;
      fromRight = fromRight || h->exitLeft == room.stage;
      fromBelow = fromBelow || h->exitUp == room.stage;
      fromAbove = fromAbove || h->exitDown == room.stage;
    }
  }
  const float floorY = StandingOnPlaceholderFloorY();
  std::vector<Arrival> list;
  if (fromLeft) list.push_back(MakeArrival(room, "left", ENTRY_AT_LEFT_EDGE, 0.0f, floorY));
  if (fromRight) list.push_back(MakeArrival(room, "right", ENTRY_AT_RIGHT_EDGE, 0.0f, floorY));
  if (fromBelow) list.push_back(MakeArrival(room, "bottom", ENTRY_AT_BOTTOM, StairsArrivalX(room.stage, true), 0.0f));
  if (fromAbove) list.push_back(MakeArrival(room, "top", ENTRY_AT_TOP, StairsArrivalX(room.stage, false), 0.0f));
  for (int door = 0; door < DOORS_PER_STAGE; ++door) {
    float x = 0.0f;
    float y = 0.0f;
    if (FindDoorArrival(room.stage, door, x, y))
      list.push_back(MakeArrival(room, "door " + std::to_string(door), ENTRY_AT_POSITION, x, y));
  }
  if (list.empty()) list.push_back(MakeArrival(room, "none", ENTRY_AT_LEFT_EDGE, 0.0f, floorY));
  return list;
}

bool SameBox(const HitBox& a, const HitBox& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

void NotePlacement(RoomPlacements& room, Placement thing, int difficultyNow, size_t arrival) {
  for (Placement& known : room.placed) {
    if (std::string(known.pool) == thing.pool && known.kind == thing.kind && SameBox(known.box, thing.box)) {
      // Two alike in one run are one placement.
      const std::pair<int, size_t> now{difficultyNow, arrival};
      if (known.placedAt.back() != now) known.placedAt.push_back(now);
      return;
    }
  }
  thing.placedAt.emplace_back(difficultyNow, arrival);
  room.placed.push_back(std::move(thing));
}

// Springs that launch upward and spike traps that rise stand on the floor:
// the spring's picture on its bottom edge, the trap's spikes on its point.
bool StandsOnFloor(const StageObjectRecord& object, float& footX, float& footY) {
  const int kind = object.stageObjectKind;
  footX = object.header.x;
  if (IsSpringKind(kind) && kind % 4 == 0) {
    footY = object.header.y + static_cast<float>(object.header.drawH) / 2.0f;
    return true;
  }
  if (IsSpikeTrapKind(kind) && kind % 100 == 0) {
    footY = object.header.y;
    return true;
  }
  return false;
}

// What the room's handler leaves in the pools, which were empty before it.
// Doors come from room begin, which the census does not run.
void NotePools(RoomPlacements& room, int difficultyNow, size_t arrival) {
  for (const EnemyRecord& e : enemies)
    if (e.header.state != 0)
      NotePlacement(room, {"enemies", e.enemyKind, e.header.x, e.header.y, HitBoxOf(e.header), false, 0, 0, {}},
                    difficultyNow, arrival);
  for (const BlockRecord& b : blocks)
    if (b.header.state != 0)
      NotePlacement(room, {"blocks", b.motion, b.header.x, b.header.y, HitBoxOf(b.header), false, 0, 0, {}},
                    difficultyNow, arrival);
  for (const StageObjectRecord& o : stageObjects) {
    if (o.header.state == 0 || IsDoorKind(o.stageObjectKind)) continue;
    Placement thing{"stageObjects", o.stageObjectKind, o.header.x, o.header.y, HitBoxOf(o.header), false, 0, 0, {}};
    thing.standsOnFloor = StandsOnFloor(o, thing.footX, thing.footY);
    NotePlacement(room, std::move(thing), difficultyNow, arrival);
  }
}

// Every room's handler in the census mode with nobody joined, at each
// difficulty from each arrival, on pools emptied as room begin empties them.
void GatherPlacements() {
  BuildDoorTable();
  censusMode = 1;
  for (const Room& room : rooms) {
    RoomPlacements found{room.stage, ArrivalsOf(room), {}};
    for (int d = 0; d < 4; ++d) {
      for (size_t a = 0; a < found.arrivals.size(); ++a) {
        const Arrival& arrival = found.arrivals[a];
        for (RosterEntry& member : roster) member.joined = 0;
        bossPractice = 0;
        darkRoom = 0;
        PlacePlayersForArrival(room, arrival.entryKind, arrival.entryX, arrival.entryY);
        EmptyRoomPools();
        // Room begin leaves the stage-object cursor where the rooms before
        // put it; from the first slot each run lists the room in its order.
        stageObjectCursor = 0;
        difficulty = static_cast<uint8_t>(d);
        UpdateDifficultyValues();
        RunStageSetup(room.stage);
        NotePools(found, d, a);
      }
    }
    placements.push_back(std::move(found));
  }
  censusMode = 0;
  EmptyRoomPools();
  difficulty = 0;
  UpdateDifficultyValues();
}

void Gather() {
  // A second manifest in the same process (the tests write several) starts
  // from nothing, not from what the first one gathered.
  loads.clear();
  for (std::vector<std::string>& files : drawnOpaqueFiles) files.clear();
  music.clear();
  rooms.clear();
  placements.clear();
  platform::SetLoadStandIn(StandIn);
  LinkObjectPools();
  currentLoader = "LoadAllResources";
  LoadAllResources();
  NoteDrawnOpaqueFiles();
  currentLoader = "LoadSplashLogo";
  LoadSplashLogo();
  NoteDrawnOpaqueFiles();

  currentLoader = "LoadBgm";
  std::vector<int> numbers = {TITLE_MUSIC};
  for (int n = 1; n <= LAST_AREA_MUSIC; ++n) numbers.push_back(n);
  numbers.push_back(GAME_OVER_MUSIC);
  for (int number : numbers) {
    const size_t first = loads.size();
    LoadBgm(number);
    for (size_t k = first; k < loads.size(); ++k) music.push_back({number, k});
  }

  // The ending's pictures: the flashes the last boss's body loads, each
  // slide's backgrounds and captions, and the final picture.
  currentLoader = "LoadEndingFlashPictures";
  LoadEndingFlashPictures();
  NoteDrawnOpaqueFiles();
  currentLoader = "LoadEndingSlidePictures";
  for (int slide = 0; slide < ENDING_SLIDE_COUNT; ++slide) {
    LoadEndingSlidePictures(slide);
    NoteDrawnOpaqueFiles();
  }
  currentLoader = "LoadEndingFinalPicture";
  LoadEndingFinalPicture();
  NoteDrawnOpaqueFiles();

  GatherRooms();
  GatherPlacements();
  platform::SetLoadStandIn(nullptr);
}

// ---- the sections ----------------------------------------------------------------------

// A float as the game holds it, written in its shortest exact decimal form
// (0.3f as 0.3, not as the double nearest to it).
double Decimal(float value) {
  char text[32];
  const auto [end, ec] = std::to_chars(text, text + sizeof text - 1, value);
  if (ec != std::errc()) return 0.0;
  *end = '\0';
  return std::strtod(text, nullptr);
}

Json FileOf(int load) { return load >= 0 ? Json(loads[load].file) : Json(nullptr); }

// The member (0 to 24) whose own sheet this is, or -1: what WriteMemberParameters
// gives a player record of that member.
int MemberOfSheet(const int* handles) {
  static PlayerRecord scratch;
  for (int m = 0; m < ROSTER_MEMBER_COUNT; ++m) {
    WriteMemberParameters(scratch, m);
    if (scratch.header.graphics == handles) return m;
  }
  return -1;
}

// The first enemy kind that shows this sheet (in some colour), or -1.
int EnemyKindOfSheet(const int* handles) {
  for (int i = 0; i < EnemyKindRowCount(); ++i) {
    const EnemyKindRow& row = EnemyKindRows()[i];
    for (int v = 0; v < row.variantCount; ++v)
      if (EnemyKindSheet(row, v).cells == handles) return row.kind;
  }
  return -1;
}

// Every sheet in load order, with its cut; "member" marks a member's own
// sheet and "enemyKind" an enemy's, both of which face right (the game
// mirrors them to face left).
Json SheetsSection() {
  Json list = Json::array();
  for (const Load& load : loads) {
    if (load.kind != LoadKind::SHEET) continue;
    Json sheet = {{"file", load.file},   {"cells", load.cells}, {"perRow", load.perRow},
                  {"rows", load.rows},   {"cellW", load.cellW}, {"cellH", load.cellH},
                  {"loader", load.loader}};
    const int member = MemberOfSheet(load.handles);
    if (member >= 0) sheet["member"] = member;
    const int kind = EnemyKindOfSheet(load.handles);
    if (kind >= 0) sheet["enemyKind"] = kind;
    list.push_back(sheet);
  }
  return list;
}

// Whole pictures loaded one by one (not the rooms' backgrounds), with the
// global that holds each.
Json PicturesSection() {
  Json list = Json::array();
  for (size_t k = 0; k < loads.size(); ++k) {
    const Load& load = loads[k];
    if (load.kind != LoadKind::PICTURE || std::string(load.loader) == "LoadStageMap") continue;
    list.push_back({{"file", load.file}, {"handle", HandleNameOf(k)}, {"loader", load.loader}});
  }
  return list;
}

// Sound effects: each file once, in load order, with how many handles load it.
Json SoundsSection() {
  Json list = Json::array();
  for (const Load& load : loads) {
    if (load.kind != LoadKind::SOUND || std::string(load.loader) != "LoadAllResources") continue;
    bool seen = false;
    for (Json& sound : list) {
      if (sound["file"] == load.file) {
        sound["loads"] = sound["loads"].get<int>() + 1;
        seen = true;
      }
    }
    if (!seen) list.push_back({{"file", load.file}, {"loads", 1}});
  }
  return list;
}

Json MusicSection() {
  Json list = Json::array();
  for (const MusicLoad& m : music) list.push_back({{"number", m.number}, {"file", loads[m.load].file}});
  return list;
}

Json HeaderJson(const RoomHeader& h) {
  return {{"cameraMinX", Decimal(h.cameraMinX)}, {"cameraMaxX", Decimal(h.cameraMaxX)},
          {"exitLeft", h.exitLeft},              {"exitRight", h.exitRight},
          {"exitUp", h.exitUp},                  {"exitDown", h.exitDown},
          {"bossRoom", h.bossRoom},              {"darkRoom", h.darkRoom}};
}

// Every stage with a room: its header as a new game meets it, the header with
// every member joined, the files its room begin loads, and the parallax of
// its far layer.
Json RoomsSection() {
  Json list = Json::array();
  for (const Room& room : rooms) {
    Json entry = {{"stage", room.stage}};
    entry.update(HeaderJson(room.header));
    entry["allJoined"] = HeaderJson(room.allJoined);
    entry["nearBackground"] = FileOf(room.nearBackground);
    entry["farBackground"] = FileOf(room.farBackground);
    entry["blockMap"] = FileOf(room.blockMap);
    entry["farParallax"] = Decimal(FarBackgroundParallax(room.stage));
    list.push_back(entry);
  }
  return list;
}

// The three file names of every stage (world/stage_files), by stage number.
Json StageFilesSection() {
  Json near = Json::array(), far = Json::array(), blockMap = Json::array();
  for (int stage = 0; stage < STAGE_FILE_COUNT; ++stage) {
    near.push_back(stageNearBackFiles[stage]);
    far.push_back(stageFarBackFiles[stage]);
    blockMap.push_back(stageBlockMapFiles[stage]);
  }
  return {{"nearBackground", near}, {"farBackground", far}, {"blockMap", blockMap}};
}

Json DrawnOpaqueSection() {
  Json list = Json::array();
  for (size_t i = 0; i < std::size(drawnOpaqueHandles); ++i)
    list.push_back({{"handles", drawnOpaqueHandles[i].name}, {"files", drawnOpaqueFiles[i]}});
  return list;
}

// Every row of the door table: doors and arrival points, with the state a
// door starts in (7: a return door that exists once its link is known). The
// placeholder generator gives each a floor to stand on.
Json DoorsSection() {
  Json list = Json::array();
  for (int i = 0; i < DOOR_ROW_COUNT; ++i) {
    const DoorRow& row = DOOR_ROWS[i];
    list.push_back({{"stage", row.stage}, {"door", row.door}, {"x", row.x}, {"y", row.y},
                    {"destStage", row.destStage}, {"destDoor", row.destDoor}, {"state", row.state}});
  }
  return list;
}

Json BoxJson(const HitBox& box) {
  return Json::array({Decimal(box.left), Decimal(box.top), Decimal(box.right), Decimal(box.bottom)});
}

// What each room's handler places: the ways into the room (with where
// player 1 then stands), and each distinct enemy, block and stage object
// (doors apart) once, with its pool, kind (blocks: their motion), centre, hit
// box (left, top, right, bottom, in stage pixels) and the difficulties and
// arrivals that place it. When not every one of those difficulties goes with
// every one of those arrivals, `pairs` lists the [difficulty, arrival] pairs
// that place it. Upward springs and rising spike
// traps give `standsAt`, the point their picture stands on.
Json PlacementsSection() {
  Json list = Json::array();
  for (const RoomPlacements& room : placements) {
    Json arrivals = Json::array();
    for (const Arrival& a : room.arrivals)
      arrivals.push_back({{"name", a.name}, {"x", Decimal(a.x)}, {"y", Decimal(a.y)}});
    Json placed = Json::array();
    for (const Placement& p : room.placed) {
      bool difficulties[4] = {};
      std::vector<bool> arrivalsUsed(room.arrivals.size());
      for (const auto& [d, a] : p.placedAt) {
        difficulties[d] = true;
        arrivalsUsed[a] = true;
      }
      Json ds = Json::array();
      for (int d = 0; d < 4; ++d)
        if (difficulties[d]) ds.push_back(d);
      Json as = Json::array();
      for (size_t a = 0; a < room.arrivals.size(); ++a)
        if (arrivalsUsed[a]) as.push_back(room.arrivals[a].name);
      Json entry = {{"pool", p.pool}, {"kind", p.kind},          {"x", Decimal(p.x)},
                    {"y", Decimal(p.y)}, {"box", BoxJson(p.box)}, {"difficulties", ds},
                    {"arrivals", as}};
      if (p.placedAt.size() != ds.size() * as.size()) {
        Json pairs = Json::array();
        for (const auto& [d, a] : p.placedAt) pairs.push_back(Json::array({d, room.arrivals[a].name}));
        entry["pairs"] = pairs;
      }
      if (p.standsOnFloor) entry["standsAt"] = Json::array({Decimal(p.footX), Decimal(p.footY)});
      placed.push_back(entry);
    }
    list.push_back({{"stage", room.stage}, {"arrivals", arrivals}, {"placed", placed}});
  }
  return list;
}

struct Section {
  const char* name;
  Json (*write)();
};

const Section sections[] = {
    {"sheets", SheetsSection},         {"pictures", PicturesSection},
    {"sounds", SoundsSection},         {"music", MusicSection},
    {"rooms", RoomsSection},           {"stageFiles", StageFilesSection},
    {"drawnOpaque", DrawnOpaqueSection}, {"doors", DoorsSection},
    {"placements", PlacementsSection},
};

}  // namespace

bool WriteManifest(const std::string& path) {
  Gather();
  Json manifest = {{"format", 1}};
  for (const Section& section : sections) manifest[section.name] = section.write();
  const std::string text = manifest.dump(1) + "\n";
  if (path == "-") {
    std::fputs(text.c_str(), stdout);
    return std::fflush(stdout) == 0;
  }
  std::ofstream out(path, std::ios::binary);
  out << text;
  out.close();
  return static_cast<bool>(out);
}
