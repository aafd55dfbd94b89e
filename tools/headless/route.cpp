/*
 * Turns route text into legs and checks them against the level data. ParseRoute reads one line at
 * a time. It cuts the text after '#' into a comment, which some legs keep as their reason, and
 * splits the rest on blanks. It then removes a trailing "within N" and picks the leg kind from the
 * first word or from the verb after the stage. Any budget not written in the line comes from
 * DefaultBudget. CheckRouteAgainstWorld runs on the parsed legs and looks up rooms, door rows and
 * arrival points, stopping at the first leg it cannot find.
 */
#include "headless/route.h"

#include <sstream>
#include <utility>

#include "headless/input_script.h"
#include "headless/text_file.h"
#include "save/slots.h"
#include "stages/stage_table.h"
#include "world/door_table.h"
#include "world/room.h"

namespace headless {

namespace {

// Budgets: a room may be 10240 px wide, walked at 4 px a frame.
constexpr uint64_t WALK_BUDGET = 3600;
constexpr uint64_t BOSS_BUDGET = 36000;
constexpr uint64_t ENDING_BUDGET = 18000;
constexpr uint64_t TITLE_BUDGET = 1200;

// The value is checked as a 64-bit number before it is narrowed to int, so a number too large for
// an int is refused instead of wrapping.
bool ParseStage(const std::string& word, int& stage) {
  uint64_t value = 0;
  if (!ParseUnsigned(word, value) || value >= BEGIN_STAGE_LIMIT) return false;
  stage = static_cast<int>(value);
  return true;
}

// Strips spaces, tabs and carriage returns from both ends, so a comment such as "#  too hard \r"
// gives "too hard". An all-blank comment gives "", which the legs that need a reason treat as
// having none.
std::string Trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) return "";
  const size_t last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

// A door (not an arrival point only) in the level data; one that opens up
// once its link is known counts, since the route may have made it known.
bool HasDoorRow(int stage, int door) {
  for (int i = 0; i < DOOR_ROW_COUNT; ++i) {
    const DoorRow& row = DOOR_ROWS[i];
    if (row.stage == stage && row.door == door && row.state != 0) return true;
  }
  return false;
}

}  // namespace

uint64_t DefaultBudget(const Leg& leg) {
  // Wait and stand budgets add the settle time to their own frames. For example, "5 wait 300" gets
  // 300 + 600 = 900 frames.
  switch (leg.kind) {
    case LegKind::EXIT:
    case LegKind::DOOR: return WALK_BUDGET;
    case LegKind::BOSS: return BOSS_BUDGET;
    case LegKind::WAIT:
    case LegKind::STAND: return leg.frames + SETTLE_BUDGET;
    case LegKind::TELEPORT: return SETTLE_BUDGET;
    case LegKind::ENDING: return ENDING_BUDGET;
    case LegKind::TITLE_LOAD: return TITLE_BUDGET;
  }
  // Every enumerator returns inside the switch, so this line is reached only by a value outside
  // them.
  return WALK_BUDGET;
}

