// wivel-pack: packs a folder tree into a data archive, lists an archive, and
// extracts one. Extraction reads through the game's own routing (the
// archive-aware file-stream table over a temporary game folder), so a
// pack-then-extract round trip checks the game's reader, not this tool's.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "archive/archive_listing.h"
#include "archive/archive_routing.h"
#include "archive/archive_writer.h"
#include "platform/files.h"

namespace fs = std::filesystem;

namespace {

// One budget covers a whole listing or extraction, across every folder.
constexpr long MAX_LISTED_ENTRIES = 1000000;  // guards against cyclic folder tables
// An archive holds at most 4 GB; no file read for one is larger.
constexpr int64_t MAX_FILE_BYTES = int64_t{4} << 30;

// Every failure prints one prefixed line and gives exit status 1; usage errors give 2.
int Fail(const std::string& message) {
  std::fprintf(stderr, "wivel-pack: %s\n", message.c_str());
  return 1;
}

const char USAGE[] =
    "usage: wivel-pack pack DIR OUT.dat [--key KEY | --no-key | --fallback-key] [--version 0|1|2|4]\n"
    "                       [--code-page N] [--store]\n"
    "       wivel-pack list ARCHIVE [--key KEY | --no-key]\n"
    "       wivel-pack extract ARCHIVE DIR [--key KEY | --no-key]\n";

// A usage error: the usage on stderr, status 2.
int Usage() {
  std::fputs(USAGE, stderr);
  return 2;
}

struct Options {
  std::vector<std::string> positional;
  ArchiveWriteOptions write;
  bool keyGiven = false;
  bool ok = true;
};

// The parse is base 10. An empty string, trailing characters ("2x") or an out-of-range value is
// refused, and strtol lets leading whitespace through.
bool ParseInt(const std::string& text, long* out) {
  char* end = nullptr;
  errno = 0;
  long v = std::strtol(text.c_str(), &end, 10);
  if (text.empty() || *end || errno) return false;
  *out = v;
  return true;
}

// Arguments start at index 2, after the program and the command. value() uses up the next argument
// even when a later check fails, so "--version 3" consumes "3" and then falls to the '-' branch,
// which marks the options bad. A second key option, or a pack-only option given to list or
// extract, ends the same way.
Options ParseOptions(int argc, char** argv, bool packing) {
  Options o;
  for (int i = 2; i < argc; ++i) {
    std::string a = argv[i];
    auto value = [&](std::string* out) {
      if (i + 1 >= argc) return false;
      *out = argv[++i];
      return true;
    };
    std::string v;
    long n = 0;
    if (a == "--key" && value(&v) && !o.keyGiven) {
      o.write.keyMode = ARCHIVE_KEY_STRING;
      o.write.keyString = v;
      o.keyGiven = true;
    } else if (a == "--no-key" && !o.keyGiven) {
      o.write.keyMode = ARCHIVE_KEY_NONE;
      o.keyGiven = true;
    } else if (packing && a == "--fallback-key" && !o.keyGiven) {
      o.write.keyMode = ARCHIVE_KEY_FALLBACK;
      o.keyGiven = true;
    } else if (packing && a == "--version" && value(&v) && ParseInt(v, &n) && (n == 0 || n == 1 || n == 2 || n == 4)) {
      o.write.version = static_cast<int>(n);
    } else if (packing && a == "--code-page" && value(&v) && ParseInt(v, &n) && n >= 0 && n <= 0xFFFFFFFFL) {
      o.write.codePage = static_cast<uint32_t>(n);
    } else if (packing && a == "--store") {
      o.write.compress = false;
    } else if (!a.empty() && a[0] == '-') {
      o.ok = false;
    } else {
      o.positional.push_back(a);
    }
  }
  return o;
}

// The key string a reading command opens with (null: no key string).
const char* ReadingKey(const Options& o) {
  if (o.write.keyMode == ARCHIVE_KEY_NONE) return nullptr;
  return o.write.keyString.c_str();
}

// Opens a regular file for reading; anything else (a folder, a device, a
// pipe) is refused rather than read for ever. The descriptor, or -1 with the
// reason in `error`.
int OpenRegularFile(const fs::path& path, int64_t& size, std::string& error) {
  // O_NONBLOCK keeps the open of a pipe with no writer from waiting, and fstat then refuses it.
  // O_CLOEXEC keeps the descriptor out of child processes.
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  const std::string name = "cannot read " + path.string() + ": ";
  if (fd < 0) {
    error = name + std::strerror(errno);
    return -1;
  }
  struct stat st{};
  if (fstat(fd, &st) != 0) {
    error = name + std::strerror(errno);
  } else if (S_ISDIR(st.st_mode)) {
    error = name + std::strerror(EISDIR);
  } else if (!S_ISREG(st.st_mode)) {
    error = name + "not a regular file";
  } else if (st.st_size > MAX_FILE_BYTES) {
    error = name + "larger than an archive can hold";
  } else {
    size = st.st_size;
    return fd;
  }
  // Every refusal after a successful open closes the descriptor before returning -1.
  close(fd);
  return -1;
}

// Reads a whole regular file. False with the reason in `error`.
bool ReadWholeFile(const fs::path& path, std::vector<uint8_t>& out, std::string& error) {
  out.clear();
  int64_t size = 0;
  const int fd = OpenRegularFile(path, size, error);
  if (fd < 0) return false;
  // The buffer is sized from fstat, and the loop reads until it is full.
  out.resize(static_cast<size_t>(size));
  size_t done = 0;
  bool ok = true;
  while (ok && done < out.size()) {
    const ssize_t n = read(fd, out.data() + done, out.size() - done);
    // A read interrupted by a signal is retried.
    if (n < 0 && errno == EINTR) continue;
    // A read of 0 before the buffer is full means the file shrank after fstat. On any failure out
    // is cleared, so the caller never sees a partial file.
    if (n <= 0) {
      error = "cannot read " + path.string() + ": " + (n < 0 ? std::strerror(errno) : "it shrank while read");
      ok = false;
    } else {
      done += static_cast<size_t>(n);
    }
  }
  close(fd);
  if (!ok) out.clear();
  return ok;
}

// Writes bytes to a file, created or truncated. False with the reason.
bool WriteWholeFile(const fs::path& path, const std::vector<uint8_t>& bytes, std::string& error) {
  // The file is created with mode 0666 as limited by the process umask; an existing file is
  // truncated.
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  bool ok = fd >= 0;
  size_t done = 0;
  while (ok && done < bytes.size()) {
    const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      ok = false;
    } else {
      done += static_cast<size_t>(n);
    }
  }
  if (!ok) error = "cannot write " + path.string() + ": " + std::strerror(errno);
  // A failing close is reported only when the writes succeeded, so an earlier write error keeps
  // its message.
  if (fd >= 0 && close(fd) != 0 && ok) {
    error = "cannot write " + path.string() + ": " + std::strerror(errno);
    ok = false;
  }
  return ok;
}

