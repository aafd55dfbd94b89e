// Directory listings with "*" and "?" patterns: from an archive's directory
// block for a folder an archive covers, else from the platform's plain files.
// The find operations of the file-stream table (ArchiveFindFirst/Next/Close)
// are declared with the others in archive_routing.h.
#pragma once

#include <cstdint>

#include "archive/archive_reader.h"
#include "platform/files.h"

constexpr int ARCHIVE_PATTERN_SIZE = 256;  // patterns of up to 255 characters

struct ArchiveFindState {
  ArchiveContext* context;
  char pattern[ARCHIVE_PATTERN_SIZE];
  const uint8_t* directory;
  int next;
};

struct ArchiveFindRecord {
  int32_t inArchive;
  int32_t archiveSlot;
  PlainFind* plainFind;
  ArchiveFindState* state;
};

// Returns the listing's state, or null when the directory does not exist or
// nothing matches.
ArchiveFindState* FindFirstArchiveEntry(ArchiveContext* context, const char* patternPath, FileFindInfo* info);
int FindNextArchiveEntry(ArchiveFindState* state, FileFindInfo* info);
// Splits at the last "\", "/" or ":" (ARCHIVE_PATTERN_SIZE bytes each).
// Returns 0, or -1 when a part does not fit.
int SplitArchivePath(const char* path, const ArchiveContext* context, char* outName, char* outDirectory);
int MatchArchiveWildcard(const char* name, const char* pattern, const ArchiveContext* context);
