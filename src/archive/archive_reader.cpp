/*
 * Opens a scrambled archive from a file or from a memory image and resolves paths inside it. It
 * also serves entry contents as streams. Opening derives the key from the key string and tries the
 * fixed fallback key when the magic does not match. It then reads and checks the header and keeps
 * the unscrambled directory block. Paths are resolved by walking directory records from
 * context->currentDirectory, and every public lookup restores that pointer. Names are compared
 * through upper-cased, word-padded search names, first on word count and byte sum. A stored entry
 * is read straight from the image or file. A compressed one is LZ-decoded into a buffer that one
 * stream at a time borrows from module state. Asynchronous reads leave a pending kind that
 * CompleteArchiveEntryLoad finishes, and every stream operation waits for it first.
 */
#include "archive/archive_reader.h"

#include <chrono>
#include <cstring>
#include <thread>

#include "platform/files.h"
#include "platform/memory.h"

namespace {

constexpr uint64_t MAX_ENTRY_SIZE = 0x7FFFFFFF;  // read positions are int
// The most one code byte of a block can stand for: a match with its extension
// byte and one distance byte (4 bytes) gives 8195 bytes. A block that claims
// more than this cannot be well formed, so it is refused before the decoded
// buffer is allocated.
constexpr uint64_t MAX_LZ_EXPANSION = 2049;

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

// A compressed file is read and decoded into buffers that one stream at a
// time borrows and that keep their memory from file to file; a stream opened
// while another holds them allocates its own.
platform::LoadBuffer decodedBuffer;
platform::LoadBuffer blockBuffer;

// When the shared buffer is already lent, an own allocation is made. At least one byte is
// requested so that an empty entry still gets a non-null buffer.
uint8_t* TakeStreamBuffer(platform::LoadBuffer& shared, size_t bytes) {
  if (uint8_t* p = platform::BorrowLoadBuffer(shared, bytes)) return p;
  return static_cast<uint8_t*>(platform::AllocMemory(bytes ? bytes : 1));
}

void GiveStreamBuffer(platform::LoadBuffer& shared, uint8_t* p) {
  if (!p) return;
  // The shared buffer is recognised by its pointer while it is lent; any other pointer was
  // allocated by TakeStreamBuffer and is freed.
  if (shared.lent && p == shared.data) {
    platform::GiveBackLoadBuffer(shared);
  } else {
    platform::FreeMemory(p);
  }
}

uint64_t BlockSize(const ArchiveContext* context) { return context->header.directoryBlockSize; }

bool IsOpen(const ArchiveContext* context) { return context->sourceFile || context->sourceImage; }

void WaitUntilIdle(PlainFile* file) {
  while (IsPlainFileIdle(file) == 0) std::this_thread::yield();
}

// Checks the header's tables against the directory block and the source's
// length; sets up the table pointers.
bool ValidateTables(ArchiveContext* context, uint64_t sourceLength) {
  const ArchiveHeader& h = context->header;
  uint64_t block = h.directoryBlockSize;
  // Sums are 64-bit so that a position near 2^32 plus the block size cannot wrap.
  if (static_cast<uint64_t>(h.directoryBlockPosition) + block > sourceLength) return false;
  if (h.dataStart > sourceLength) return false;
  if (h.fileEntryTableOffset > block) return false;
  // The directory table must hold at least the root's 16-byte record.
  if (static_cast<uint64_t>(h.directoryTableOffset) + ARCHIVE_DIRECTORY_SIZE > block) return false;
  return true;
}

void SetTablePointers(ArchiveContext* context) {
  // The name table starts the block. The header's offsets are relative to the block, and the
  // current directory starts at the root.
  context->nameTable = context->directoryBlock;
  context->fileEntryTable = context->directoryBlock + context->header.fileEntryTableOffset;
  context->directoryTable = context->directoryBlock + context->header.directoryTableOffset;
  context->currentDirectory = context->directoryTable;
}

void SetCharSet(ArchiveContext* context) {
  // Below version 4 the header has no code page field, so it is cleared and character set 0 is
  // used.
  if (context->header.version < 4) context->header.codePage = 0;
  context->charSet = context->header.version < 4 ? 0 : ArchiveCharSetFromCodePage(context->header.codePage);
}

void CopyHeaderFields(ArchiveHeader* header, const uint8_t* plain, int count) {
  // The header is copied field by field from plain bytes (count: 8, 24 or 28).
  header->magic = LoadArchiveU16(plain);
  header->version = LoadArchiveU16(plain + 2);
  header->directoryBlockSize = LoadArchiveU32(plain + 4);
  if (count >= 24) {
    header->dataStart = LoadArchiveU32(plain + 8);
    header->directoryBlockPosition = LoadArchiveU32(plain + 12);
    header->fileEntryTableOffset = LoadArchiveU32(plain + 16);
    header->directoryTableOffset = LoadArchiveU32(plain + 20);
  }
  // Fields beyond count keep the values the caller zeroed.
  if (count >= 28) header->codePage = LoadArchiveU32(plain + 24);
}

// Walks the path's directories; on failure *outFailed points at the component
// that was not a subdirectory (null when the component could not even be
// read). Otherwise as ChangeArchiveDirectory.
int WalkArchiveDirectories(ArchiveContext* context, const char* path, int restoreOnFailure,
                           ArchiveSearchName* outRecord, const char** outFailed) {
  ArchiveSearchName local;
  // record ends holding the search name of the last component handled, which
  // FindArchiveEntryByPath then scans for.
  ArchiveSearchName* record = outRecord ? outRecord : &local;
  if (outFailed) *outFailed = nullptr;
  uint8_t* start = context->currentDirectory;

  // Only these whole paths are special: ".", a lone separator for the root, and "..".
  if (std::strcmp(path, ".") == 0) {
    MakeArchiveSearchName(record, context, path, nullptr);
    return 0;
  }
  if ((path[0] == '\\' || path[0] == '/') && path[1] == '\0') {
    context->currentDirectory = context->directoryTable;
    MakeArchiveSearchName(record, context, path, nullptr);
    return 0;
  }
  if (std::strcmp(path, "..") == 0) {
    MakeArchiveSearchName(record, context, path, nullptr);
    ArchiveDirectory d = LoadArchiveDirectory(context->currentDirectory);
    // The root's parentOffset is ARCHIVE_NO_PARENT, so ".." fails there.
    if (d.parentOffset == ARCHIVE_NO_PARENT) return -1;
    const uint8_t* parent = GetArchiveDirectory(context, d.parentOffset);
    if (!parent) return -1;
    context->currentDirectory = const_cast<uint8_t*>(parent);
    return 0;
  }

  if (!std::strchr(path, '\\') && !std::strchr(path, '/')) {
    // One component.
    if (MakeArchiveSearchName(record, context, path, nullptr) != 0) return -1;
    // EnterArchiveSubdirectory moves currentDirectory only on success, so a failure leaves it
    // where it was.
    if (EnterArchiveSubdirectory(context, record) == 0) return 0;
    if (outFailed) *outFailed = path;
    return -1;
  }

  const char* p = path;
  for (;;) {
    int length = 0;
    if (MakeArchiveSearchName(record, context, p, &length) != 0) {
      if (restoreOnFailure) context->currentDirectory = start;
      return -1;
    }
    // length 0 means the component is empty: p is at the end or at a separator.
    if (length == 0) {
      if (p[0] == '\0') return 0;
      context->currentDirectory = context->directoryTable;  // leading or doubled separator
      ++p;
      continue;
    }
    if (EnterArchiveSubdirectory(context, record) != 0) {
      // For example, "A\\B\\C.TXT" enters A and B, then stops at "C.TXT" with outFailed pointing
      // at it and record holding its search name.
      if (outFailed) *outFailed = p;
      if (restoreOnFailure) context->currentDirectory = start;
      return -1;
    }
    p += length;
    if (p[0] == '\0') return 0;
    ++p;  // the separator
    // A trailing separator ends the walk successfully.
    if (p[0] == '\0') return 0;
  }
}

// True when the component at p is the path's last (a trailing separator allowed).
bool IsLastComponent(const ArchiveContext* context, const char* p) {
  while (*p && !IsSeparator(*p)) {
    // A two-byte character is stepped over whole, so a trail byte equal to '\\' is not taken as a
    // separator.
    if (IsArchiveLeadByte(context->charSet, static_cast<uint8_t>(*p)) && p[1]) ++p;
    ++p;
  }
  // True at the end or when the separator is the last character: "FILE\\" qualifies, "FILE\\EXTRA"
  // does not.
  return p[0] == '\0' || p[1] == '\0';
}

const uint8_t* ScanForFile(const ArchiveContext* context, const ArchiveSearchName* record) {
  uint32_t count = 0;
  const uint8_t* entries = GetArchiveDirectoryEntries(context, context->currentDirectory, &count);
  if (!entries) return nullptr;
  int step = ArchiveFileEntrySize(context->header.version);
  for (uint32_t i = 0; i < count; ++i) {
    const uint8_t* entry = entries + static_cast<size_t>(i) * step;
    // Only file entries are considered; attributes sit at offset 4.
    if (LoadArchiveU32(entry + 4) & ARCHIVE_ATTRIBUTE_DIRECTORY) continue;
    if (ArchiveNameMatches(context, entry, record)) return entry;
  }
  return nullptr;
}

}  // namespace