// stat follows links. A file whose time cannot be read gets time 0 instead of failing the pack.
uint64_t FileTimeOf(const fs::path& path) {
  struct stat st{};
  if (stat(path.c_str(), &st) != 0) return 0;
  return ArchiveFileTimeFromUnix(st.st_mtime);
}

// A folder as the file system knows it, to tell a link back to a folder
// being packed.
struct FolderId {
  dev_t device;
  ino_t inode;
  bool operator==(const FolderId& other) const { return device == other.device && inode == other.inode; }
};

// stat follows links, so a link to a folder gets its target's device and inode, which is how a
// link back to an ancestor is recognised.
bool IdOf(const fs::path& folder, FolderId& id) {
  struct stat st{};
  if (stat(folder.c_str(), &st) != 0) return false;
  id = {st.st_dev, st.st_ino};
  return true;
}

// Packs a folder's tree. `open` holds the folders being packed from the top
// down to this one: a link to one of them would pack the tree into itself
// for ever, and is left out with a warning.
bool CollectTree(const fs::path& folder, ArchiveWriteNode& node, std::vector<FolderId>& open, std::string& error) {
  std::error_code ec;
  std::vector<fs::directory_entry> children;
  // An error from opening the folder or from any step of the walk ends the loop and the pack.
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) children.push_back(*it);
  if (ec) {
    error = "cannot read folder " + folder.string() + ": " + ec.message();
    return false;
  }
  // Sorting by file name makes the archive's order independent of the order the file system lists
  // entries in, so packing the same tree twice gives the same order.
  std::sort(children.begin(), children.end(),
            [](const fs::directory_entry& a, const fs::directory_entry& b) { return a.path().filename() < b.path().filename(); });
  for (const fs::directory_entry& child : children) {
    ArchiveWriteNode sub;
    sub.name = child.path().filename().string();
    // All three times are set to the file's modification time.
    sub.creationTime = sub.lastAccessTime = sub.lastWriteTime = FileTimeOf(child.path());
    if (child.is_directory(ec)) {
      FolderId id{};
      if (!IdOf(child.path(), id)) {
        error = "cannot read folder " + child.path().string() + ": " + std::strerror(errno);
        return false;
      }
      // Only the folders on the current path from the top are checked. A folder reached through
      // two sibling links is packed twice; only a loop is cut.
      if (std::find(open.begin(), open.end(), id) != open.end()) {
        std::fprintf(stderr, "wivel-pack: left out %s: a link back to a folder being packed\n",
                     child.path().c_str());
        continue;
      }
      sub.isDirectory = true;
      open.push_back(id);
      const bool collected = CollectTree(child.path(), sub, open, error);
      open.pop_back();
      if (!collected) return false;
    } else if (child.is_regular_file(ec)) {
      if (!ReadWholeFile(child.path(), sub.data, error)) return false;
    } else {
      // No node is added for such entries.
      continue;  // sockets, broken links and the like are not packed
    }
    node.children.push_back(std::move(sub));
  }
  return true;
}

