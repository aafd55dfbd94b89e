// The scenario driver: every folder under tests/scenarios is one test, run as
// wivel-headless in a child process on a game folder of its own and judged
// by its expect.json. To rerun one by hand:
//   ctest --test-dir build/test -R <name>
// or, keeping the game folder and printing the command:
//   WIVEL_KEEP_RUNS=1 build/test/tests/headless_tests --gtest_filter='*<name>'
#include <gtest/gtest.h>

#include <filesystem>

#include "headless/scenario.h"

namespace headlesstest {
namespace {

namespace fs = std::filesystem;

class ScenarioTest : public ::testing::TestWithParam<std::string> {};

TEST_P(ScenarioTest, Holds) {
  const Scenario scenario = LoadScenario(ScenarioRoot(), GetParam());
  for (const std::string& problem : scenario.problems) ADD_FAILURE() << scenario.dir << ": " << problem;
  if (!scenario.problems.empty()) return;
  if (scenario.data && !HasDataSet()) GTEST_SKIP() << "no placeholder data set: build the demo-data target";

  GameFolder folder("scenario-" + scenario.name, {scenario.data, scenario.saveFolder});
  // Files the run starts with (a damaged slot, settings) come from game/.
  if (fs::is_directory(scenario.dir + "/game"))
    fs::copy(scenario.dir + "/game", folder.Dir(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);

  RunResult run;
  run.folder = &folder;
  run.exitStatus = folder.Run(scenario.arguments);
  if (folder.Exists("state.json")) run.state = folder.State("state.json");
  if (scenario.traced) run.trace = folder.Trace("trace.txt");
  for (const std::string& problem : CheckExpectations(scenario.expect, run)) ADD_FAILURE() << problem;
  if (HasFailure()) {
    std::printf("scenario %s\n  run: %s\n  stderr: %s\n", scenario.dir.c_str(),
                folder.Command(scenario.arguments).c_str(), folder.Text("err.txt").c_str());
  }
}

std::string TestName(const ::testing::TestParamInfo<std::string>& info) {
  std::string name;
  for (char c : info.param) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(Scenarios, ScenarioTest, ::testing::ValuesIn(ScenarioNames(ScenarioRoot())), TestName);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(ScenarioTest);

}  // namespace
}  // namespace headlesstest