// ---- opening and closing ------------------------------------------------------------

void InitArchiveContext(ArchiveContext* context) { std::memset(context, 0, sizeof *context); }

int64_t ReadArchiveBytes(int64_t filePosition, PlainFile* file, void* buffer, int64_t size,
                         const uint8_t key[ARCHIVE_KEY_SIZE]) {
  if (!file || size < 0) return -1;
  // A negative position reads from where the file stands. Tell supplies that position so the key
  // stays aligned.
  if (filePosition >= 0) {
    if (SeekPlainFile(file, filePosition, 0) != 0) return -1;
  } else {
    filePosition = TellPlainFile(file);
    if (filePosition < 0) return -1;
  }
  if (size == 0) return 0;
  int64_t got = ReadPlainFile(buffer, 1, static_cast<size_t>(size), file);
  // The read may complete in the background, so the bytes are unscrambled only once the file is
  // idle.
  WaitUntilIdle(file);
  if (got < 0) return -1;
  if (got > size) got = size;
  // The key index follows the absolute file position: the byte at position 13 uses key[1].
  XorArchiveKey(got, static_cast<uint8_t*>(buffer), filePosition, key);
  return got;
}

int OpenArchiveFromFile(ArchiveContext* context, const char* path, const char* keyString) {
  // An already open context is refused.
  if (IsOpen(context)) return -1;
  std::memset(&context->header, 0, sizeof context->header);
  PlainFile* file = path ? OpenPlainFile(path, 0, 1, 1) : nullptr;
  if (!file) return -1;

  // Every failure closes the file and zeroes the context.
  auto fail = [&](uint8_t* block) {
    if (block) platform::FreeMemory(block);
    ClosePlainFile(file);
    InitArchiveContext(context);
    return -1;
  };

  DeriveArchiveKey(keyString, context->key);
  // The file length is taken by seeking to the end and asking for the position.
  if (SeekPlainFile(file, 0, 2) != 0) return fail(nullptr);
  int64_t fileLength = TellPlainFile(file);
  if (fileLength < ARCHIVE_HEADER_SIZE) return fail(nullptr);

  uint8_t plain[ARCHIVE_HEADER_SIZE_V4];
  // The magic is checked with the derived key and then with the fallback key. The key that matched
  // stays in the context for every later read.
  if (ReadArchiveBytes(0, file, plain, 8, context->key) != 8) return fail(nullptr);
  if (LoadArchiveU16(plain) != ARCHIVE_MAGIC) {
    MakeFallbackArchiveKey(context->key);
    if (ReadArchiveBytes(0, file, plain, 8, context->key) != 8) return fail(nullptr);
    if (LoadArchiveU16(plain) != ARCHIVE_MAGIC) return fail(nullptr);
  }
  int version = LoadArchiveU16(plain + 2);
  if (version > ARCHIVE_MAX_VERSION) return fail(nullptr);
  // Version 4 headers are 28 bytes; older ones are 24.
  int headerSize = version == 4 ? ARCHIVE_HEADER_SIZE_V4 : ARCHIVE_HEADER_SIZE;
  if (fileLength < headerSize) return fail(nullptr);
  if (ReadArchiveBytes(8, file, plain + 8, headerSize - 8, context->key) != headerSize - 8) return fail(nullptr);
  CopyHeaderFields(&context->header, plain, headerSize);
  SetCharSet(context);

  if (!ValidateTables(context, static_cast<uint64_t>(fileLength))) return fail(nullptr);
  uint32_t blockSize = context->header.directoryBlockSize;
  // The directory block is kept unscrambled for the life of the archive and freed by CloseArchive.
  uint8_t* block = static_cast<uint8_t*>(platform::AllocMemory(blockSize));
  if (!block) return fail(nullptr);
  if (ReadArchiveBytes(context->header.directoryBlockPosition, file, block, blockSize, context->key) != blockSize)
    return fail(block);

  context->sourceFile = file;
  context->directoryBlock = block;
  SetTablePointers(context);
  context->inMemory = 0;
  context->rescrambleOnClose = 0;
  context->imageSize = fileLength;
  return 0;
}