int Pack(const Options& o) {
  if (o.positional.size() != 2) return Usage();
  fs::path folder = o.positional[0];
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) return Fail("not a folder: " + folder.string());
  ArchiveWriteNode root;
  root.isDirectory = true;
  std::string error;
  // open starts with the top folder's id, so a link back to the top is left out as well.
  std::vector<FolderId> open(1);
  if (!IdOf(folder, open[0])) return Fail("cannot read folder " + folder.string() + ": " + std::strerror(errno));
  if (!CollectTree(folder, root, open, error)) return Fail(error);
  std::vector<uint8_t> image;
  // The whole archive is built in memory and then written in one go.
  if (!BuildArchiveImage(root, o.write, image, error)) return Fail(error);
  if (!WriteWholeFile(o.positional[1], image, error)) return Fail(error);
  return 0;
}

// Lists through the game's reader over the archive's bytes in memory.
void ListFolder(ArchiveContext* context, const uint8_t* directory, const std::string& prefix,
                std::set<const uint8_t*>& visited, long* budget) {
  // Folders are tracked by their table's address, so each table is listed at most once.
  if (!visited.insert(directory).second) return;  // a folder table that loops
  uint32_t count = 0;
  const uint8_t* entries = GetArchiveDirectoryEntries(context, directory, &count);
  if (!entries) return;
  int step = ArchiveFileEntrySize(context->header.version);
  // The budget is decremented before each entry, so at most 999,999 entries are listed across all
  // folders, and a nested call shares the same counter.
  for (uint32_t i = 0; i < count && --*budget > 0; ++i) {
    const uint8_t* entry = entries + static_cast<size_t>(i) * step;
    const char* written = nullptr;
    // An entry whose name cannot be read is skipped without a line.
    if (!GetArchiveEntryName(context, entry, nullptr, nullptr, nullptr, &written)) continue;
    ArchiveFileEntry e = LoadArchiveFileEntry(entry, context->header.version);
    std::string path = prefix + written;
    if (e.attributes & ARCHIVE_ATTRIBUTE_DIRECTORY) {
      std::printf("%s/\tfolder\n", path.c_str());
      if (const uint8_t* sub = GetArchiveDirectory(context, e.dataOffset))
        ListFolder(context, sub, path + "/", visited, budget);
    } else if (context->header.version < 2 || e.compressedSize == ARCHIVE_NOT_COMPRESSED) {
      std::printf("%s\t%u\tstored\n", path.c_str(), e.size);
    } else {
      std::printf("%s\t%u\tcompressed %u\n", path.c_str(), e.size, e.compressedSize);
    }
  }
}

