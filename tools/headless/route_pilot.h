// The pilot of wivel-headless --route: plays a route (route.h) leg by leg
// through the pad input the game reads, as --input does, deciding each
// frame's buttons from what it reads of the game after the frame before:
// the players, the stage and its map, the screen, the doors and the
// enemies. It writes nothing of the game but for the teleport legs, which
// put the game into a room change as a door or an edge would, and a boss
// leg's hit points set.
//
// A leg that is not done within its budget, counted from its begin (the
// first frame it finds the run settled where it starts), that has not begun
// SETTLE_BUDGET frames after the leg before it ended, that finds the run
// somewhere else than its stage, or that cannot be done at all (a door the
// room does not have, an edge that leads nowhere, a game over, a
// member-switch pause it cannot close) fails the route, naming the file,
// the line and the leg.
// The pilot answers the member-switch pause as a player does; the frames in
// it count toward no budget, and a wait counts frames of play only.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "headless/input_script.h"
#include "headless/route.h"
#include "headless/route_paths.h"
#include "headless/route_timing.h"

struct EnemyRecord;
struct HitBox;
struct PlayerRecord;
struct StageObjectRecord;

namespace headless {

class RoutePilot {
 public:
  // `log` (may be null) gets a line as each leg begins to act and as it
  // ends: "LINE begin|end FRAME STAGE LEG".
  RoutePilot(std::vector<Leg> legs, std::string name, FILE* log);

  // After presented frame `frame`: the input of the next frame.
  InputLine Step(uint64_t frame);
  // The run ended at `frame`: a route not yet done fails.
  void EndRun(uint64_t frame);

  bool Finished() const { return leg_ >= legs_.size(); }
  bool Failed() const { return !failure_.empty(); }
  const std::string& Failure() const { return failure_; }

 private:
  const Leg& CurrentLeg() const { return legs_[leg_]; }
  void Fail(const std::string& what);
  void Complete();
  void Log(const char* event);
  bool InTitle() const;
  bool Settle();
  void AnswerPause();
  bool BeginActing();
  void Begin();
  int Slot() const;
  const PlayerRecord& Player() const;

  // Buttons.
  void Hold(int bits) { bits_ |= bits; }
  void Tap(int bits);
  int AttackBit() const;
  int JumpBit() const;
  int ShotBit() const;

  // Moving.
  bool Grounded() const;
  void HoldToward(float x, float slack);
  bool MoveToGoal();
  void SteerInAir(int toward);
  void JumpToward(int toward, int hold);
  void ReadTerrain();
  Spot Here() const;
  void JumpWhenStuck();
  bool WaitForTheMoment(const PathStep& step, Spot here);
  void SetGoalColumns(int firstCol, int lastCol);
  void SetFootDoorGoal(int col);
  void SetDoorJumpGoal(const HitBox& door);
  void LeapAtDoor(const StageObjectRecord& door);
  Mover MoverOfPlayer() const;
  ColumnRange RoomColumns() const;

  // The legs.
  bool LeftTheStage(const char* way);
  void StepExit();
  void StepDoor();
  bool WayOutInFront(bool eitherSide = false) const;
  bool WayOutInFrontOf(const PlayerRecord& p, bool eitherSide) const;
  void StepBoss();
  const EnemyRecord* BossFigure();
  void FightWithShots(const EnemyRecord& boss);
  void StepWait();
  void StepStand();
  void StepTeleport();
  void StepEnding();
  void StepTitleLoad();

  std::vector<Leg> legs_;
  std::string name_;
  FILE* log_;
  size_t leg_ = 0;
  std::string failure_;
  uint64_t frame_ = 0;
  uint64_t legBegan_ = 0;      // the frame the leg became the current one
  uint64_t actingFrom_ = 0;    // its begin: the frame it first found the run settled (0: not yet)
  uint64_t played_ = 0;        // world frames since then
  uint64_t paused_ = 0;        // frames in the member-switch pause since legBegan_, then since the begin
  uint64_t pauseFrames_ = 0;   // frames of the pause open now
  int lastTitleTimer_ = 0;

  int bits_ = 0;               // this frame's buttons
  int held_ = 0;               // the buttons given for the frame before

  // The leg's own state.
  int phase_ = 0;
  int expected_ = -1;          // the stage the leg should end in
  int counter_ = 0;
  bool seen_ = false;          // boss: a boss or its body was met
  int lastHp_ = 0;
  int sinceHit_ = 0;
  int unhurt_ = 0;
  int lastUnhurtHp_ = 0;
  bool standOff_ = false;
  bool bossHpSet_ = false;
  bool invulnerableSet_ = false;   // an invulnerable fight under way
  uint8_t invulnerableBefore_ = 0; // the run's own rule, given back after it
  bool guarded_ = false;       // the boss guards against this member's swings
  int guardSeenBy_ = -1;       // the member whose swings it guarded against
  bool firing_ = false;        // the shot button held for a boss
  int gaugeStill_ = 0;
  float lastGauge_ = 0.0f;
  bool gaugeShown_ = false;    // the boss's gauge stood during the leg
  bool bodySeen_ = false;      // the beaten boss's body lay in the room
  int bodyWait_ = 0;           // frames since the gauge went, with no body
  int figure_ = -1;            // the enemy slot of the figure fought
  int figureInReach_ = 0;      // frames it stood within reach, the gauge still
  int figureGauge_ = 0;        // the boss's gauge on the frame before
  std::vector<uint8_t> passedOver_;  // by enemy slot: figures taken for copies
  std::vector<uint8_t> figureSeen_;  // by enemy slot: a figure on the frame before
  float doorX_ = 0.0f;
  float doorY_ = 0.0f;
  bool doorByJump_ = false;    // door: reached only by jumping into it
  bool leaping_ = false;       // door: in a jump at it
  float patrolLow_ = 0.0f;
  float patrolHigh_ = 0.0f;
  bool patrolRight_ = true;

  // Moving: the terrain, the goal spots, the path to them, the jump under way.
  Terrain terrain_;
  uint64_t terrainHash_ = 0;   // of the terrain the path was planned over
  uint64_t laidSeen_ = 0;      // of the blocks, springs and updrafts last laid
  uint8_t mapSeen_[MAP_ROWS][MAP_COLUMNS] = {};   // the room map last read
  std::vector<uint8_t> goal_;
  bool goalSet_ = false;
  PathPlanner planner_;
  std::vector<PathStep> path_;
  Spot pathFrom_{-1, -1};
  size_t pathNext_ = 0;        // the step under way
  float nearest_ = 1e9f;       // how near the step's column the body has come
  int unnearer_ = 0;           // frames since it came nearer
  bool jumping_ = false;
  int jumpFrames_ = 0;         // frames since the jump was pressed
  int jumpLength_ = 0;         // frames its button is held (0: while rising)
  int airToward_ = -1;         // the column the body steers toward in the air
  int jumpHold_ = 0;           // frames the jump button stays held
  // The blocks that come and go or move, watched on the screen; the timing
  // the path was planned with, and how long the body has waited for a step.
  BlockWatch watch_;
  Timing timing_;
  uint64_t timingPlanned_ = 0;
  Flight stepFlight_;
  int waited_ = 0;
  float lastX_ = 0.0f;
  int stillFrames_ = 0;
};

}  // namespace headless