int OpenArchiveFromMemory(ArchiveContext* context, void* image, int64_t size, const char* keyString) {
  // The caller's image is unscrambled in place and belongs to the caller throughout.
  if (IsOpen(context) || !image || size < ARCHIVE_HEADER_SIZE) return -1;
  uint8_t* bytes = static_cast<uint8_t*>(image);
  DeriveArchiveKey(keyString, context->key);
  std::memset(&context->header, 0, sizeof context->header);

  uint8_t plain[8];
  // Both keys are tried on a copy of the first 8 bytes, so a rejected image is left untouched.
  std::memcpy(plain, bytes, 8);
  XorArchiveKey(8, plain, 0, context->key);
  if (LoadArchiveU16(plain) != ARCHIVE_MAGIC) {
    MakeFallbackArchiveKey(context->key);
    std::memcpy(plain, bytes, 8);
    XorArchiveKey(8, plain, 0, context->key);
    if (LoadArchiveU16(plain) != ARCHIVE_MAGIC) {
      InitArchiveContext(context);
      return -1;
    }
  }

  XorArchiveKey(size, bytes, 0, context->key);
  int version = LoadArchiveU16(bytes + 2);
  int headerSize = version == 4 ? ARCHIVE_HEADER_SIZE_V4 : ARCHIVE_HEADER_SIZE;
  bool ok = version <= ARCHIVE_MAX_VERSION && size >= headerSize;
  if (ok) {
    CopyHeaderFields(&context->header, bytes, headerSize);
    SetCharSet(context);
    ok = ValidateTables(context, static_cast<uint64_t>(size));
  }
  if (!ok) {
    // The whole image was already unscrambled, so it is scrambled again before failing.
    XorArchiveKey(size, bytes, 0, context->key);  // the caller gets its bytes back
    InitArchiveContext(context);
    return -1;
  }

  context->sourceImage = bytes;
  // The directory block points into the image instead of being copied.
  context->directoryBlock = bytes + context->header.directoryBlockPosition;
  SetTablePointers(context);
  context->imageSize = size;
  context->inMemory = 1;
  // CloseArchive scrambles the image again with the same key.
  context->rescrambleOnClose = 1;
  return 0;
}

