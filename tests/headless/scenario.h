// Headless scenarios as folders: tests/scenarios/<name>/ holds the run
// (args.txt, input.txt, place.txt, route.txt, files for the game folder
// under game/)
// and what must hold afterwards (expect.json). ARCHITECTURE.md ("Headless
// scenarios") describes the format.
#pragma once

#include <string>
#include <vector>

#include "headless/headless_run.h"

namespace headlesstest {

// The folder that holds the scenarios.
std::string ScenarioRoot();
// The names of the scenario folders below `root`, sorted.
std::vector<std::string> ScenarioNames(const std::string& root);

struct Scenario {
  std::string name;
  std::string dir;
  std::vector<std::string> arguments;   // args.txt, then what the folder's files add
  Json expect;
  bool data = true;
  bool saveFolder = true;
  bool traced = false;                 // the driver asks for a trace (expect.json checks one)
  std::vector<std::string> problems;    // a malformed folder or expect.json
};
Scenario LoadScenario(const std::string& root, const std::string& name);

// What a run left: its exit status and the game folder with the state, the
// trace, the files and err.txt.
struct RunResult {
  int exitStatus = 0;
  const GameFolder* folder = nullptr;
  Json state;                     // null when the run wrote none
  std::vector<TraceLine> trace;
};

// Every expectation of `expect` that does not hold (or cannot be read), as
// one message each; empty when all hold.
std::vector<std::string> CheckExpectations(const Json& expect, const RunResult& run);

// Whether `actual` meets `condition`: a plain value (equal; numbers compared
// as numbers) or an object of operators ("==", "!=", "<", "<=", ">", ">=").
// `why` says what did not hold.
bool Holds(const Json& actual, const Json& condition, std::string& why);

// The value at a path such as "players[0].x" or "actionMasks[1][4]"; null
// (and `error` set) when the path leads nowhere.
const Json* FindPath(const Json& root, const std::string& path, std::string& error);

}  // namespace headlesstest
