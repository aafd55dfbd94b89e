"""tests/group_tests.py: gtest's listing read back, the suites packed into
entries by their estimates, and each entry's filter running exactly its
tests."""

import os
import sys
import unittest

sys.dont_write_bytecode = True   # nothing written into the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import group_tests as groups  # noqa: E402

LISTING = """Running main() from ./googletest/src/gtest_main.cc
Fast.
  One
  Two
Slow.
  Long
  Longer
  Short
Scenarios/ScenarioTest.
  Holds/walk  # GetParam() = "walk"
  Holds/jump  # GetParam() = "a # in it"
Typed/0.  # TypeParam = int
  Works
DISABLED_Off.
  Never
Fast2.
  DISABLED_Skipped
  Runs
"""


class GroupTestsTest(unittest.TestCase):
    def setUp(self):
        self.tests = groups.ParseListing(LISTING)

    def testTheListingGivesEveryTestGtestRunsInOrder(self):
        self.assertEqual(self.tests, [("Fast", "One"), ("Fast", "Two"), ("Slow", "Long"), ("Slow", "Longer"),
                                      ("Slow", "Short"), ("Scenarios/ScenarioTest", "Holds/walk"),
                                      ("Scenarios/ScenarioTest", "Holds/jump"), ("Typed/0", "Works"),
                                      ("Fast2", "Runs")])
        with self.assertRaises(ValueError):
            groups.ParseListing("Suite.\n  One\nnot a suite line\n")

    def testSuitesArePackedUpToTheBudgetAndALongSuiteIsSplit(self):
        costs = {"Slow.Long": 12.0, "Slow.Longer": 15.0, "Slow.Short": 1.0, "Scenarios/ScenarioTest.Holds/walk": 4.0}
        entries = groups.Group(self.tests, costs, 20.0)
        self.assertEqual([[t for t in e.tests] for e in entries], [
            [("Fast", "One"), ("Fast", "Two")],
            [("Slow", "Long")],
            [("Slow", "Longer"), ("Slow", "Short")],
            [("Scenarios/ScenarioTest", "Holds/walk"), ("Scenarios/ScenarioTest", "Holds/jump"), ("Typed/0", "Works"),
             ("Fast2", "Runs")],
        ])
        self.assertEqual([round(e.cost, 2) for e in entries], [0.1, 12.0, 16.0, 4.15])
        # Every test in exactly one entry.
        held = [t for e in entries for t in e.tests]
        self.assertEqual(sorted(held), sorted(self.tests))

        names = [groups.EntryName("x", e) for e in entries]
        self.assertEqual(names, ["x.Fast", "x.Slow.1", "x.Slow.2", "x.Scenarios/ScenarioTest..Fast2"])
        filters = [groups.Filter(e, self.tests) for e in entries]
        self.assertEqual(filters, ["Fast.*", "Slow.Long", "Slow.Longer:Slow.Short",
                                   "Scenarios/ScenarioTest.*:Typed/0.*:Fast2.*"])

    def testAPartNamesNoMoreTestsThanAnArgumentHolds(self):
        # A suite just over the budget, of more names than one filter holds.
        many = [("Rows", "Row%05d" % k) for k in range(5000)]
        entries = groups.Group(many, {"Rows.Row%05d" % k: 0.001 for k in range(5000)}, 4.9)
        self.assertGreater(len(entries), 2)
        for entry in entries:
            self.assertLessEqual(len(groups.Filter(entry, many)), groups.MAX_FILTER + 20)
        self.assertEqual(sum(len(e.tests) for e in entries), 5000)

    def testTheCtestLinesRunEachEntryWithItsCostFirst(self):
        entries = groups.Group(self.tests, {"Slow.Long": 30.0}, 20.0)
        lines = groups.CtestLines("x", "/b/x_tests", entries, self.tests, "/b", serial=True)
        self.assertIn("add_test([==[x.Slow.1]==] [==[/b/x_tests]==] [==[--gtest_filter=Slow.Long]==])", lines)
        self.assertIn("set_tests_properties([==[x.Slow.1]==] PROPERTIES COST 30.00 LABELS [==[x]==] "
                      "WORKING_DIRECTORY [==[/b]==] RUN_SERIAL TRUE)", lines)


if __name__ == "__main__":
    unittest.main()