int CloseArchive(ArchiveContext* context) {
  if (!IsOpen(context)) return 0;
  if (context->sourceFile) {
    ClosePlainFile(context->sourceFile);
    platform::FreeMemory(context->directoryBlock);
  } else if (context->rescrambleOnClose) {
    XorArchiveKey(context->imageSize, context->sourceImage, 0, context->key);
  }
  InitArchiveContext(context);
  return 0;
}

void ResetArchive(ArchiveContext* context) {
  CloseArchive(context);
  InitArchiveContext(context);
}

void* GetArchiveMemoryImage(ArchiveContext* context) { return context->inMemory ? context->sourceImage : nullptr; }

int GetArchiveEntryLocation(ArchiveContext* context, const char* path, int64_t* outPosition, int64_t* outSize) {
  if (!IsOpen(context) || !path) return -1;
  const uint8_t* entry = FindArchiveEntryByPath(path, context);
  if (!entry) return -1;
  ArchiveFileEntry e = LoadArchiveFileEntry(entry, context->header.version);
  // The absolute position is dataStart + dataOffset. *outSize is the entry's size field, which for
  // a compressed entry is the decoded size, not the length of the block at that position.
  if (outPosition) *outPosition = static_cast<int64_t>(context->header.dataStart) + e.dataOffset;
  if (outSize) *outSize = e.size;
  return 0;
}