// The whole archive is read into memory and opened there with the reading key.
int List(const Options& o) {
  if (o.positional.size() != 1) return Usage();
  std::vector<uint8_t> image;
  std::string error;
  if (!ReadWholeFile(o.positional[0], image, error)) return Fail(error);
  ArchiveContext context;
  InitArchiveContext(&context);
  if (OpenArchiveFromMemory(&context, image.data(), static_cast<int64_t>(image.size()), ReadingKey(o)) != 0)
    return Fail("not an archive, or a different key: " + o.positional[0]);
  std::set<const uint8_t*> visited;
  long budget = MAX_LISTED_ENTRIES;
  ListFolder(&context, context.directoryTable, "", visited, &budget);
  CloseArchive(&context);
  return 0;
}

// ---- extract: through the game's routing ------------------------------------------------

struct Extractor {
  const FileStreamFunctions* streams = nullptr;
  fs::path out;
  long budget = MAX_LISTED_ENTRIES;
  std::string error;

  bool CopyFile(const std::string& gamePath, const fs::path& target) {
    // A null handle means the game's routing could not find or open the path.
    FileStreamHandle h = streams->open(gamePath.c_str(), 0, 1, 0);
    if (!h) {
      error = "cannot open " + gamePath + " in the archive";
      return false;
    }
    std::ofstream file(target, std::ios::binary | std::ios::trunc);
    std::vector<char> buffer(1 << 16);
    bool ok = static_cast<bool>(file);
    // Copies in 64 KiB chunks until read returns 0; a negative count is an error. A failed write
    // shows only in the stream's state, which is checked after close.
    for (;;) {
      int64_t got = streams->read(buffer.data(), 1, buffer.size(), h);
      if (got < 0) {
        error = "cannot read " + gamePath + " from the archive";
        ok = false;
        break;
      }
      if (got == 0) break;
      file.write(buffer.data(), got);
    }
    streams->close(h);
    file.close();
    if (ok && !file) {
      error = "cannot write " + target.string();
      ok = false;
    }
    return ok;
  }

  bool Folder(const std::string& gameFolder, const fs::path& target) {
    std::error_code ec;
    // The target folder is created before listing, so an empty archive folder still appears as an
    // empty folder.
    fs::create_directories(target, ec);
    if (ec) {
      error = "cannot create " + target.string();
      return false;
    }
    FileFindInfo info;
    // The game routing takes backslash paths, so the pattern is the folder followed by "\*".
    std::string pattern = gameFolder + "\\*";
    FileFindHandle find = streams->findFirst(pattern.c_str(), &info);
    if (find == FILE_FIND_FAILED) {
      error = "cannot list " + gameFolder + " in the archive";
      return false;
    }
    struct Item {
      std::string name;
      bool directory;
    };
    std::vector<Item> items;
    // All names are gathered and the find handle is closed before any recursion, so only one find
    // is open at a time. Every entry found, "." and ".." included, uses up one unit of the shared
    // budget.
    do {
      if (--budget <= 0) {
        streams->findClose(find);
        error = "the archive's folder tree is too large or loops";
        return false;
      }
      std::string name = info.name;
      if (name == "." || name == "..") continue;
      items.push_back({name, info.isDirectory != 0});
    } while (streams->findNext(find, &info) == 0);
    streams->findClose(find);

    for (const Item& item : items) {
      // A name that is empty or holds a slash or backslash is refused before its file or folder is
      // made, so each item is written directly inside target.
      if (item.name.empty() || item.name.find_first_of("/\\") != std::string::npos) {
        error = "unsafe name in the archive: \"" + item.name + "\"";
        return false;
      }
      std::string gamePath = gameFolder + "\\" + item.name;
      if (item.directory ? !Folder(gamePath, target / item.name) : !CopyFile(gamePath, target / item.name))
        return false;
    }
    return true;
  }
};

