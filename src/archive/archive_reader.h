// The archive reader: one open archive (from its file or from an image held in
// memory), its directory block, path lookups inside it and the read state of
// its files. Every offset and count taken from the archive is checked against
// the directory block or the file before it is used.
#pragma once

#include <cstdint>

#include "archive/archive_format.h"

struct PlainFile;

struct ArchiveContext {
  ArchiveHeader header;
  int charSet;
  PlainFile* sourceFile;   // the open archive file (the context is open while
  uint8_t* sourceImage;    // one of these two is set)
  uint8_t* directoryBlock;
  uint8_t* nameTable;
  uint8_t* fileEntryTable;
  uint8_t* directoryTable;
  uint8_t* currentDirectory;  // an ArchiveDirectory inside directoryTable
  uint8_t key[ARCHIVE_KEY_SIZE];
  int inMemory;
  int rescrambleOnClose;
  int64_t imageSize;       // an image: its size; a file: the file's length
};

// One path component ready for comparison: the upper-case name padded with
// zero bytes to whole words.
struct ArchiveSearchName {
  uint8_t name[ARCHIVE_MAX_NAME_BYTES + 1];
  uint16_t byteSum;
  uint16_t wordCount;
};

struct ArchiveEntryStream {
  ArchiveContext* context;
  const uint8_t* entry;       // the file's ArchiveFileEntry in the directory block
  uint8_t* decoded;           // a compressed file's whole content
  uint8_t* pendingBlock;      // a compressed file's LZ block while it is read
  int atEnd;
  int position;
  int asynchronous;
  int pendingKind;            // 0 none, 1 LZ block being read, 2 stored bytes
  int64_t pendingFilePosition;
  uint8_t* pendingBuffer;
  int pendingLength;
  // Copied from the entry at open (the entry itself stays in the block).
  uint32_t size;
  uint32_t compressedSize;
  int64_t dataPosition;       // dataStart + dataOffset
};

void InitArchiveContext(ArchiveContext* context);
int OpenArchiveFromFile(ArchiveContext* context, const char* path, const char* keyString);
// Unscrambles the caller's image in place; a refused image is given back as it was.
int OpenArchiveFromMemory(ArchiveContext* context, void* image, int64_t size, const char* keyString);
int CloseArchive(ArchiveContext* context);
void ResetArchive(ArchiveContext* context);
void* GetArchiveMemoryImage(ArchiveContext* context);
int GetArchiveEntryLocation(ArchiveContext* context, const char* path, int64_t* outPosition, int64_t* outSize);

// Reads size bytes at filePosition (-1: where the file stands) and unscrambles
// them by their position. Returns the bytes actually read, or -1.
int64_t ReadArchiveBytes(int64_t filePosition, PlainFile* file, void* buffer, int64_t size,
                         const uint8_t key[ARCHIVE_KEY_SIZE]);

// Builds the search name of the component at `component` (up to NUL, "\" or
// "/"). Returns 0, or -1 when the component is longer than 1023 bytes.
int MakeArchiveSearchName(ArchiveSearchName* record, const ArchiveContext* context, const char* component,
                          int* outLength);
int EnterArchiveSubdirectory(ArchiveContext* context, const ArchiveSearchName* record);
int ChangeArchiveDirectory(ArchiveContext* context, const char* path, int restoreOnFailure,
                           ArchiveSearchName* outRecord);
const uint8_t* FindArchiveEntryByPath(const char* path, ArchiveContext* context);

// ---- checked access to the directory block --------------------------------------

// The ArchiveDirectory at `offset` of the directory table, or null when it
// does not lie wholly inside the block.
const uint8_t* GetArchiveDirectory(const ArchiveContext* context, uint32_t offset);
// The first entry of a directory, when all its entries lie inside the block.
const uint8_t* GetArchiveDirectoryEntries(const ArchiveContext* context, const uint8_t* directory,
                                          uint32_t* outCount);
// The upper-case and written names of the entry's ArchiveName, when the record
// lies inside the block and the written name ends with a NUL inside it.
bool GetArchiveEntryName(const ArchiveContext* context, const uint8_t* entry, const uint8_t** outUpper,
                         uint16_t* outWordCount, uint16_t* outByteSum, const char** outWritten);
bool ArchiveNameMatches(const ArchiveContext* context, const uint8_t* entry, const ArchiveSearchName* record);

// ---- entry streams --------------------------------------------------------------

int OpenArchiveEntryStream(ArchiveEntryStream* stream, ArchiveContext* context, const char* path,
                           int asynchronous);
int CompleteArchiveEntryLoad(ArchiveEntryStream* stream);
int64_t ReadArchiveEntryStream(ArchiveEntryStream* stream, void* buffer, int64_t length);
int SeekArchiveEntryStream(ArchiveEntryStream* stream, int64_t offset, int origin);
int64_t TellArchiveEntryStream(ArchiveEntryStream* stream);
int ArchiveEntryStreamEof(ArchiveEntryStream* stream);
int CloseArchiveEntryStream(ArchiveEntryStream* stream);
// The file's whole content where the reader holds it (a compressed file's
// decoded buffer, or the file inside an archive image), with its size; null
// for a stored file read from the archive file, or a stream that failed.
const uint8_t* GetArchiveEntryContent(ArchiveEntryStream* stream, size_t* size);
