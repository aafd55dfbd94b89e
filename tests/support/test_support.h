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

}  // namespace testsupport