// ---- the directory block --------------------------------------------------------------

const uint8_t* GetArchiveDirectory(const ArchiveContext* context, uint32_t offset) {
  // Directory offsets are relative to the directory table, and the whole 16-byte record must lie
  // inside the block.
  uint64_t at = static_cast<uint64_t>(context->header.directoryTableOffset) + offset;
  if (at + ARCHIVE_DIRECTORY_SIZE > BlockSize(context)) return nullptr;
  return context->directoryBlock + at;
}

const uint8_t* GetArchiveDirectoryEntries(const ArchiveContext* context, const uint8_t* directory,
                                          uint32_t* outCount) {
  ArchiveDirectory d = LoadArchiveDirectory(directory);
  uint64_t start = static_cast<uint64_t>(context->header.fileEntryTableOffset) + d.firstEntryOffset;
  // For example, three entries at version 2 span 132 bytes, all of which must lie inside the
  // block.
  uint64_t end = start + static_cast<uint64_t>(d.entryCount) * ArchiveFileEntrySize(context->header.version);
  if (end > BlockSize(context)) return nullptr;
  *outCount = d.entryCount;
  return context->directoryBlock + start;
}

bool GetArchiveEntryName(const ArchiveContext* context, const uint8_t* entry, const uint8_t** outUpper,
                         uint16_t* outWordCount, uint16_t* outByteSum, const char** outWritten) {
  // A name record is a word count, a byte sum, wordCount * 4 bytes of padded upper-case name, then
  // the written name with its terminator.
  uint64_t at = LoadArchiveU32(entry);
  uint64_t block = BlockSize(context);
  if (at + 4 > block) return false;
  const uint8_t* record = context->nameTable + at;
  uint16_t wordCount = LoadArchiveU16(record);
  uint64_t written = at + 4 + 4ull * wordCount;
  if (written > block) return false;
  // The written name must be terminated inside the block before it is handed out as a string.
  if (!std::memchr(context->nameTable + written, 0, static_cast<size_t>(block - written))) return false;
  if (outUpper) *outUpper = record + 4;
  if (outWordCount) *outWordCount = wordCount;
  if (outByteSum) *outByteSum = LoadArchiveU16(record + 2);
  if (outWritten) *outWritten = reinterpret_cast<const char*>(context->nameTable + written);
  return true;
}

bool ArchiveNameMatches(const ArchiveContext* context, const uint8_t* entry, const ArchiveSearchName* record) {
  uint64_t at = LoadArchiveU32(entry);
  if (at + 4 > BlockSize(context)) return false;
  const uint8_t* name = context->nameTable + at;
  // The two 16-bit values turn away nearly every other name at once.
  if (LoadArchiveU16(name) != record->wordCount || LoadArchiveU16(name + 2) != record->byteSum) return false;
  // The padded name must lie inside the block before memcmp reads it.
  if (at + 4 + 4ull * record->wordCount > BlockSize(context)) return false;
  return std::memcmp(name + 4, record->name, 4u * record->wordCount) == 0;
}

int MakeArchiveSearchName(ArchiveSearchName* record, const ArchiveContext* context, const char* component,
                          int* outLength) {
  int length = 0;
  unsigned sum = 0;
  const uint8_t* p = reinterpret_cast<const uint8_t*>(component);
  // A component ends at a separator or at the end. Single-byte letters are upper-cased, and
  // two-byte characters are kept as they are.
  while (*p && *p != '\\' && *p != '/') {
    if (IsArchiveLeadByte(context->charSet, *p) && p[1]) {
      if (length + 2 > ARCHIVE_MAX_NAME_BYTES) return -1;
      record->name[length++] = p[0];
      record->name[length++] = p[1];
      sum += p[0] + p[1];
      p += 2;
      continue;
    }
    if (length + 1 > ARCHIVE_MAX_NAME_BYTES) return -1;
    uint8_t c = *p++;
    if (c >= 'a' && c <= 'z') c = static_cast<uint8_t>(c - 'a' + 'A');
    record->name[length++] = c;
    sum += c;
  }
  // words = (length + 4) / 4 always leaves at least one zero byte. "abc" gives "ABC" and one word
  // with sum 198, while "abcd" needs two words.
  int words = (length + 4) / 4;
  std::memset(record->name + length, 0, static_cast<size_t>(words * 4 - length));
  record->wordCount = static_cast<uint16_t>(words);
  record->byteSum = static_cast<uint16_t>(sum);
  if (outLength) *outLength = length;
  return 0;
}