int Extract(const Options& o) {
  if (o.positional.size() != 2) return Usage();
  std::error_code ec;
  // The link in the temporary folder points at this absolute path; a relative target would be
  // resolved from the link's own folder.
  fs::path archive = fs::absolute(o.positional[0], ec);
  if (ec) return Fail("cannot read " + o.positional[0] + ": " + ec.message());
  std::string error;
  int64_t size = 0;
  // The archive is opened only to confirm that it is a regular file within the size limit; the
  // descriptor is closed at once.
  const int fd = OpenRegularFile(o.positional[0], size, error);
  if (fd < 0) return Fail(error);
  close(fd);

  // A game folder holding only the archive, named after the folder "PACK".
  std::string pattern = (fs::temp_directory_path() / "wivel-pack-XXXXXX").string();
  std::vector<char> buf(pattern.begin(), pattern.end());
  buf.push_back('\0');
  // mkdtemp replaces the XXXXXX with a unique name and creates the folder.
  if (!mkdtemp(buf.data())) return Fail("cannot make a temporary folder");
  fs::path root = buf.data();
  fs::path link = root / "pack.dat";
  // When a link cannot be made, the archive is copied in instead.
  if (symlink(archive.c_str(), link.c_str()) != 0) {
    fs::copy_file(archive, link, ec);
    if (ec) {
      fs::remove_all(root, ec);
      return Fail("cannot stage the archive in " + root.string());
    }
  }

  // The game root, archive extension and key are all set before InitArchiveLayer, and the stream
  // table is selected after it, so that reads go through the archive routing.
  platform::SetGameRoot(root.c_str());
  SetDXArchiveExtension("dat");
  SetDXArchiveKeyString(ReadingKey(o));
  InitArchiveLayer();
  SelectFileStreamFunctions(nullptr);

  int result = 0;
  ArchiveContext probe;
  InitArchiveContext(&probe);
  // A direct open gives a clear message for a wrong key or a bad file before any extraction
  // begins.
  if (OpenArchiveFromFile(&probe, "C:\\PACK.dat", archiveKeySet ? archiveKeyString : nullptr) != 0) {
    result = Fail("not an archive, or a different key: " + o.positional[0]);
  } else {
    CloseArchive(&probe);
    Extractor extractor;
    extractor.streams = &platform::ActiveFileStreams();
    extractor.out = o.positional[1];
    if (!extractor.Folder("PACK", extractor.out)) result = Fail(extractor.error);
  }
  // Cleanup runs whether the extraction worked or not. remove_all deletes the link without
  // touching the archive it points to.
  CloseArchiveLayer();
  platform::SetGameRoot(nullptr);
  fs::remove_all(root, ec);
  return result;
}

int Run(int argc, char** argv) {
  if (argc < 2) return Usage();
  std::string command = argv[1];
  // --help is taken only as the sole argument, and prints to stdout with status 0.
  if (argc == 2 && (command == "--help" || command == "-h")) {
    std::fputs(USAGE, stdout);
    return 0;
  }
  // Pack-only options are accepted only for pack. An unknown command still has its options parsed
  // before it ends in the usage message.
  bool packing = command == "pack";
  Options o = ParseOptions(argc, argv, packing);
  if (!o.ok) return Usage();
  if (command == "pack") return Pack(o);
  if (command == "list") return List(o);
  if (command == "extract") return Extract(o);
  return Usage();
}

}  // namespace

int main(int argc, char** argv) {
  // Whatever goes wrong ends in one line and a failure, never an abort.
  try {
    return Run(argc, argv);
  } catch (const std::exception& e) {
    return Fail(e.what());
  } catch (...) {
    return Fail("unexpected failure");
  }
}
