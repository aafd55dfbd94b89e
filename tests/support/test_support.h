// Small helpers shared by the tests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

// A fresh empty folder under the system's temporary folder, removed at exit.
std::string MakeTempDir(const char* tag);
// Leaves the folders made so far and later in place at exit (to look at a
// run's files by hand).
void KeepTempDirs();
// Writes bytes to a host path, creating its folders.
void WriteHostFile(const std::string& path, const std::vector<uint8_t>& bytes);
std::vector<uint8_t> ReadHostFile(const std::string& path);
// The whole file as text; empty when it cannot be read.
std::string ReadHostText(const std::string& path);

// Runs a shell command; returns its exit status, or -1 when it did not exit.
int RunShell(const std::string& command);

}  // namespace testsupport
