// Small helpers shared by the tests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

// A fresh empty folder under the system's temporary folder, removed at exit.
std::string MakeTempDir(const char* tag);
// Writes bytes to a host path, creating its folders.
void WriteHostFile(const std::string& path, const std::vector<uint8_t>& bytes);
std::vector<uint8_t> ReadHostFile(const std::string& path);
// The whole file as text; empty when it cannot be read.
std::string ReadHostText(const std::string& path);

// Runs a shell command; returns its exit status, or -1 when it did not exit.
int RunShell(const std::string& command);
// Runs wivel-headless in a child process on the game folder `dir` with the
// options, its output in dir/out.txt and dir/err.txt; returns its exit status.
int RunHeadless(const std::string& dir, const std::string& options);

}  // namespace testsupport