int EnterArchiveSubdirectory(ArchiveContext* context, const ArchiveSearchName* record) {
  uint32_t count = 0;
  const uint8_t* entries = GetArchiveDirectoryEntries(context, context->currentDirectory, &count);
  if (!entries) return -1;
  int step = ArchiveFileEntrySize(context->header.version);
  for (uint32_t i = 0; i < count; ++i) {
    const uint8_t* entry = entries + static_cast<size_t>(i) * step;
    if (!(LoadArchiveU32(entry + 4) & ARCHIVE_ATTRIBUTE_DIRECTORY)) continue;
    if (!ArchiveNameMatches(context, entry, record)) continue;
    // For a directory entry, the field at offset 32 (dataOffset) holds the offset of its record in
    // the directory table.
    const uint8_t* directory = GetArchiveDirectory(context, LoadArchiveU32(entry + 32));
    if (!directory) return -1;
    context->currentDirectory = const_cast<uint8_t*>(directory);
    return 0;
  }
  return -1;
}

int ChangeArchiveDirectory(ArchiveContext* context, const char* path, int restoreOnFailure,
                           ArchiveSearchName* outRecord) {
  if (!IsOpen(context) || !path) return -1;
  return WalkArchiveDirectories(context, path, restoreOnFailure, outRecord, nullptr);
}

const uint8_t* FindArchiveEntryByPath(const char* path, ArchiveContext* context) {
  if (!IsOpen(context) || !path) return nullptr;
  // The walk moves currentDirectory, so it is restored before returning whatever the outcome.
  uint8_t* remembered = context->currentDirectory;
  ArchiveSearchName record;
  const uint8_t* found = nullptr;
  bool hasSeparator = std::strchr(path, '\\') || std::strchr(path, '/');
  if (!hasSeparator) {
    // For example, "\\FILE" walks to the root at its leading separator, then fails on "FILE" as a
    // directory, and the root is scanned for it.
    if (MakeArchiveSearchName(&record, context, path, nullptr) == 0) found = ScanForFile(context, &record);
  } else {
    const char* failed = nullptr;
    // Success means the whole path names a directory. Otherwise the walk stops
    // in the directory that should hold the file; only a last component is
    // looked for there, so "DIR\FILE\EXTRA" does not find DIR\FILE.
    if (WalkArchiveDirectories(context, path, 0, &record, &failed) != 0 && failed &&
        IsLastComponent(context, failed)) {
      found = ScanForFile(context, &record);
    }
  }
  context->currentDirectory = remembered;
  return found;
}

// ---- entry streams ---------------------------------------------------------------------

