"""The edges of the project's scripts: scripts/play given a folder that is not
there, scripts/check_saves given a build without the game, bench/play_costs.py
without a sweep report, and the sweep's summary line."""

import contextlib
import importlib.machinery
import importlib.util
import io
import os
import subprocess
import sys
import tempfile
import unittest

sys.dont_write_bytecode = True   # nothing written into the source tree
ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")


def Load(name, path):
    loader = importlib.machinery.SourceFileLoader(name, os.path.join(ROOT, path))
    spec = importlib.util.spec_from_loader(name, loader)
    module = importlib.util.module_from_spec(spec)
    loader.exec_module(module)
    return module


class PlayTest(unittest.TestCase):
    def testAFolderThatIsNotThereIsRefusedBeforeAnythingIsBuilt(self):
        with tempfile.TemporaryDirectory() as scratch:
            afile = os.path.join(scratch, "a file")
            open(afile, "w").close()
            for missing in (os.path.join(scratch, "no such folder"), afile):
                run = subprocess.run([os.path.join(ROOT, "scripts", "play"), missing], capture_output=True, text=True,
                                     timeout=60)
                self.assertEqual(run.returncode, 1)
                self.assertEqual(run.stdout, "")
                self.assertEqual(run.stderr, "scripts/play: no such folder: %s\n" % missing)


class CheckSavesTest(unittest.TestCase):
    def testABuildWithoutTheGameIsRefusedInOneLine(self):
        with tempfile.TemporaryDirectory() as scratch:
            run = subprocess.run([os.path.join(ROOT, "scripts", "check_saves"), "--build", scratch],
                                 capture_output=True, text=True, timeout=60)
            self.assertEqual(run.returncode, 1)
            self.assertEqual(run.stdout, "")
            self.assertEqual(run.stderr, "check_saves: %s has no wivel-headless (build it: scripts/play)\n" % scratch)


class PlayCostsTest(unittest.TestCase):
    def setUp(self):
        self.costs = Load("play_costs", "bench/play_costs.py")

    def testTheReportIsTheOneGivenElseTheSweepsElseTheSlices(self):
        with tempfile.TemporaryDirectory() as scratch:
            sweep, slice_ = os.path.join(scratch, "sweep.tsv"), os.path.join(scratch, "sweep-slice.tsv")
            defaults = [sweep, slice_]
            report, why = self.costs.FindSweepReport(None, defaults)
            self.assertIsNone(report)
            self.assertIn("no sweep report at %s nor %s" % (sweep, slice_), why)
            open(slice_, "w").close()
            self.assertEqual(self.costs.FindSweepReport(None, defaults), (slice_, None))
            open(sweep, "w").close()
            self.assertEqual(self.costs.FindSweepReport(None, defaults), (sweep, None))
            # One given is the only one looked at.
            given = os.path.join(scratch, "mine.tsv")
            report, why = self.costs.FindSweepReport(given, defaults)
            self.assertIsNone(report)
            self.assertIn("no sweep report at %s (" % given, why)

    def testRoomsWithoutAReportExitWithOneAndOneLineBeforeMeasuring(self):
        with tempfile.TemporaryDirectory() as scratch:
            # A build folder that passes the data set's check, with no runner:
            # measuring anything would fail otherwise.
            os.makedirs(os.path.join(scratch, "data"))
            open(os.path.join(scratch, "data", "gr.dat"), "w").close()
            missing = os.path.join(scratch, "none.tsv")
            run = subprocess.run([sys.executable, os.path.join(ROOT, "bench", "play_costs.py"), "--build", scratch,
                                  "--rooms-only", "--sweep-report", missing], capture_output=True, text=True,
                                 timeout=60)
            self.assertEqual(run.returncode, 1)
            self.assertEqual(run.stdout, "")
            self.assertEqual(run.stderr.count("\n"), 1, run.stderr)
            self.assertIn("no sweep report at %s" % missing, run.stderr)


class SweepSummaryTest(unittest.TestCase):
    def testTheSummaryNamesProcessorAndWallTime(self):
        sweep = Load("sweep", "scripts/sweep")
        out = io.StringIO()
        with contextlib.redirect_stdout(out):
            self.assertTrue(sweep.Summary([], 12.4, 34.6))
        self.assertIn("; processor time 12 s, wall time 35 s", out.getvalue().splitlines()[0])


if __name__ == "__main__":
    unittest.main()
