#include "headless/route_pilot.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "app/game_loop.h"
#include "app/pause.h"
#include "app/title.h"
#include "common/frame.h"
#include "common/input_words.h"
#include "common/run_values.h"
#include "common/screen.h"
#include "enemy/enemy_kinds.h"
#include "platform/kit.h"
#include "player/contact_boxes.h"
#include "player/player_damage.h"
#include "player/player_melee.h"
#include "save/run_state.h"
#include "world/blocks.h"
#include "world/door_table.h"
#include "world/enemy_record.h"
#include "world/float_to_int.h"
#include "world/player_record.h"
#include "world/room.h"
#include "world/room_map.h"
#include "world/stage_object_record.h"

namespace headless {

namespace {

constexpr int LEFT = PAD_INPUT_LEFT;
constexpr int RIGHT = PAD_INPUT_RIGHT;
constexpr int UP = PAD_INPUT_UP;
constexpr int DOWN = PAD_INPUT_DOWN;
constexpr int NODES = MAP_ROWS * MAP_COLUMNS;
constexpr float CELL = static_cast<float>(MAP_CELL_SIZE);

// The updraft that lifts whoever it touches, and its lift for each degree
// of its strength, in gravities.
constexpr int UPDRAFT_KIND = 34500;
constexpr float UPDRAFT_LIFT = 1.7f;
// The spring that hangs and throws down whoever rises into it.
constexpr int HANGING_SPRING_KIND = 33001;
// How near its column's centre the body stands to jump as the planner flew
// the jump.
constexpr float JUMP_CENTRE_SLACK = 3.0f;
// A jump holds its button this long when the pilot jumps over what stops it.
constexpr int STUCK_JUMP_FRAMES = 16;
// Frames without moving that count as being stopped.
constexpr int STUCK_AFTER = 20;
// The longest the pilot waits for the moment to take a step: long enough to
// learn the slowest block it times and to wait out its period.
constexpr int LONGEST_WAIT = BlockWatch::HISTORY + Timing::MAX_PERIOD;
// The wait's patrol keeps this far from the room's ends and from anything
// that would take the players out of the room (doors, the gap portal): a
// door out of a swing's reach even after a knock back.
constexpr float PATROL_MARGIN = 48.0f;
constexpr float PATROL_AVOID = 160.0f;
constexpr int PATROL_JUMP_EVERY = 40;
constexpr int PATROL_JUMP_FRAMES = 12;
// The boss fight: how near the pilot stands to the boss, and how long the
// boss may go unhurt before the pilot jumps to reach it.
constexpr float BOSS_CLOSE = 24.0f;
constexpr float BOSS_FAR = 160.0f;
constexpr float BOSS_NEAR = 48.0f;
constexpr int BOSS_UNHURT_CHANGE = 600;
// How near a shut door's centre the pilot stands to strike it; how far
// ahead a strike reaches; how long it backs off to turn at a door.
constexpr float DOOR_STAND_SLACK = 8.0f;
constexpr float DOOR_STRIKE_REACH = 40.0f;
constexpr int DOOR_BACK_OFF_FRAMES = 3;
// How far above or below a door a swing may still meet it.
constexpr float DOOR_REACH = 48.0f;
constexpr int BOSS_UNHURT_JUMP = 60;
// Shots at a boss: the distances the pilot fires from, and how long the
// gauge may stand still under the held button before it is let go.
constexpr float SHOT_NEAR = 80.0f;
constexpr float SHOT_FAR = 240.0f;
constexpr int SHOT_GAUGE_STALL = 30;
// A figure that looks like the boss is taken for a copy once it has stood
// within a swing's reach this long while the boss's gauge never fell.
constexpr float FIGURE_REACH = 2.0f * MAP_CELL_SIZE;
constexpr int COPY_AFTER = 90;
constexpr float FIGURE_OVERLAP = 16.0f;
// How long the pilot looks for the body once the boss's gauge has gone.
constexpr int BODY_WAIT = 60;
// A leg that needs the ending or a boss gives up this soon when neither
// begins.
constexpr uint64_t NOTHING_BEGINS_AFTER = 900;
// The member-switch pause is answered in a few presses; one still open
// after this many frames is one the pilot cannot close.
constexpr uint64_t PAUSE_ANSWER_FRAMES = 600;
constexpr int GRID_COLUMNS = 5;   // the pause's member grid
constexpr int GAP_PORTAL_FIRST = 36000;
constexpr int GAP_PORTAL_LAST = 36099;

// A block a body meets that stays where it is: present, with no cycle, no
// speed and no motion of its own but waiting to be stepped on.
bool StandsStill(const BlockRecord& b) {
  if (b.header.state != 1 || b.motion >= BLOCK_MOTION_LAUNCHER || b.cycleMode != 0) return false;
  if (b.subKind == BLOCK_SUBKIND_CLOUD || b.switchColour == BLOCK_FLIPPING) return false;
  if (IsColourBlock(b) && !IsColourBlockSolid(b)) return false;
  if (b.header.vx != 0.0f || b.header.vy != 0.0f) return false;
  switch (b.motion) {
    case BLOCK_MOTION_NONE:
    case BLOCK_MOTION_WAIT_STILL:
    case BLOCK_MOTION_WAIT_BASE:
    case BLOCK_MOTION_RIDE_STILL:
    case BLOCK_MOTION_RIDE_BASE:
      return true;
    case BLOCK_MOTION_FREE:
      return b.baseVx == 0.0f && b.baseVy == 0.0f && b.accelX == 0.0f && b.accelY == 0.0f &&
             b.amplitudeX == 0.0f && b.amplitudeY == 0.0f;
    default:
      return false;
  }
}

bool IsBossEnemy(const EnemyRecord& e) {
  return e.header.state == ENEMY_STATE_ACTIVE && IsBossKind(e.enemyKind) && e.aiClass < AI_CLASS_DEFEATED_BODY;
}
// A standing figure drawn with a boss's sheet: all a player sees of which
// figure is a boss (a boss's copies are drawn with the boss's own sheet).
bool LooksLikeABoss(const EnemyRecord& e) {
  if (e.header.state != ENEMY_STATE_ACTIVE || e.aiClass >= AI_CLASS_DEFEATED_BODY || e.header.graphics == nullptr)
    return false;
  const EnemyKindRow* rows = EnemyKindRows();
  for (int i = 0; i < EnemyKindRowCount(); ++i) {
    if (IsBossKind(rows[i].kind) && rows[i].sheet.cells == e.header.graphics) return true;
  }
  return false;
}
bool IsDefeatedBody(const EnemyRecord& e) {
  return e.header.state == ENEMY_STATE_ACTIVE && e.aiClass >= AI_CLASS_DEFEATED_BODY;
}

// A press before the swing is ready waits and swings later: ready, it swings
// at once.
bool SwingReady(const PlayerRecord& p) {
  return p.attackKind == 0 && p.attackTimer >= p.attackFrames + p.attackCooldown;
}

// Objects that take a player out of the room on touch.
bool LeadsOut(const StageObjectRecord& o) {
  const int kind = o.stageObjectKind;
  return o.header.state != 0 && (IsDoorKind(kind) || (kind >= GAP_PORTAL_FIRST && kind <= GAP_PORTAL_LAST));
}

std::string Number(float v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.0f", static_cast<double>(v));
  return text;
}

}  // namespace

RoutePilot::RoutePilot(std::vector<Leg> legs, std::string name, FILE* log)
    : legs_(std::move(legs)),
      name_(std::move(name)),
      log_(log),
      passedOver_(ENEMY_COUNT, 0),
      figureSeen_(ENEMY_COUNT, 0),
      goal_(NODES, 0) {
  path_.reserve(NODES);
}

void RoutePilot::Fail(const std::string& what) {
  if (Failed() || Finished()) return;
  const Leg& leg = CurrentLeg();
  const PlayerRecord& p = Player();
  failure_ = name_ + ":" + std::to_string(leg.line) + ": " + leg.text + ": " + what + " (frame " +
             std::to_string(frame_) + ", stage " + std::to_string(currentStage) + ", screen " +
             std::to_string(static_cast<int>(screenState)) + ", player at " + Number(p.header.x) + "," +
             Number(p.header.y) + ")";
  Log("failed");
}

void RoutePilot::Log(const char* event) {
  if (log_ == nullptr || Finished()) return;
  const Leg& leg = CurrentLeg();
  std::fprintf(log_, "%d %s %llu %d %s\n", leg.line, event, static_cast<unsigned long long>(frame_), currentStage,
               leg.text.c_str());
  std::fflush(log_);
}

void RoutePilot::Complete() {
  Log("end");
  // An invulnerable fight gives the run back its own rule as it ends.
  if (invulnerableSet_) {
    invulnerablePlayers = invulnerableBefore_;
    invulnerableSet_ = false;
  }
  ++leg_;
  legBegan_ = frame_;
  actingFrom_ = 0;
  played_ = 0;
  paused_ = 0;
  phase_ = 0;
  expected_ = -1;
  counter_ = 0;
  seen_ = false;
  sinceHit_ = 0;
  unhurt_ = 0;
  lastUnhurtHp_ = 0;
  standOff_ = false;
  bossHpSet_ = false;
  guarded_ = false;
  guardSeenBy_ = -1;
  gaugeShown_ = false;
  bodySeen_ = false;
  bodyWait_ = 0;
  figure_ = -1;
  figureInReach_ = 0;
  figureGauge_ = 0;
  std::fill(passedOver_.begin(), passedOver_.end(), 0);
  std::fill(figureSeen_.begin(), figureSeen_.end(), 0);
  firing_ = false;
  gaugeStill_ = 0;
  lastGauge_ = 0.0f;
  goalSet_ = false;
  doorByJump_ = false;
  leaping_ = false;
  path_.clear();
  pathFrom_ = Spot{-1, -1};
  jumping_ = false;
  airToward_ = -1;
  pathNext_ = 0;
  nearest_ = 1e9f;
  unnearer_ = 0;
  jumpHold_ = 0;
  stillFrames_ = 0;
  waited_ = 0;
}

void RoutePilot::EndRun(uint64_t frame) {
  frame_ = frame;
  if (!Finished() && !Failed()) Fail("the run ended before the leg was done");
}

// The title runs between games: after the game loop has been left, or while
// its timer counts (a run that starts at the title).
bool RoutePilot::InTitle() const { return leaveGameLoop != 0 || titleTimer != lastTitleTimer_; }

int RoutePilot::Slot() const { return playMode == PLAY_MODE_SECOND ? 1 : 0; }
const PlayerRecord& RoutePilot::Player() const { return players[Slot()]; }
int RoutePilot::AttackBit() const { return actionMasks[Slot()][ACTION_ATTACK]; }
int RoutePilot::JumpBit() const { return actionMasks[Slot()][ACTION_JUMP]; }
// Action 2: held, it fires the member's normal attack (and guards on the
// ground).
int RoutePilot::ShotBit() const { return actionMasks[Slot()][ACTION_GUARD]; }

// A press needs the button up the frame before: held buttons are let go
// for a frame, then pressed.
void RoutePilot::Tap(int bits) { bits_ |= bits & ~held_; }

// Answers the screens between the legs' play. True when the game is in
// play and nothing stands it still.
bool RoutePilot::Settle() {
  if (InTitle()) return false;
  switch (screenState) {
    case SCREEN_PLAY:
      return doorTransition == 0 && players[0].dead == 0 && players[1].dead == 0;
    case SCREEN_AREA_CARD: Tap(actionMasks[0][ACTION_DECIDE]); break;
    case SCREEN_PAUSE: AnswerPause(); break;
    case SCREEN_STATUS: Tap(actionMasks[0][ACTION_CANCEL]); break;
    case SCREEN_GAME_OVER: Fail("game over"); break;
    default: break;
  }
  return false;
}

// The member-switch pause, as a player answers it: it closes only while the
// slot's member is up, so a knocked-out member is left for one who is up
// (along the grid's row, else down a row), or revived for a life when none
// is; with neither, the pause cannot be closed and the leg fails.
void RoutePilot::AnswerPause() {
  if (pauseFrames_ > PAUSE_ANSWER_FRAMES) {
    Fail("the member-switch pause did not close");
    return;
  }
  const int slot = Slot();
  const int close = actionMasks[slot][ACTION_PAUSE];
  if (CanClosePause()) {
    Tap(close);
    return;
  }
  const int member = activeMembers[slot];
  if (playMode == PLAY_MODE_BOTH || member < 0 || member >= ROSTER_SIZE || roster[member].down == 0) {
    Fail("the member-switch pause cannot be closed");
    return;
  }
  auto up = [](int m) { return roster[m].joined == 1 && roster[m].down == 0; };
  bool anyUp = false;
  bool upInRow = false;
  for (int m = 0; m < ROSTER_SIZE; ++m) {
    anyUp = anyUp || up(m);
    upInRow = upInRow || (up(m) && m / GRID_COLUMNS == member / GRID_COLUMNS);
  }
  if (anyUp) {
    Tap(upInRow ? RIGHT : DOWN);
  } else if (lives >= 1) {
    Tap(actionMasks[slot][ACTION_DECIDE]);
  } else {
    Fail("the member-switch pause cannot be closed: member " + std::to_string(member) +
         " is down, nobody in the party is up and no life is left");
  }
}

// The first settled frame of a leg that starts in a stage: the run must be
// in that stage. False when it is not (the route has failed).
bool RoutePilot::BeginActing() {
  if (actingFrom_ != 0) return true;
  const Leg& leg = CurrentLeg();
  if (leg.stage >= 0 && currentStage != leg.stage) {
    Fail("the run is in stage " + std::to_string(currentStage));
    return false;
  }
  Begin();
  lastX_ = Player().header.x;
  return true;
}

// The leg's begin, the frame its budget counts from: the frames before it
// (the screens on the way in) and the pauses among them count no more.
void RoutePilot::Begin() {
  actingFrom_ = frame_;
  paused_ = 0;
  Log("begin");
}

InputLine RoutePilot::Step(uint64_t frame) {
  if (frame_ == 0) lastTitleTimer_ = titleTimer;
  frame_ = frame;
  bits_ = 0;
  InputLine line;
  if (!Finished() && !Failed()) {
    const Leg& leg = CurrentLeg();
    // The frame just played: a world frame once the leg acts, or one in the
    // member-switch pause, which no budget counts (its answer has its own).
    pauseFrames_ = !InTitle() && screenState == SCREEN_PAUSE ? pauseFrames_ + 1 : 0;
    if (pauseFrames_ > 0) {
      ++paused_;
    } else if (actingFrom_ != 0 && !InTitle() && screenState == SCREEN_PLAY) {
      ++played_;
    }
    // The blocks as the screen shows them after the frame.
    if (!InTitle() && screenState == SCREEN_PLAY) watch_.Watch(currentStage, cameraX, cameraX + SCREEN_WIDTH);
    // The budget counts from the leg's begin; until then the screens on the
    // way in have SETTLE_BUDGET from the leg before it ending.
    if (actingFrom_ == 0 && frame - legBegan_ - paused_ > SETTLE_BUDGET) {
      Fail("not begun within " + std::to_string(SETTLE_BUDGET) + " frames");
    } else if (actingFrom_ != 0 && frame - actingFrom_ - paused_ > leg.budget) {
      Fail("not done within " + std::to_string(leg.budget) + " frames");
    } else {
      switch (leg.kind) {
        case LegKind::EXIT: StepExit(); break;
        case LegKind::DOOR: StepDoor(); break;
        case LegKind::BOSS: StepBoss(); break;
        case LegKind::WAIT: StepWait(); break;
        case LegKind::STAND: StepStand(); break;
        case LegKind::TELEPORT: StepTeleport(); break;
        case LegKind::ENDING: StepEnding(); break;
        case LegKind::TITLE_LOAD: StepTitleLoad(); break;
      }
    }
  }
  lastTitleTimer_ = titleTimer;
  if (Failed() || Finished()) bits_ = 0;
  held_ = bits_;
  // The pad of the slot that plays; with both playing, both pads alike.
  if (Slot() == 1) {
    line.p2 = bits_;
  } else {
    line.p1 = bits_;
    if (playMode == PLAY_MODE_BOTH && !InTitle()) line.p2 = bits_;
  }
  return line;
}

// ---- moving -------------------------------------------------------------

bool RoutePilot::Grounded() const {
  const PlayerRecord& p = Player();
  return p.header.airborne == 0 && p.stairMode == 0;
}

void RoutePilot::HoldToward(float x, float slack) {
  const float at = Player().header.x;
  if (x < at - slack) Hold(LEFT);
  if (x > at + slack) Hold(RIGHT);
}

Mover RoutePilot::MoverOfPlayer() const {
  const ObjectHeader& h = Player().header;
  Mover mover;
  mover.bodyRows = std::max(1, static_cast<int>(std::ceil(h.hitH / CELL)));
  mover.speed = h.speed;
  mover.jumpPower = h.jumpPower;
  mover.gravity = h.gravity;
  mover.halfW = h.hitW / 2.0f;
  mover.halfH = h.hitH / 2.0f;
  mover.offY = h.hitOffY;
  // The touch box from the box's centre, widened by a spring's reach.
  const float cy = h.y + h.hitOffY;
  const float cx = h.x + h.hitOffX;
  const HitBox touch = TouchBoxOf(Player());
  mover.touchLeft = touch.left - cx - SPRING_REACH;
  mover.touchRight = touch.right - cx + SPRING_REACH;
  mover.touchTop = touch.top - cy;
  mover.touchBottom = touch.bottom - cy;
  return mover;
}

// The room's terrain as a player sees it now: the map, the blocks that
// stand still (a block that moves, blinks or waits to be stepped on shows
// it), the springs and the updrafts. A change from the terrain the path was planned over plans again.
void RoutePilot::ReadTerrain() {
  // Unchanged since the last frame (the map and what is laid into it, by
  // their boxes): nothing to read again.
  uint64_t laid = FINGERPRINT_START;
  auto mixBox = [&laid](const HitBox& box, float what) {
    for (float v : {box.left, box.top, box.right, box.bottom, what}) laid = MixFloat(laid, v);
  };
  for (const BlockRecord& b : blocks)
    if (StandsStill(b)) mixBox(HitBoxOf(b.header), b.switchColour == BLOCK_ONE_WAY ? 1.0f : 0.0f);
  for (const StageObjectRecord& o : stageObjects)
    if (o.header.state != 0 && (IsSpringKind(o.stageObjectKind) || o.stageObjectKind == UPDRAFT_KIND))
      mixBox(HitBoxOf(o.header), static_cast<float>(o.stageObjectKind) + o.angleDeg);
  if (laid == laidSeen_ && std::memcmp(mapSeen_, stageMap, sizeof mapSeen_) == 0) return;
  laidSeen_ = laid;
  std::memcpy(mapSeen_, stageMap, sizeof mapSeen_);

  terrain_.FromRoomMap();
  for (const BlockRecord& b : blocks) {
    if (!StandsStill(b)) continue;
    const HitBox box = HitBoxOf(b.header);
    terrain_.LayBox(box.left, box.top, box.right, box.bottom,
                    b.switchColour == BLOCK_ONE_WAY ? MAP_CELL_ONE_WAY : MAP_CELL_SOLID);
  }
  // The springs that throw a body up or down (the pilot does not plan with
  // those that push sideways).
  for (const StageObjectRecord& o : stageObjects) {
    const int kind = o.stageObjectKind;
    if (o.header.state == 0 || !IsSpringKind(kind) || (kind % 4 != 0 && kind != HANGING_SPRING_KIND)) continue;
    const HitBox box = HitBoxOf(o.header);
    if (!terrain_.AddSpring(box.left, box.top, box.right, box.bottom, kind == HANGING_SPRING_KIND)) break;
  }
  // The updrafts, which lift whoever they touch by their strength.
  for (const StageObjectRecord& o : stageObjects) {
    if (o.header.state == 0 || o.stageObjectKind != UPDRAFT_KIND) continue;
    const HitBox box = HitBoxOf(o.header);
    if (!terrain_.AddWind(box.left, box.top, box.right, box.bottom, o.angleDeg * UPDRAFT_LIFT)) break;
  }
  const uint64_t hash = terrain_.Fingerprint();
  if (hash != terrainHash_) {
    terrainHash_ = hash;
    path_.clear();
    pathFrom_ = Spot{-1, -1};
  }
}

ColumnRange RoutePilot::RoomColumns() const {
  ColumnRange range;
  range.first = std::clamp(ColumnOf(cameraMinX), 0, MAP_COLUMNS - 1);
  range.last = std::clamp(ColumnOf(cameraMaxX + 640.0f) - 1, range.first, MAP_COLUMNS - 1);
  return range;
}

void RoutePilot::SetGoalColumns(int firstCol, int lastCol) {
  ReadTerrain();
  std::fill(goal_.begin(), goal_.end(), 0);
  const int body = MoverOfPlayer().bodyRows;
  for (int col = std::max(firstCol, 0); col <= std::min(lastCol, MAP_COLUMNS - 1); ++col)
    for (int row = 0; row < MAP_ROWS; ++row)
      if (CanStand(terrain_, col, row, body)) goal_[row * MAP_COLUMNS + col] = 1;
  goalSet_ = true;
}

// The spots beside column `col` on which a body stands with the column open
// from its feet through the floor: walking on from them drops it down that
// column and out through the bottom of the room.
void RoutePilot::SetFootDoorGoal(int col) {
  if (col < 0 || col >= MAP_COLUMNS) return;
  const int body = MoverOfPlayer().bodyRows;
  int openFrom = MAP_ROWS;
  while (openFrom > 0 && !IsSolidCell(terrain_.Cell(col, openFrom - 1)) &&
         terrain_.Cell(col, openFrom - 1) != MAP_CELL_ONE_WAY)
    --openFrom;
  for (int side : {col - 1, col + 1}) {
    if (side < 0 || side >= MAP_COLUMNS) continue;
    for (int row = std::max(openFrom, 1); row < MAP_ROWS; ++row)
      if (CanStand(terrain_, side, row, body)) goal_[row * MAP_COLUMNS + side] = 1;
  }
}

// Steers the body in the air toward column `toward`, as the planner flies
// its jumps.
void RoutePilot::SteerInAir(int toward) {
  const ObjectHeader& h = Player().header;
  const int dir = SteerDirection(terrain_, MoverOfPlayer(), h.x + h.hitOffX, h.y + h.hitOffY, toward);
  if (dir != 0) Hold(dir > 0 ? RIGHT : LEFT);
}

// A jump from where the body stands, steered toward column `toward`, its
// button held for `hold` frames (0: while the body rises).
void RoutePilot::JumpToward(int toward, int hold) {
  Tap(JumpBit());
  if ((bits_ & JumpBit()) == 0) return;
  jumping_ = true;
  jumpFrames_ = 0;
  jumpLength_ = hold;
  airToward_ = toward;
  SteerInAir(toward);
}

// The spot the body stands on (or over, in the air): the column of its
// centre and the row under its feet; over a ledge's end, the ledge's last
// column, not the empty one its centre has passed into.
Spot RoutePilot::Here() const {
  const ObjectHeader& h = Player().header;
  const float cx = h.x + h.hitOffX;
  const float feet = h.y + h.hitOffY + h.hitH / 2.0f;
  Spot here{ColumnOf(cx), TruncToInt(feet + 1.0f) / MAP_CELL_SIZE};
  const bool inMap = here.col >= 0 && here.col < MAP_COLUMNS && here.row >= 0 && here.row < MAP_ROWS;
  const int body = MoverOfPlayer().bodyRows;
  if (inMap && !CanStand(terrain_, here.col, here.row, body)) {
    for (float x : {cx - h.hitW / 2.0f + 1.0f, cx + h.hitW / 2.0f - 1.0f}) {
      const int col = ColumnOf(x);
      if (col >= 0 && col < MAP_COLUMNS && CanStand(terrain_, col, here.row, body)) {
        here.col = col;
        break;
      }
    }
  }
  return here;
}

// Toward the goal spots over the room's terrain. True while the body stands
// on one of them.
bool RoutePilot::MoveToGoal() {
  const PlayerRecord& p = Player();
  const ObjectHeader& h = p.header;
  const float cx = h.x + h.hitOffX;
  ReadTerrain();
  const Spot here = Here();
  const bool inMap = here.col >= 0 && here.col < MAP_COLUMNS && here.row >= 0 && here.row < MAP_ROWS;
  if (jumpHold_ > 0) {
    --jumpHold_;
    Hold(JumpBit());
  }
  if (p.stairMode != 0) {
    // Arrived on the stairs of an upper or lower edge: on into the room.
    Hold(entryKind == ENTRY_AT_BOTTOM ? UP : DOWN);
    return false;
  }
  if (h.airborne != 0) {
    // Up with the button held, then across to where the step leads; thrown
    // up by something else (a spring), on toward the next step.
    ++jumpFrames_;
    if (jumping_ && h.fallSpeed < 0.0f && (jumpLength_ == 0 || jumpFrames_ < jumpLength_)) Hold(JumpBit());
    if (airToward_ < 0 && !jumping_ && h.fallSpeed < 0.0f && !path_.empty())
      airToward_ = path_[std::min(pathNext_, path_.size() - 1)].to.col;
    if (airToward_ >= 0) SteerInAir(airToward_);
    return false;
  }
  jumping_ = false;
  airToward_ = -1;
  if (inMap && goal_[here.row * MAP_COLUMNS + here.col] != 0) return true;

  // The blocks that repeat, as learned by now: a new lesson plans again.
  watch_.Fill(timing_);
  if (timing_.Fingerprint() != timingPlanned_) {
    timingPlanned_ = timing_.Fingerprint();
    path_.clear();
    pathFrom_ = Spot{-1, -1};
  }
  // Where on the path the body stands; off it, plan again.
  size_t next = path_.size();
  if (here.col == pathFrom_.col && here.row == pathFrom_.row) {
    next = 0;
  } else {
    for (size_t i = 0; i < path_.size(); ++i)
      if (path_[i].to.col == here.col && path_[i].to.row == here.row) next = i + 1;
  }
  if (next >= path_.size()) {
    pathFrom_ = here;
    // Timed by the blocks that repeat; where no moment of theirs lets the
    // body through, as if they were not there.
    const Mover mover = MoverOfPlayer();
    if (!inMap || (!planner_.Plan(terrain_, mover, RoomColumns(), here, goal_, path_, &timing_) &&
                   !planner_.Plan(terrain_, mover, RoomColumns(), here, goal_, path_))) {
      path_.clear();
      // No path over the terrain (none at all, or the body stands where it
      // has no room): head for the nearest goal column and jump over what
      // is in the way.
      int best = -1;
      for (int i = 0; i < NODES; ++i) {
        if (goal_[i] == 0) continue;
        if (best < 0 || std::abs(i % MAP_COLUMNS - here.col) < std::abs(best % MAP_COLUMNS - here.col)) best = i;
      }
      if (best >= 0) {
        HoldToward(ColumnCentre(best % MAP_COLUMNS), 2.0f);
        // A jump over what stops the walk carries on across in the air.
        airToward_ = best % MAP_COLUMNS;
      }
      JumpWhenStuck();
      return false;
    }
    next = 0;
  }
  if (next != pathNext_) {
    pathNext_ = next;
    nearest_ = 1e9f;
    unnearer_ = 0;
  }
  const PathStep& step = path_[next];
  switch (step.kind) {
    case StepKind::WALK:
    case StepKind::FALL: {
      if (WaitForTheMoment(step, here)) {
        nearest_ = 1e9f;
        unnearer_ = 0;
        break;
      }
      const float target = ColumnCentre(step.to.col);
      HoldToward(target, 2.0f);
      airToward_ = step.to.col;
      // Held back (a block moving against it, a wall the terrain does not
      // show): jump toward the step.
      const float distance = std::fabs(target - cx);
      if (distance < nearest_ - 0.5f) {
        nearest_ = distance;
        unnearer_ = 0;
      } else if (++unnearer_ >= STUCK_AFTER) {
        unnearer_ = 0;
        nearest_ = 1e9f;
        JumpToward(step.to.col, 0);
        jumpHold_ = STUCK_JUMP_FRAMES;
      }
      break;
    }
    case StepKind::DROP:
      if (WaitForTheMoment(step, here)) break;
      Hold(DOWN);
      Tap(JumpBit());
      break;
    case StepKind::JUMP: {
      const float centre = ColumnCentre(here.col);
      if (std::fabs(cx - centre) > JUMP_CENTRE_SLACK) {
        HoldToward(centre, 1.0f);
        JumpWhenStuck();
        break;
      }
      if (WaitForTheMoment(step, here)) break;
      JumpToward(step.toward, step.hold);
      break;
    }
  }
  return false;
}

// A step that meets a block that comes and goes or moves waits on the
// ground where it starts for a moment that lets it through: while the block
// is still being learned, and while a later moment of its period would let
// the step through when this one does not. A step no moment lets through is
// taken at once, as is one waited for too long.
bool RoutePilot::WaitForTheMoment(const PathStep& step, Spot here) {
  if (timing_.Empty()) return false;
  const ObjectHeader& h = Player().header;
  const Mover mover = MoverOfPlayer();
  if (step.kind == StepKind::JUMP) {
    Spot landing;
    FlyJump(terrain_, mover, RoomColumns(), here, step.toward, step.hold, landing, &stepFlight_);
  } else {
    SweepStep(mover, h.x + h.hitOffX, h.y + h.hitOffY, step.to, step.kind, stepFlight_);
  }
  const bool wait = timing_.MeetsUnlearned(stepFlight_, mover) || timing_.FirstClearDelay(stepFlight_, mover) > 0;
  if (!wait) {
    waited_ = 0;
    return false;
  }
  return ++waited_ <= LONGEST_WAIT;
}

// Walking but not moving: jump, holding the way.
void RoutePilot::JumpWhenStuck() {
  const ObjectHeader& h = Player().header;
  if (!Grounded() || (bits_ & (LEFT | RIGHT)) == 0) {
    stillFrames_ = 0;
    lastX_ = h.x;
    return;
  }
  stillFrames_ = std::fabs(h.x - lastX_) < 0.5f ? stillFrames_ + 1 : 0;
  lastX_ = h.x;
  if (stillFrames_ >= STUCK_AFTER && (held_ & JumpBit()) == 0) {
    Tap(JumpBit());
    jumpHold_ = STUCK_JUMP_FRAMES;
    stillFrames_ = 0;
  }
}

// ---- the legs ------------------------------------------------------------

// Once the leg has acted and the run is in another stage: the leg is done
// where it was expected to lead (any stage when that is not known), else it
// fails. True when it has left.
bool RoutePilot::LeftTheStage(const char* way) {
  if (actingFrom_ == 0 || currentStage == CurrentLeg().stage) return false;
  if (expected_ >= 0 && currentStage != expected_) {
    Fail(std::string("the ") + way + " led to stage " + std::to_string(currentStage) + ", not " +
         std::to_string(expected_));
  } else {
    Complete();
  }
  return true;
}

void RoutePilot::StepExit() {
  const Leg& leg = CurrentLeg();
  const bool settled = Settle();
  if (!settled) return;
  if (LeftTheStage("exit")) return;
  if (actingFrom_ == 0) {
    if (!BeginActing()) return;
    const int exits[4] = {exitLeft, exitRight, exitUp, exitDown};
    expected_ = exits[static_cast<int>(leg.edge)];
    // Stage 25's upper edge leads to 26 while the view is in its left part.
    if (leg.edge == Edge::UP && currentStage == 25) expected_ = -1;
    if (expected_ == 0) {
      Fail("the room has no exit there");
      return;
    }
  }
  const PlayerRecord& p = Player();
  if (leg.edge == Edge::LEFT || leg.edge == Edge::RIGHT) {
    const ColumnRange room = RoomColumns();
    // Near the edge the way out is held whatever the map says: the last
    // column may hold no standing spot of its own.
    const bool left = leg.edge == Edge::LEFT;
    const float edgeX = left ? cameraMinX : cameraMaxX + 640.0f;
    if (Grounded() && std::fabs(p.header.x - edgeX) < 2.0f * CELL) {
      Hold(left ? LEFT : RIGHT);
      JumpWhenStuck();
      return;
    }
    if (!goalSet_) {
      if (leg.edge == Edge::LEFT) {
        SetGoalColumns(room.first, room.first);
      } else {
        SetGoalColumns(room.last, room.last);
      }
    }
    if (MoveToGoal()) {
      Hold(leg.edge == Edge::LEFT ? LEFT : RIGHT);
      JumpWhenStuck();
    }
    return;
  }
  // Up and down go by the stairs at the foot or head of which the body
  // stands; on them, the way out is held.
  const bool up = leg.edge == Edge::UP;
  if (p.stairMode != 0) {
    Hold(up ? UP : DOWN);
    return;
  }
  if (!goalSet_) {
    ReadTerrain();
    std::fill(goal_.begin(), goal_.end(), 0);
    const ColumnRange room = RoomColumns();
    const int body = MoverOfPlayer().bodyRows;
    for (int row = 0; row + 1 < MAP_ROWS; ++row) {
      for (int col = room.first; col <= room.last; ++col) {
        const int cell = stageMap[row][col];
        const bool match = up ? (cell == MAP_CELL_ENTRY_UP_A || cell == MAP_CELL_ENTRY_UP_B)
                              : (cell == MAP_CELL_ENTRY_DOWN_A || cell == MAP_CELL_ENTRY_DOWN_B);
        if (match && CanStand(terrain_, col, row + 1, body)) goal_[(row + 1) * MAP_COLUMNS + col] = 1;
      }
    }
    goalSet_ = true;
    if (std::find(goal_.begin(), goal_.end(), 1) == goal_.end()) {
      Fail(up ? "the room has no stairs up" : "the room has no stairs down");
      return;
    }
  }
  // At the stairs only the way is held: the control walks the body onto them.
  if (MoveToGoal()) Hold(up ? UP : DOWN);
}

void RoutePilot::StepDoor() {
  const Leg& leg = CurrentLeg();
  if (!Settle()) return;
  if (LeftTheStage("door")) return;
  if (actingFrom_ == 0) {
    if (!BeginActing()) return;
    const DoorEntry& entry = doorTable[leg.stage][leg.door];
    expected_ = entry.destStage;
    doorX_ = static_cast<float>(entry.x);
    doorY_ = static_cast<float>(entry.y);
  }
  // The door's object: where the room begin put it from the table.
  const StageObjectRecord* door = nullptr;
  for (const StageObjectRecord& o : stageObjects)
    if (o.header.state != 0 && IsDoorKind(o.stageObjectKind) && o.header.x == doorX_ && o.header.y == doorY_)
      door = &o;
  if (door == nullptr) {
    Fail("door " + std::to_string(leg.door) + " is not in the room");
    return;
  }
  const PlayerRecord& p = Player();
  const ObjectHeader& h = p.header;
  if (!goalSet_) {
    // Every spot where the standing body touches the door.
    ReadTerrain();
    std::fill(goal_.begin(), goal_.end(), 0);
    const HitBox target = HitBoxOf(door->header);
    const HitBox touch = TouchBoxOf(p);
    const float feetBelowY = h.hitOffY + h.hitH / 2.0f;
    const float halfW = (touch.right - touch.left) / 2.0f;
    const int body = MoverOfPlayer().bodyRows;
    for (int row = 1; row < MAP_ROWS; ++row) {
      const float y = row * CELL - feetBelowY;
      const float top = y + (touch.top - h.y);
      const float bottom = y + (touch.bottom - h.y);
      if (!(top < target.bottom - 1.0f && target.top + 1.0f < bottom)) continue;
      for (int col = 0; col < MAP_COLUMNS; ++col) {
        const float lo = col * CELL + 4.0f;
        const float hi = col * CELL + CELL - 4.0f;
        const bool reach = hi + halfW > target.left + 1.0f && lo - halfW < target.right - 1.0f;
        if (reach && CanStand(terrain_, col, row, body)) goal_[row * MAP_COLUMNS + col] = 1;
      }
    }
    // A door above where this member standing reaches (a short member, a
    // door on the floor): the spots under it from which a jump reaches it.
    if (std::find(goal_.begin(), goal_.end(), 1) == goal_.end()) SetDoorJumpGoal(target);
    // A door at the room's foot, below where anyone standing reaches: the
    // spots beside the opening over it, from which a step toward the door
    // falls into it.
    if (std::find(goal_.begin(), goal_.end(), 1) == goal_.end()) SetFootDoorGoal(ColumnOf(doorX_));
    goalSet_ = true;
    if (std::find(goal_.begin(), goal_.end(), 1) == goal_.end()) {
      Fail("nowhere to stand at door " + std::to_string(leg.door));
      return;
    }
  }
  if (doorByJump_) {
    LeapAtDoor(*door);
    return;
  }
  // At the door's arrival point the body touches the door, whatever the
  // planner makes of the cells there.
  const bool atDoor = std::fabs(h.x - doorX_) <= DOOR_STAND_SLACK && std::fabs(h.y - (doorY_ + 13.0f)) < CELL / 2.0f &&
                      Grounded();
  if (!atDoor && !MoveToGoal()) return;
  // At the door. Open, it takes whoever touches it: into it.
  if (door->header.state == DOOR_OPEN || door->header.state == DOOR_HIDDEN_OPEN) {
    HoldToward(doorX_, 2.0f);
    return;
  }
  // Shut: strike it until it opens. A swing reaches from the body's front,
  // so the body must not stand past the door's centre in the way it faces;
  // too near on the wrong side, it backs off a few steps and turns.
  const float dx = doorX_ - h.x;
  const bool facingRight = h.facing == 1;
  if (counter_ > 0) {
    --counter_;
    Hold(dx > 0.0f ? LEFT : RIGHT);
    return;
  }
  const bool inReach = facingRight ? dx >= 0.0f && dx < DOOR_STRIKE_REACH : dx <= 0.0f && -dx < DOOR_STRIKE_REACH;
  if (inReach) {
    Tap(AttackBit());
    return;
  }
  if (std::fabs(dx) < DOOR_STRIKE_REACH && (dx > 0.0f) != facingRight && std::fabs(dx) < 2.0f * CELL / 4.0f) {
    counter_ = DOOR_BACK_OFF_FRAMES;
    return;
  }
  Hold(dx > 0.0f ? RIGHT : LEFT);
  JumpWhenStuck();
}

// The spots from which a jump straight up, from near the x nearest the door
// the spot's column allows, carries the touch box into the door's box
// before anything overhead stops the rise.
void RoutePilot::SetDoorJumpGoal(const HitBox& door) {
  const PlayerRecord& p = Player();
  const ObjectHeader& h = p.header;
  const HitBox touch = TouchBoxOf(p);
  const Mover mover = MoverOfPlayer();
  const float feetBelowY = h.hitOffY + h.hitH / 2.0f;
  for (int row = 1; row < MAP_ROWS; ++row) {
    const float y = row * CELL - 1.0f - feetBelowY;
    const float head = y + h.hitOffY - h.hitH / 2.0f;
    for (int col = 0; col < MAP_COLUMNS; ++col) {
      const float x = std::clamp(doorX_, col * CELL + 4.0f, col * CELL + CELL - 4.0f);
      // Within the slack the pilot jumps from, on either side of x.
      const float slack = JUMP_CENTRE_SLACK + 1.0f;
      if (!(x + (touch.right - h.x) > door.left + slack && x + (touch.left - h.x) < door.right - slack)) continue;
      if (!CanStand(terrain_, col, row, mover.bodyRows)) continue;
      // Mud holds a jump back, and the first solid cell over the body's
      // width stops it.
      const float power = terrain_.Cell(col, row) == MAP_CELL_MUD ? h.jumpPower / 1.3f : h.jumpPower;
      float rise = JumpRise(power, h.gravity);
      const int firstCol = ColumnOf(x + h.hitOffX - mover.halfW);
      const int lastCol = ColumnOf(x + h.hitOffX + mover.halfW);
      for (int r = row - mover.bodyRows - 1; r >= 0; --r) {
        bool solid = false;
        for (int c = firstCol; c <= lastCol; ++c) solid = solid || IsSolidCell(terrain_.Cell(c, r));
        if (solid) {
          rise = std::min(rise, head - (r + 1) * CELL);
          break;
        }
      }
      const float top = y - rise + (touch.top - h.y);
      const float bottom = y + (touch.bottom - h.y);
      if (top < door.bottom - 1.0f && door.top + 1.0f < bottom) {
        goal_[row * MAP_COLUMNS + col] = 1;
        doorByJump_ = true;
      }
    }
  }
}

// From a spot under a door only a jump reaches: at the x nearest the door
// the column allows, straight up with the button held; a door still shut is
// struck in the air as the swing meets it, an open one takes the body as
// its touch box meets it.
void RoutePilot::LeapAtDoor(const StageObjectRecord& door) {
  const PlayerRecord& p = Player();
  const ObjectHeader& h = p.header;
  const Spot here = Here();
  const float x = std::clamp(doorX_, here.col * CELL + 4.0f, here.col * CELL + CELL - 4.0f);
  if (leaping_ && h.airborne != 0) {
    if (h.fallSpeed < 0.0f) Hold(JumpBit());
    HoldToward(x, 1.0f);
    const bool open = door.header.state == DOOR_OPEN || door.header.state == DOOR_HIDDEN_OPEN;
    if (!open && SwingReady(p) && TouchesOrMeets(MeleeBoxOf(p, 2), HitBoxOf(door.header))) Tap(AttackBit());
    return;
  }
  leaping_ = false;
  if (!MoveToGoal()) return;
  if (std::fabs(h.x - x) > JUMP_CENTRE_SLACK) {
    HoldToward(x, 1.0f);
    JumpWhenStuck();
    return;
  }
  Tap(JumpBit());
  leaping_ = (bits_ & JumpBit()) != 0;
}

// A swing reaches from the body's front as far as the member's attack box;
// a door it meets opens, and an open door takes whoever touches it. With
// both playing, both pads strike alike. `eitherSide`: behind the body too
// (a swing pressed during another comes after it, when the body may have
// turned).
bool RoutePilot::WayOutInFront(bool eitherSide) const {
  for (int slot = 0; slot < 2; ++slot) {
    const bool plays = playMode == PLAY_MODE_BOTH || slot == Slot();
    if (plays && WayOutInFrontOf(players[slot], eitherSide)) return true;
  }
  return false;
}

bool RoutePilot::WayOutInFrontOf(const PlayerRecord& p, bool eitherSide) const {
  const ObjectHeader& h = p.header;
  const float ahead = h.facing == 1 ? 1.0f : -1.0f;
  float reach = 0.0f;
  for (float far : p.attackBoxFar) reach = std::max(reach, far);
  for (const StageObjectRecord& o : stageObjects) {
    if (!LeadsOut(o)) continue;
    const float along = eitherSide ? std::fabs(o.header.x - h.x) : (o.header.x - h.x) * ahead;
    // A swing goes on for its frames while the body walks on.
    const float travel = std::fabs(h.vx) * static_cast<float>(p.attackFrames);
    const float span = h.hitW / 2.0f + reach + o.header.hitW / 2.0f + travel;
    if (along > -o.header.hitW && along < span && std::fabs(o.header.y - h.y) < DOOR_REACH) return true;
  }
  return false;
}

void RoutePilot::StepBoss() {
  const Leg& leg = CurrentLeg();
  // The last boss's body starts the ending by itself.
  if (endingMode != 0 && seen_) {
    Complete();
    return;
  }
  if (!Settle()) return;
  if (!BeginActing()) return;
  if (currentStage != leg.stage) {
    Fail("the run left the room");
    return;
  }
  // A write a boss leg may make: hits take no HP until it ends.
  if (leg.invulnerable && !invulnerableSet_) {
    invulnerableBefore_ = invulnerablePlayers;
    invulnerablePlayers = 1;
    invulnerableSet_ = true;
  }
  const EnemyRecord* body = nullptr;
  for (const EnemyRecord& e : enemies) {
    if (body == nullptr && IsDefeatedBody(e)) body = &e;
  }
  // Once the boss lies beaten its copies may still stand: the body first,
  // and no figure is fought once the boss's gauge has gone.
  if (bossRoom != 0) gaugeShown_ = true;
  const bool fightOver = gaugeShown_ && bossRoom == 0;
  const EnemyRecord* boss = body == nullptr && !fightOver ? BossFigure() : nullptr;
  const ObjectHeader& h = Player().header;
  if (boss != nullptr) {
    seen_ = true;
    if (bossRoom != 0 && bossGaugeIntroFrames < 137) return;
    // A write a boss leg may make: its hit points, once, as it begins.
    if (leg.bossHp > 0 && !bossHpSet_ && IsBossEnemy(enemies[1])) {
      enemies[1].hp = leg.bossHp;
      bossHpSet_ = true;
    }
    // Whether the boss is hurt is read off its gauge, as a player does.
    sinceHit_ = bossGaugeHp < lastHp_ ? 0 : sinceHit_ + 1;
    lastHp_ = bossGaugeHp;
    // A boss that throws off this member's swings with the blocked spark
    // (and freezes the swinger) guards against them: they only stun it,
    // never hurt it, however late in the swing they land, and only a heavy
    // member's swing gets through. The pilot fights it with shots, which no
    // guard stops.
    const int member = SlotMemberOf(Player());
    if (member != guardSeenBy_) guarded_ = false;
    if (boss->stunned != 0 && boss->header.state == ENEMY_STATE_ACTIVE && boss->knockBackTimer > 0) {
      guarded_ = true;
      guardSeenBy_ = member;
    }
    if (guarded_) {
      FightWithShots(*boss);
      return;
    }
    const float dx = boss->header.x - h.x;
    const bool right = dx > 0.0f;
    // Invulnerable, the party fights at close quarters, facing the boss,
    // jumping at it when it is above.
    // Unhurt for long, the pilot changes between fighting on the boss and
    // standing off: what reaches one boss misses another.
    unhurt_ = bossGaugeHp < lastUnhurtHp_ ? 0 : unhurt_ + 1;
    lastUnhurtHp_ = bossGaugeHp;
    if (unhurt_ >= BOSS_UNHURT_CHANGE) {
      standOff_ = !standOff_;
      unhurt_ = 0;
    }
    const float far = standOff_ ? BOSS_FAR : BOSS_CLOSE;
    const float near = standOff_ ? BOSS_NEAR : 0.0f;
    if (std::fabs(dx) > far) {
      Hold(right ? RIGHT : LEFT);
    } else if (std::fabs(dx) < near && stillFrames_ < STUCK_AFTER) {
      Hold(right ? LEFT : RIGHT);
    } else if ((h.facing == 1) != right) {
      Hold(right ? RIGHT : LEFT);
    }
    JumpWhenStuck();
    const bool above = boss->header.y < h.y - CELL;
    if ((above || sinceHit_ >= BOSS_UNHURT_JUMP) && Grounded() && (held_ & JumpBit()) == 0) {
      Tap(JumpBit());
      jumpHold_ = STUCK_JUMP_FRAMES;
      sinceHit_ = 0;
    }
    if (jumpHold_ > 0) {
      --jumpHold_;
      Hold(JumpBit());
    }
    // An attack opens a door it hits once the fight is over, and an open
    // door takes the players out: none while a way out stands within reach
    // on either side, since a swing pressed now may come after the boss falls.
    // A press before the swing is ready waits and swings later, wherever the
    // body then stands: the pilot presses only when it swings at once.
    const PlayerRecord& p = Player();
    if (SwingReady(p) && !WayOutInFront(true)) Tap(AttackBit());
    return;
  }
  if (body != nullptr) {
    seen_ = true;
    bodySeen_ = true;
    // Touch the body: stand over it.
    // A body that leaves by itself is not followed out of the room: once
    // it is past the room's ends, the fight is over.
    if (body->header.x < cameraMinX || body->header.x > cameraMaxX + 640.0f) {
      Complete();
      return;
    }
    const float half = 2.1f * body->header.hitW - 2.0f;
    // Short of the room's ends by more than a step, so as not to leave by
    // them, but near enough to reach a body lying against a wall.
    const float x = std::clamp(body->header.x, cameraMinX + CELL / 2.0f, cameraMaxX + 640.0f - CELL / 2.0f);
    if (std::fabs(x - h.x) > half) HoldToward(x, 0.0f);
    JumpWhenStuck();
    if (jumpHold_ > 0) {
      --jumpHold_;
      Hold(JumpBit());
    }
    return;
  }
  // The gauge goes a frame before the body lies there.
  if (fightOver && !bodySeen_ && ++bodyWait_ < BODY_WAIT) return;
  // Beaten, the body touched or gone by itself, the message answered.
  if (seen_) {
    Complete();
    return;
  }
  if (!seen_ && played_ > NOTHING_BEGINS_AFTER) Fail("no boss in the room");
}

// Which figure drawn as a boss the pilot fights. A boss may leave copies of
// itself that look just like it; the pilot tells them apart as a player
// does, by striking them: it fights the figure nearest, and one that stood
// within reach for long while the boss's gauge never fell is a copy, passed
// over while it stands. When every figure has been passed over, all are
// tried again.
const EnemyRecord* RoutePilot::BossFigure() {
  const ObjectHeader& h = Player().header;
  const bool gaugeFell = bossGaugeHp < figureGauge_;
  figureGauge_ = bossGaugeHp;
  if (figure_ >= 0 && !LooksLikeABoss(enemies[figure_])) figure_ = -1;
  for (int i = 0; i < ENEMY_COUNT; ++i) {
    const bool looks = LooksLikeABoss(enemies[i]);
    if (!looks) passedOver_[i] = 0;
    // A figure that appears on the one fought leaves the eye unsure which
    // of the two it was following: the choice is made again.
    if (looks && figureSeen_[i] == 0 && figure_ >= 0 &&
        std::fabs(enemies[i].header.x - enemies[figure_].header.x) <= FIGURE_OVERLAP &&
        std::fabs(enemies[i].header.y - enemies[figure_].header.y) <= FIGURE_OVERLAP) {
      figure_ = -1;
    }
    figureSeen_[i] = looks ? 1 : 0;
  }
  if (figure_ >= 0) {
    const ObjectHeader& f = enemies[figure_].header;
    if (gaugeFell) {
      figureInReach_ = 0;
    } else if (std::fabs(f.x - h.x) <= FIGURE_REACH && std::fabs(f.y - h.y) <= FIGURE_REACH) {
      ++figureInReach_;
    }
    if (figureInReach_ >= COPY_AFTER) {
      passedOver_[figure_] = 1;
      figure_ = -1;
    }
  }
  if (figure_ < 0) {
    figureInReach_ = 0;
    for (int round = 0; round < 2 && figure_ < 0; ++round) {
      float nearest = 0.0f;
      for (int i = ENEMY_COUNT - 1; i >= 0; --i) {
        const EnemyRecord& e = enemies[i];
        if (figureSeen_[i] == 0 || passedOver_[i] != 0) continue;   // seen above, this frame
        const float d = std::fabs(e.header.x - h.x) + std::fabs(e.header.y - h.y);
        if (figure_ < 0 || d < nearest) {
          figure_ = i;
          nearest = d;
        }
      }
      if (figure_ < 0) std::fill(passedOver_.begin(), passedOver_.end(), 0);
    }
  }
  return figure_ >= 0 ? &enemies[figure_] : nullptr;
}

// Shots at the boss: from the ground, facing it at a shot's distance, and
// aimed up when it is above. The shot button guards on the ground, which
// stops the walk, so it is let go to move; and it is let go when the gauge
// no longer pays for a volley, until the gauge is full again.
void RoutePilot::FightWithShots(const EnemyRecord& boss) {
  const PlayerRecord& p = Player();
  const ObjectHeader& h = p.header;
  const int member = SlotMemberOf(p);
  const float gauge = member >= 0 ? roster[member].gauge : 0.0f;
  const float gaugeMax = member >= 0 ? static_cast<float>(roster[member].gaugeMax) : 0.0f;
  // The gauge's bar: empty for good while the button is held (nothing more
  // is paid), the button is let go until the bar is full.
  if (firing_) {
    gaugeStill_ = gauge == lastGauge_ ? gaugeStill_ + 1 : 0;
    if (gaugeStill_ >= SHOT_GAUGE_STALL) {
      firing_ = false;
      gaugeStill_ = 0;
    }
  } else if (gauge >= gaugeMax) {
    firing_ = true;
    gaugeStill_ = 0;
  }
  lastGauge_ = gauge;
  const float dx = boss.header.x - h.x;
  const bool right = dx > 0.0f;
  const bool facing = (h.facing == 1) == right;
  const bool above = boss.header.y < h.y - CELL;
  const float dist = std::fabs(dx);
  const bool inBand = dist >= SHOT_NEAR && dist <= SHOT_FAR;
  if (Grounded()) {
    if (inBand && facing && firing_) {
      Hold(ShotBit() | (above ? UP : 0));
      return;
    }
    // Out of the band: toward it, or away while the way back is open.
    if (dist > SHOT_FAR) {
      Hold(right ? RIGHT : LEFT);
    } else if (dist < SHOT_NEAR && stillFrames_ < STUCK_AFTER) {
      Hold(right ? LEFT : RIGHT);
    } else if (!facing) {
      Hold(right ? RIGHT : LEFT);
    }
    JumpWhenStuck();
  } else if (firing_) {
    Hold(ShotBit() | (above ? UP : 0));
  }
  if (jumpHold_ > 0) {
    --jumpHold_;
    Hold(JumpBit());
  }
}

void RoutePilot::StepWait() {
  const Leg& leg = CurrentLeg();
  const bool settled = Settle();
  if (actingFrom_ == 0) {
    if (!settled || !BeginActing()) return;
    // Walk away from the arrival, between the room's ends and whatever
    // would take the players out of it.
    const float x = Player().header.x;
    float low = cameraMinX + PATROL_MARGIN;
    float high = cameraMaxX + 640.0f - PATROL_MARGIN;
    float nearest = 1e9f;
    float nearestX = x;
    for (const StageObjectRecord& o : stageObjects) {
      if (!LeadsOut(o)) continue;
      const float ox = o.header.x;
      if (ox <= x) low = std::max(low, ox + PATROL_AVOID);
      if (ox >= x) high = std::min(high, ox - PATROL_AVOID);
      if (std::fabs(ox - x) < nearest) {
        nearest = std::fabs(ox - x);
        nearestX = ox;
      }
    }
    if (high - low < 2.0f * PATROL_AVOID && nearest < PATROL_AVOID) {
      // Arrived at a door: the stretch beside it on the roomier side.
      float leftHigh = nearestX - PATROL_AVOID, rightLow = nearestX + PATROL_AVOID;
      float leftLow = cameraMinX + PATROL_MARGIN, rightHigh = cameraMaxX + 640.0f - PATROL_MARGIN;
      for (const StageObjectRecord& o : stageObjects) {
        if (!LeadsOut(o) || o.header.x == nearestX) continue;
        if (o.header.x < nearestX) leftLow = std::max(leftLow, o.header.x + PATROL_AVOID);
        if (o.header.x > nearestX) rightHigh = std::min(rightHigh, o.header.x - PATROL_AVOID);
      }
      if (leftHigh - leftLow > rightHigh - rightLow) {
        low = leftLow;
        high = leftHigh;
      } else {
        low = rightLow;
        high = rightHigh;
      }
    }
    patrolLow_ = low;
    patrolHigh_ = std::max(low, high);
    patrolRight_ = x - patrolLow_ < patrolHigh_ - x;
  }
  // Only frames of play count: not those of a pause or another screen.
  if (played_ >= leg.frames) {
    if (currentStage != leg.stage) {
      Fail("the run left the room during the wait");
    } else {
      Complete();
    }
    return;
  }
  if (!settled) return;
  if (currentStage != leg.stage) {
    Fail("the run left the room during the wait");
    return;
  }
  // Arrived on the stairs: on into the room until off them, since the
  // patrol's left or right could lead back down or up through the edge.
  if (Player().stairMode != 0) {
    Hold(entryKind == ENTRY_AT_BOTTOM ? UP : DOWN);
    return;
  }
  const ObjectHeader& h = Player().header;
  // With both playing, both pads hold the same: the patrol turns when either
  // player reaches its end, so that neither walks on out of the room.
  float lowest = h.x, highest = h.x;
  if (playMode == PLAY_MODE_BOTH) {
    lowest = std::min(players[0].header.x, players[1].header.x);
    highest = std::max(players[0].header.x, players[1].header.x);
  }
  if (patrolRight_ && highest >= patrolHigh_) patrolRight_ = false;
  if (!patrolRight_ && lowest <= patrolLow_) patrolRight_ = true;
  if (patrolHigh_ - patrolLow_ >= 8.0f) Hold(patrolRight_ ? RIGHT : LEFT);
  JumpWhenStuck();
  ++counter_;
  if (counter_ % PATROL_JUMP_EVERY == 0 && Grounded()) jumpHold_ = PATROL_JUMP_FRAMES;
  if (jumpHold_ > 0) {
    --jumpHold_;
    Hold(JumpBit());
  }
  // Never a strike that could open a door: a knock back could carry the
  // players through it. A shot may open a door far off; the patrol keeps the
  // players away from every door.
  if (h.x < patrolLow_ - 8.0f || h.x > patrolHigh_ + 8.0f) return;
  // The shot button fires the member's shots from its gauge, which refills
  // only while the button is up; on the ground it guards, which stops the
  // walk and the swings. So the pilot fires in the air while the gauge is at
  // least half full, and swings otherwise.
  const int member = SlotMemberOf(Player());
  const bool gaugeUp = member >= 0 && roster[member].gauge * 2.0f >= static_cast<float>(roster[member].gaugeMax);
  if ((jumpHold_ > 0 || !Grounded()) && gaugeUp) {
    Hold(ShotBit());
  } else if (!WayOutInFront()) {
    Tap(AttackBit());
  }
}

// Nothing pressed once the players are in play: whatever takes them out of
// the room fails the leg.
void RoutePilot::StepStand() {
  const Leg& leg = CurrentLeg();
  const bool settled = Settle();
  if (actingFrom_ == 0 && (!settled || !BeginActing())) return;
  if (currentStage != leg.stage) {
    Fail("the run left the room while the players stood");
    return;
  }
  // Only frames of play count, as for a wait.
  if (played_ >= leg.frames) Complete();
}

void RoutePilot::StepTeleport() {
  const Leg& leg = CurrentLeg();
  if (!Settle()) return;
  if (phase_ == 1) {
    if (currentStage == leg.destination) Complete();
    return;
  }
  if (!BeginActing()) return;
  float x = leg.entry.x;
  float y = leg.entry.y;
  if (leg.entry.door >= 0 && !FindDoorArrival(leg.destination, leg.entry.door, x, y)) {
    Fail("stage " + std::to_string(leg.destination) + " has no arrival point " + std::to_string(leg.entry.door));
    return;
  }
  // The room change a door (to a point) or an edge (to an edge) makes.
  const bool edge = leg.entry.kind != ENTRY_AT_POSITION;
  if (!edge) {
    leftRoomEntryX = entryX;
    leftRoomEntryY = entryY;
  }
  currentStage = leg.destination;
  entryX = x;
  entryY = y;
  entryKind = leg.entry.kind;
  entryFlag = leg.entry.kind == ENTRY_AT_TOP || leg.entry.kind == ENTRY_AT_BOTTOM ? ENTRY_STAIR_MODE : 0;
  entryFacing = Player().header.facing;
  screenState = edge ? SCREEN_ROOM_CHANGE : SCREEN_AREA_CARD;
  screenTimer = edge ? 0 : 1;
  phase_ = 1;
}

void RoutePilot::StepEnding() {
  if (InTitle()) {
    if (seen_) {
      Complete();
    } else {
      Fail("the title came without the ending");
    }
    return;
  }
  if (actingFrom_ == 0) Begin();
  if (endingMode != 0) {
    seen_ = true;
    return;
  }
  if (!seen_) {
    Settle();
    if (played_ > NOTHING_BEGINS_AFTER) Fail("the ending has not begun");
  }
}

void RoutePilot::StepTitleLoad() {
  const Leg& leg = CurrentLeg();
  if (!InTitle()) {
    if (phase_ == 0) return;   // the game before the title: the ending's tail
    if (Settle()) Complete();
    return;
  }
  if (actingFrom_ == 0) Begin();
  const int decide = actionMasks[0][ACTION_DECIDE];
  switch (titleState) {
    case TITLE_MAIN:
      if (frameCounter < 4) return;
      if (mainMenuCursor != 0) {
        Tap(UP);
      } else {
        Tap(decide);
      }
      break;
    case TITLE_SLOT_SELECT:
      if (titleTimer < SUB_SCREEN_INPUT_FRAME) return;
      if (slotCursor != leg.slot - 1) {
        Tap(slotCursor < leg.slot - 1 ? RIGHT : LEFT);
      } else {
        Tap(decide);
        if ((bits_ & decide) != 0) phase_ = 1;
      }
      break;
    case TITLE_DIFFICULTY: Fail("slot " + std::to_string(leg.slot) + " is empty"); break;
    default: Tap(actionMasks[0][ACTION_CANCEL]); break;
  }
}

}  // namespace headless