namespace {

// Succeeds only when the block decodes to exactly the entry's size.
bool DecodeInto(ArchiveEntryStream* stream, const uint8_t* block) {
  return DecodeArchiveLz(block, stream->compressedSize, stream->decoded, stream->size) ==
         static_cast<int64_t>(stream->size);
}

void ReleaseStreamBuffers(ArchiveEntryStream* stream) {
  GiveStreamBuffer(decodedBuffer, stream->decoded);
  GiveStreamBuffer(blockBuffer, stream->pendingBlock);
  stream->decoded = nullptr;
  stream->pendingBlock = nullptr;
}

// Unscrambles and decodes the block read into pendingBlock (pendingLength bytes).
bool FinishBlockLoad(ArchiveEntryStream* stream) {
  // A short or failed read (pendingLength -1) fails without decoding.
  bool ok = stream->pendingLength == static_cast<int64_t>(stream->compressedSize);
  if (ok) {
    // The block is unscrambled with the key aligned to its position in the file.
    XorArchiveKey(stream->pendingLength, stream->pendingBlock, stream->pendingFilePosition, stream->context->key);
    ok = DecodeInto(stream, stream->pendingBlock);
  }
  GiveStreamBuffer(blockBuffer, stream->pendingBlock);
  stream->pendingBlock = nullptr;
  stream->pendingKind = 0;
  return ok;
}

void WaitForPendingRead(ArchiveEntryStream* stream) {
  while (CompleteArchiveEntryLoad(stream) == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

}  // namespace

int OpenArchiveEntryStream(ArchiveEntryStream* stream, ArchiveContext* context, const char* path,
                           int asynchronous) {
  const uint8_t* entry = FindArchiveEntryByPath(path, context);
  if (!entry) return -1;
  ArchiveFileEntry e = LoadArchiveFileEntry(entry, context->header.version);
  std::memset(stream, 0, sizeof *stream);
  stream->context = context;
  stream->entry = entry;
  stream->asynchronous = asynchronous;
  stream->size = e.size;
  stream->compressedSize = e.compressedSize;
  stream->dataPosition = static_cast<int64_t>(context->header.dataStart) + e.dataOffset;

  // Every size and position is checked against the archive before anything
  // is allocated or read.
  uint64_t sourceLength = static_cast<uint64_t>(context->imageSize);
  uint64_t at = static_cast<uint64_t>(stream->dataPosition);
  // Entries below version 2 have no compressed size and are always stored. Stored entries need no
  // buffers and are read on demand.
  bool stored = context->header.version < 2 || e.compressedSize == ARCHIVE_NOT_COMPRESSED;
  if (e.size > MAX_ENTRY_SIZE) return -1;
  if (stored) {
    if (at + e.size > sourceLength) return -1;
    return 0;
  }
  if (e.compressedSize < static_cast<uint32_t>(ARCHIVE_LZ_HEADER_SIZE) || at + e.compressedSize > sourceLength)
    return -1;
  // Checked before allocating, so a block that claims an impossible decoded size never allocates
  // it.
  if (e.size > (static_cast<uint64_t>(e.compressedSize) - ARCHIVE_LZ_HEADER_SIZE) * MAX_LZ_EXPANSION) return -1;

  stream->decoded = TakeStreamBuffer(decodedBuffer, e.size);
  if (!stream->decoded) return -1;
  auto fail = [&] {
    ReleaseStreamBuffers(stream);
    std::memset(stream, 0, sizeof *stream);
    return -1;
  };

  if (context->sourceImage) {
    // An open memory image is already unscrambled, so the block is decoded where it lies.
    if (!DecodeInto(stream, context->sourceImage + at)) return fail();
    return 0;
  }

  stream->pendingBlock = TakeStreamBuffer(blockBuffer, e.compressedSize);
  if (!stream->pendingBlock) return fail();
  stream->pendingFilePosition = stream->dataPosition;
  if (SeekPlainFile(context->sourceFile, stream->pendingFilePosition, 0) != 0) return fail();
  int64_t got = ReadPlainFile(stream->pendingBlock, 1, e.compressedSize, context->sourceFile);
  // A read error becomes -1, which FinishBlockLoad then refuses.
  stream->pendingLength = static_cast<int>(got < 0 ? -1 : got);
  stream->pendingKind = 1;
  // The plain-file layer may finish the read at once; then a bad block still
  // fails the open. A read left running is finished by the first operation.
  if (!asynchronous) WaitUntilIdle(context->sourceFile);
  if (IsPlainFileIdle(context->sourceFile) != 0 && !FinishBlockLoad(stream)) return fail();
  return 0;
}

int CompleteArchiveEntryLoad(ArchiveEntryStream* stream) {
  // Returns 1 when nothing is pending or the pending work was just finished, and 0 while the file
  // is still busy.
  if (stream->pendingKind == 0) return 1;
  if (IsPlainFileIdle(stream->context->sourceFile) == 0) return 0;
  if (stream->pendingKind == 1) {
    // A block that fails to decode leaves the stream without content: its
    // reads then fail.
    if (!FinishBlockLoad(stream)) {
      GiveStreamBuffer(decodedBuffer, stream->decoded);
      stream->decoded = nullptr;
      // A null context marks the stream dead: reads and content requests fail from then on.
      stream->context = nullptr;
    }
  } else {
    // Kind 2 is a stored read into the caller's buffer, unscrambled at its own file position.
    XorArchiveKey(stream->pendingLength, stream->pendingBuffer, stream->pendingFilePosition, stream->context->key);
    stream->pendingKind = 0;
  }
  return 1;
}

int64_t ReadArchiveEntryStream(ArchiveEntryStream* stream, void* buffer, int64_t length) {
  WaitForPendingRead(stream);
  ArchiveContext* context = stream->context;
  if (!context) return -1;
  if (stream->atEnd) return 0;
  // The first read at or past the end sets atEnd, which ArchiveEntryStreamEof reports.
  if (static_cast<uint32_t>(stream->position) >= stream->size) {
    stream->atEnd = 1;
    return 0;
  }
  if (length <= 0) return 0;
  int64_t left = static_cast<int64_t>(stream->size) - stream->position;
  int64_t n = length < left ? length : left;
  int64_t got = n;
  if (stream->decoded) {
    std::memcpy(buffer, stream->decoded + stream->position, static_cast<size_t>(n));
  } else if (context->sourceImage) {
    std::memcpy(buffer, context->sourceImage + stream->dataPosition + stream->position, static_cast<size_t>(n));
  } else {
    PlainFile* file = context->sourceFile;
    int64_t p = stream->dataPosition + stream->position;
    // The seek is skipped when the file already stands at the wanted byte.
    bool there = TellPlainFile(file) == p;
    if (stream->asynchronous) {
      if (!there && SeekPlainFile(file, p, 0) != 0) return -1;
      got = ReadPlainFile(buffer, 1, static_cast<size_t>(n), file);
      if (got < 0) return -1;
      if (got > n) got = n;
      stream->pendingKind = 2;
      stream->pendingBuffer = static_cast<uint8_t*>(buffer);
      stream->pendingLength = static_cast<int>(got);
      stream->pendingFilePosition = p;
      // A read the plain-file layer already finished is unscrambled at once,
      // so the caller's bytes are right even before it asks.
      if (IsPlainFileIdle(file) != 0) CompleteArchiveEntryLoad(stream);
    } else {
      // -1 makes ReadArchiveBytes take the current position, which is the one just compared.
      got = ReadArchiveBytes(there ? -1 : p, file, buffer, n, context->key);
      if (got < 0) return -1;
    }
  }
  // For an asynchronous read, the position advances by the bytes the read reported, before they
  // are unscrambled.
  stream->position += static_cast<int>(got);
  stream->atEnd = 0;
  return got;
}

int SeekArchiveEntryStream(ArchiveEntryStream* stream, int64_t offset, int origin) {
  WaitForPendingRead(stream);
  // Origin 0 is the start, 1 the current position and 2 the end; any other origin fails.
  int64_t base = origin == 0 ? 0 : origin == 1 ? stream->position : origin == 2 ? stream->size : -1;
  if (base < 0) return -1;
  // Saturating: an offset near the int64 limits still clamps.
  int64_t target;
  if (__builtin_add_overflow(base, offset, &target)) target = offset < 0 ? 0 : stream->size;
  if (target < 0) target = 0;
  // For example, with size 100 and origin 2, offset -10 gives 90 and offset +5 clamps to 100.
  if (target > stream->size) target = stream->size;
  stream->position = static_cast<int>(target);
  stream->atEnd = 0;
  return 0;
}

int64_t TellArchiveEntryStream(ArchiveEntryStream* stream) {
  WaitForPendingRead(stream);
  return stream->position;
}

int ArchiveEntryStreamEof(ArchiveEntryStream* stream) {
  WaitForPendingRead(stream);
  // Nonzero (-1) only after a read found the end; any seek clears it.
  return stream->atEnd ? -1 : 0;
}

int CloseArchiveEntryStream(ArchiveEntryStream* stream) {
  WaitForPendingRead(stream);
  // Buffers go back to the shared pool or are freed, and the stream is zeroed.
  ReleaseStreamBuffers(stream);
  std::memset(stream, 0, sizeof *stream);
  return 0;
}

const uint8_t* GetArchiveEntryContent(ArchiveEntryStream* stream, size_t* size) {
  WaitForPendingRead(stream);
  const ArchiveContext* context = stream->context;
  if (!context) return nullptr;
  *size = stream->size;
  if (stream->decoded) return stream->decoded;
  // A stored entry in an image is returned in place. A stored entry in a file has no content in
  // memory, so the result is null.
  if (context->sourceImage) return context->sourceImage + stream->dataPosition;
  return nullptr;
}