bool ParseRoute(const std::string& text, const std::string& name, std::vector<Leg>& legs, std::string& error) {
  // On a failure, `legs` keeps the legs of the lines before the bad one.
  legs.clear();
  TextLines in(text);
  std::string_view written;
  while (in.Next(written)) {
    std::string raw(written);
    const int number = in.Number();
    auto fail = [&](const std::string& what) {
      error = LineError(name, number, what);
      return false;
    };
    std::string comment;
    // The comment is cut off before the words are split, so a '#' in the middle of a word also
    // starts a comment. Its text is kept because boss hp, boss invulnerable and teleport refuse to
    // parse without it.
    const size_t hash = raw.find('#');
    if (hash != std::string::npos) {
      comment = Trimmed(raw.substr(hash + 1));
      raw.erase(hash);
    }
    std::vector<std::string> words;
    {
      std::istringstream split(raw);
      std::string word;
      while (split >> word) words.push_back(word);
    }
    if (words.empty()) continue;
    Leg leg;
    leg.line = number;
    // A budget at the end: "within N".
    bool budgetGiven = false;
    // "within" counts only as the second-to-last word. "12 exit right within 900" sets a budget of
    // 900 and leaves "12 exit right". A line of just "within 900" leaves no words and fails.
    if (words.size() >= 2 && words[words.size() - 2] == "within") {
      if (!ParseUnsigned(words.back(), leg.budget) || leg.budget == 0)
        return fail("'within' needs a positive number of frames, not '" + words.back() + "'");
      budgetGiven = true;
      words.resize(words.size() - 2);
      if (words.empty()) return fail("'within' needs a leg before it");
    }
    // The leg text is rebuilt from the words joined by single spaces, so extra blanks and the
    // "within" budget do not appear in it.
    for (size_t i = 0; i < words.size(); ++i) leg.text += (i ? " " : "") + words[i];
    const std::string& first = words[0];
    const size_t n = words.size();
    if (first == "ending") {
      if (n != 1) return fail("'ending' takes nothing more");
      leg.kind = LegKind::ENDING;
    } else if (first == "title") {
      uint64_t slot = 0;
      if (n != 3 || words[1] != "load" || !ParseUnsigned(words[2], slot) || slot < 1 || slot > SAVE_SLOT_COUNT)
        return fail("expected 'title load SLOT' with a slot from 1 to 10");
      leg.kind = LegKind::TITLE_LOAD;
      leg.slot = static_cast<int>(slot);
    } else {
      if (!ParseStage(first, leg.stage)) return fail("expected a stage below 2300, 'ending' or 'title', not '" + first + "'");
      if (n < 2) return fail("a stage needs a leg after it");
      const std::string& verb = words[1];
      if (verb == "exit") {
        if (n != 3) return fail("expected 'STAGE exit left|right|up|down'");
        leg.kind = LegKind::EXIT;
        const std::string& e = words[2];
        if (e == "left") {
          leg.edge = Edge::LEFT;
        } else if (e == "right") {
          leg.edge = Edge::RIGHT;
        } else if (e == "up") {
          leg.edge = Edge::UP;
        } else if (e == "down") {
          leg.edge = Edge::DOWN;
        } else {
          return fail("an exit is left, right, up or down, not '" + e + "'");
        }
      } else if (verb == "door") {
        uint64_t door = 0;
        if (n != 3 || !ParseUnsigned(words[2], door) || door >= DOORS_PER_STAGE)
          return fail("expected 'STAGE door N' with a door from 0 to 15");
        leg.kind = LegKind::DOOR;
        leg.door = static_cast<int>(door);
      } else if (verb == "boss") {
        leg.kind = LegKind::BOSS;
        // The word count picks the form: 4 words with "hp" give a set HP, 3 with "invulnerable"
        // give an invulnerable fight, and 2 give a plain fight. Any other shape, such as "3 boss
        // hp" with no number, reaches the error.
        if (n == 4 && words[2] == "hp") {
          uint64_t hp = 0;
          if (!ParseUnsigned(words[3], hp) || hp < 1 || hp > 1000000)
            return fail("expected 'STAGE boss hp N # reason' with N from 1 to 1000000");
          if (comment.empty()) return fail("a boss's hit points set need their reason after '#'");
          leg.bossHp = static_cast<int>(hp);
          leg.reason = comment;
        } else if (n == 3 && words[2] == "invulnerable") {
          if (comment.empty()) return fail("an invulnerable fight needs its reason after '#'");
          leg.invulnerable = true;
          leg.reason = comment;
        } else if (n != 2) {
          return fail("expected 'STAGE boss', 'STAGE boss hp N # reason' or 'STAGE boss invulnerable # reason'");
        }
      } else if (verb == "wait" || verb == "stand") {
        // A wait or stand budget is always N plus the settle time, so a written "within" is
        // refused.
        if (n != 3 || !ParseUnsigned(words[2], leg.frames) || leg.frames == 0 || leg.frames > 1000000)
          return fail("expected 'STAGE " + verb + " N' with N from 1 to 1000000 frames");
        if (budgetGiven) return fail("a " + verb + " is its own budget");
        leg.kind = verb == "wait" ? LegKind::WAIT : LegKind::STAND;
      } else if (verb == "teleport") {
        // The destination is held to the same stage limit as the starting stage, and the entry is
        // read by ParseEntry.
        if (n != 4 || !ParseStage(words[2], leg.destination) || !ParseEntry(words[3], leg.entry))
          return fail("expected 'STAGE teleport S ENTRY # reason' with S below 2300 and ENTRY as --entry takes it");
        if (comment.empty()) return fail("a teleport needs its reason after '#'");
        leg.kind = LegKind::TELEPORT;
        leg.reason = comment;
      } else {
        return fail("unknown leg '" + verb + "'");
      }
    }
    // The default is taken only after the kind, and for wait and stand the frames, are set, since
    // DefaultBudget reads both.
    if (!budgetGiven) leg.budget = DefaultBudget(leg);
    legs.push_back(std::move(leg));
  }
  return true;
}

bool CheckRouteAgainstWorld(const std::vector<Leg>& legs, const std::string& name, std::string& error) {
  // The door table is built once, before any of the door and arrival lookups in the loop.
  BuildDoorTable();
  for (const Leg& leg : legs) {
    auto fail = [&](const std::string& what) {
      error = LineError(name, leg.line, what);
      return false;
    };
    // Ending and title legs keep a stage of -1, so they skip this room check.
    if (leg.stage >= 0 && !StageHasRoom(leg.stage)) return fail("stage " + std::to_string(leg.stage) + " has no room");
    if (leg.kind == LegKind::DOOR && !HasDoorRow(leg.stage, leg.door))
      return fail("stage " + std::to_string(leg.stage) + " has no door " + std::to_string(leg.door));
    if (leg.kind != LegKind::TELEPORT) continue;
    if (!StageHasRoom(leg.destination)) return fail("stage " + std::to_string(leg.destination) + " has no room");
    float x = 0.0f, y = 0.0f;
    // An entry whose door is negative is not checked for an arrival point.
    if (leg.entry.door >= 0 && !FindDoorArrival(leg.destination, leg.entry.door, x, y))
      return fail("stage " + std::to_string(leg.destination) + " has no arrival point " +
                  std::to_string(leg.entry.door));
  }
  return true;
}

}  // namespace headless
