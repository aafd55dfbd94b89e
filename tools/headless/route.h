// The route of wivel-headless --route: one leg a line, played by the pilot
// (route_pilot.h) through the same pad input as --input.
//
//   STAGE exit left|right|up|down     walk out through that edge (up and
//                                     down on the room's stairs)
//   STAGE door N                      open door N by attacking it, walk in
//   STAGE boss                        beat the room's boss with the party's
//                                     own attacks, touch the body, let the
//                                     message pass
//   STAGE boss hp N # reason          the same, the boss's hit points set to
//                                     N as the fight begins, for a fight the
//                                     pilot cannot win as it stands; the
//                                     reason is required
//   STAGE boss invulnerable # reason  the same, hits taking no HP from the
//                                     fight's start to its end, for a fight
//                                     the party cannot survive as the pilot
//                                     plays it; the reason is required
//   STAGE wait N                      N frames of play in the room (not
//                                     those of a pause or another screen),
//                                     walking away from the arrival,
//                                     jumping, swinging and firing
//   STAGE stand N                     N frames of play in the room,
//                                     pressing nothing
//   STAGE teleport S ENTRY # reason   the room change to S as a door or an
//                                     edge would make it (ENTRY in --entry's
//                                     forms), for a link the pilot cannot
//                                     walk; the reason is required
//   ending                            the ending, played to the title
//   title load SLOT                   load slot 1..10 from the title
//
// STAGE is the room the leg starts in. Any leg but wait and stand may end in
// "within N": its frame budget (each kind has its own by default), counted
// from the leg's begin. Text after '#' is a comment.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "headless/entry.h"

namespace headless {

enum class LegKind { EXIT, DOOR, BOSS, WAIT, STAND, TELEPORT, ENDING, TITLE_LOAD };
enum class Edge { LEFT, RIGHT, UP, DOWN };

struct Leg {
  int line = 0;            // in the route file
  std::string text;        // the leg as written, without its comment
  LegKind kind = LegKind::WAIT;
  int stage = -1;          // the room it starts in; -1 for ending and title
  Edge edge = Edge::RIGHT;
  int door = -1;           // door N
  uint64_t frames = 0;     // wait N, stand N
  int destination = -1;    // teleport S
  Entry entry;             // teleport
  std::string reason;      // teleport, boss hp
  int bossHp = 0;          // boss hp N (0: as the room gives them)
  bool invulnerable = false;  // boss invulnerable
  int slot = 0;            // title load SLOT (1..10)
  uint64_t budget = 0;     // frames the leg may take
};

// Frames for the screens on the way into a leg (a room change, the area
// card, a respawn): a leg that has not begun this long after the one before
// it ended (the run began, for the first) fails. A teleport's budget, and a
// wait's or a stand's beside its N.
constexpr uint64_t SETTLE_BUDGET = 600;

// The default budget of each kind, in frames. A budget counts from the
// leg's begin, the frames of the member-switch pause left out.
uint64_t DefaultBudget(const Leg& leg);

// Parses a whole route. False with one line in `error` ("NAME:LINE: what")
// for the first line that is not understood; stage numbers are below 2300,
// doors below 16 and budgets positive. Nothing of the game is read: whether
// the stages have rooms and doors is CheckRouteAgainstWorld's.
bool ParseRoute(const std::string& text, const std::string& name, std::vector<Leg>& legs, std::string& error);

// The route against the world it is played in: every stage has a room,
// every door leg's door is in the door table, every teleport's door,N
// arrival is there. False with the first offending line in `error`.
bool CheckRouteAgainstWorld(const std::vector<Leg>& legs, const std::string& name, std::string& error);

}  // namespace headless
