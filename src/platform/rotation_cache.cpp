// Rotated draws kept for reuse. A sprite drawn again and again at one angle
// and scale (a volley of bullets, an object that keeps its heading) costs a
// fetch from a computed place per pixel each time it is drawn; kept, it costs
// a plain span blend, the same bytes either way.
//
// Kept draws live in one arena reserved with the program and handed out as a
// ring, the newest overwriting the oldest; an index of fixed size finds them
// by key. A draw is kept the third time its key comes, so sprites that turn
// every frame never pay for keeping, nor do those drawn twice over (once
// subtractive, once additive, say). Nothing here allocates.
//
// A kept draw never goes stale unnoticed: picture handles are never reused in
// a run, and a capture into a picture gives its pixels a new version, which
// is part of the key. The rest of the key, angle and scale, fixes the map
// from offsets into the picture, so a draw found kept skips the trigonometry.
#include <sys/mman.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <iterator>

#include "platform/internal.h"
#include "platform/kit.h"
#include "platform/render.h"

namespace platform {
namespace {

// 32 MiB: the rows and samples of a few thousand sprites.
constexpr uint64_t ARENA_WORDS = uint64_t{8} << 20;
constexpr int MAX_ROWS = 2048;
constexpr int ROW_WORDS = 3;  // first column, count and where the samples start
constexpr int INDEX_SETS = 2048, INDEX_WAYS = 4;
constexpr int SEEN_SETS = 4096, SEEN_WAYS = 4;
// Keeping a draw costs about as much as drawing it twice directly.
constexpr int KEEP_AFTER = 2;
// The arena is touched as its first lap fills, and first touches are dear
// (tens of microseconds a 4 KiB page on some machines, a millisecond or more
// a huge page): a frame takes at most 1 MiB of it, so a burst of new kept
// draws never stalls one.
constexpr uint64_t FRESH_WORDS_PER_FRAME = (uint64_t{1} << 20) / sizeof(uint32_t);
// Larger draws are drawn directly.
constexpr int64_t MAX_ENTRY_WORDS = FRESH_WORDS_PER_FRAME;

alignas(4096) uint32_t arena[ARENA_WORDS];
// Huge pages where the kernel gives them: a fault per 2 MiB, not per 4 KiB.
[[maybe_unused]] const bool arenaOnHugePages = madvise(arena, sizeof(arena), MADV_HUGEPAGE) == 0;
// Words of the arena touched in this run (its pages stay with the process),
// and fresh ones taken since the frame began.
uint64_t touchedWords = 0;
uint64_t freshThisFrame = 0;

// Words handed out since the last reset. An entry that began at `start` is
// whole while handedOut <= start + ARENA_WORDS: no allocation crosses the
// arena's end (the rest of a lap is skipped), so a later one reaches the
// entry's words only once it ends past start + ARENA_WORDS.
uint64_t handedOut = 0;

struct Entry : KeptRotation {
  RotationKey key{};
  uint64_t start = 0;  // in words handed out
  int boxLeft = 0, boxTop = 0, boxRight = 0, rows = 0;
};
// The index: each set's hashes in one line (0 for an empty way), the entries
// beside them.
uint64_t tags[INDEX_SETS][INDEX_WAYS];
Entry entries[INDEX_SETS][INDEX_WAYS];
// Keys seen and not kept, newest first in each set.
struct Sighting {
  uint64_t hash = 0;  // 0 for none
  int times = 0;
};
Sighting seen[SEEN_SETS][SEEN_WAYS];
SampleRun runsScratch[MAX_ROWS];
KeptRotationCounts counts;

uint64_t Bits(double v) { return std::bit_cast<uint64_t>(v); }

bool SameKey(const RotationKey& a, const RotationKey& b) {
  return a.handle == b.handle && a.version == b.version && Bits(a.angle) == Bits(b.angle) &&
         Bits(a.scale) == Bits(b.scale) && a.turn == b.turn;
}

// Every bit of h and v reaches every bit of the result (the finaliser of a
// well-known 64-bit hash): the angles of a frame differ in a few bits only.
uint64_t Mix(uint64_t h, uint64_t v) {
  uint64_t x = h ^ v;
  x ^= x >> 33;
  x *= 0xFF51AFD7ED558CCDull;
  x ^= x >> 33;
  x *= 0xC4CEB9FE1A85EC53ull;
  return x ^ (x >> 33);
}

uint64_t Hash(const RotationKey& k) {
  uint64_t h = Mix(static_cast<uint64_t>(k.handle), k.version);
  h = Mix(Mix(h, Bits(k.angle)), Bits(k.scale));
  h = Mix(h, k.turn ? 1 : 2);
  return h | 1;  // never 0, which marks an empty way or slot
}

size_t SetOf(uint64_t hash) { return (hash >> 8) % INDEX_SETS; }

// Whether the words of an entry are still its own.
bool Whole(const Entry& e) { return handedOut <= e.start + ARENA_WORDS; }

uint32_t* Words(uint64_t start) { return arena + start % ARENA_WORDS; }

// Where the next `words` contiguous words of the arena start, in words
// handed out (words <= ARENA_WORDS).
uint64_t NextStart(uint64_t words) {
  const uint64_t into = handedOut % ARENA_WORDS;
  return into + words > ARENA_WORDS ? handedOut + (ARENA_WORDS - into) : handedOut;
}

// Hands out `words` words from `start`, as NextStart gave it; false when they
// would take more fresh arena than this frame has left.
bool HandOut(uint64_t start, uint64_t words) {
  const uint64_t end = start % ARENA_WORDS + words;
  const uint64_t fresh = end > touchedWords ? end - touchedWords : 0;
  if (freshThisFrame + fresh > FRESH_WORDS_PER_FRAME) return false;
  freshThisFrame += fresh;
  touchedWords += fresh;
  handedOut = start + words;
  return true;
}

// The way for a new entry in its set: an empty or overwritten one, else the
// oldest.
int WayFor(size_t set) {
  int pick = 0;
  for (int w = 0; w < INDEX_WAYS; ++w) {
    if (tags[set][w] == 0 || !Whole(entries[set][w])) return w;
    if (entries[set][w].start < entries[set][pick].start) pick = w;
  }
  return pick;
}

// Keeps the samples of the draw `source` (its box in offsets). Null when the
// box is too tall or the samples too many.
const Entry* Keep(const RotationKey& key, uint64_t hash, double extentX, double extentY,
                  const SampledDraw& source) {
  const int rows = source.bottom - source.top;
  if (rows > MAX_ROWS) return nullptr;
  const int64_t samples = FindSampleRuns(source, runsScratch);
  const int64_t words = int64_t{rows} * ROW_WORDS + samples;
  if (words > MAX_ENTRY_WORDS) return nullptr;
  const uint64_t start = NextStart(static_cast<uint64_t>(words));
  if (!HandOut(start, static_cast<uint64_t>(words))) return nullptr;
  const size_t set = SetOf(hash);
  const int way = WayFor(set);
  tags[set][way] = hash;
  Entry& e = entries[set][way];
  e = Entry{{extentX, extentY}, key, start, source.left, source.top, source.right, rows};
  uint32_t* table = Words(e.start);
  uint32_t at = static_cast<uint32_t>(rows * ROW_WORDS);
  for (int r = 0; r < rows; ++r) {
    table[r * ROW_WORDS] = static_cast<uint32_t>(runsScratch[r].lo);
    table[r * ROW_WORDS + 1] = static_cast<uint32_t>(runsScratch[r].count);
    table[r * ROW_WORDS + 2] = at;
    at += static_cast<uint32_t>(runsScratch[r].count);
  }
  TakeSamples(source, key.turn, runsScratch, table + rows * ROW_WORDS);
  ++counts.kept;
  return &e;
}

// Blends the kept samples that fall in the screen box `screen` of a draw at
// (x, y).
void Blit(const Entry& e, const PixelBox& screen, int x, int y, bool trans, const BlendState& b) {
  const uint32_t* table = Words(e.start);
  uint32_t* back = MutableBackBuffer();
  SpanRow rows[SCREEN_HEIGHT];
  int n = 0;
  for (int py = screen.top; py < screen.bottom; ++py) {
    const int r = py - y - e.boxTop;  // inside [0, rows): the caller checked
    const uint32_t* row = table + r * ROW_WORDS;
    const int64_t first = int64_t{x} + e.boxLeft + static_cast<int32_t>(row[0]);
    const int64_t left = std::max<int64_t>(first, screen.left);
    const int64_t right = std::min<int64_t>(first + row[1], screen.right);
    if (left >= right) continue;
    rows[n++] = SpanRow{back + py * SCREEN_WIDTH + left, table + row[2] + (left - first),
                        static_cast<int>(right - left)};
  }
  ChooseSpanRows(b, trans)(rows, n, b);
}

// Counts a sighting of a key that is not kept; true once it has been seen
// KEEP_AFTER times before.
bool SeenEnough(uint64_t hash) {
  Sighting* set = seen[(hash >> 32) % SEEN_SETS];
  for (int w = 0; w < SEEN_WAYS; ++w) {
    if (set[w].hash == hash) return ++set[w].times > KEEP_AFTER;
  }
  std::copy_backward(set, set + SEEN_WAYS - 1, set + SEEN_WAYS);
  set[0] = Sighting{hash, 1};
  return false;
}

// A kept key starts counting again: should the ring overwrite it, it must
// earn its place anew.
void ForgetSightings(uint64_t hash) {
  Sighting* set = seen[(hash >> 32) % SEEN_SETS];
  for (int w = 0; w < SEEN_WAYS; ++w) {
    if (set[w].hash == hash) set[w].times = 0;
  }
}

// Whether the box [left, right) x [top, bottom) in offsets covers the screen
// box of a draw at (x, y), so that every pixel there has its sample, or its
// absence, kept.
bool Covers(int64_t left, int64_t top, int64_t right, int64_t bottom, const PixelBox& screen,
            int x, int y) {
  return int64_t{screen.left} - x >= left && int64_t{screen.right} - x <= right &&
         int64_t{screen.top} - y >= top && int64_t{screen.bottom} - y <= bottom;
}

}  // namespace

const KeptRotation* FindKeptRotation(const RotationKey& key) {
  const uint64_t hash = Hash(key);
  const size_t set = SetOf(hash);
  for (int w = 0; w < INDEX_WAYS; ++w) {
    const Entry& e = entries[set][w];
    if (tags[set][w] == hash && Whole(e) && SameKey(e.key, key)) return &e;
  }
  return nullptr;
}

bool DrawKeptRotation(const KeptRotation& kept, const PixelBox& screen, int x, int y, bool trans,
                      const BlendState& b) {
  const Entry& e = static_cast<const Entry&>(kept);
  if (!Covers(e.boxLeft, e.boxTop, e.boxRight, e.boxTop + e.rows, screen, x, y)) return false;
  ++counts.reused;
  Blit(e, screen, x, y, trans, b);
  return true;
}

bool KeepRotation(const RotationKey& key, double extentX, double extentY,
                  const SampledDraw& source, const PixelBox& screen, int x, int y, bool trans,
                  const BlendState& b) {
  const uint64_t hash = Hash(key);
  if (!SeenEnough(hash)) return false;
  if (!Covers(source.left, source.top, source.right, source.bottom, screen, x, y)) return false;
  const Entry* e = Keep(key, hash, extentX, extentY, source);
  if (!e) return false;
  ForgetSightings(hash);
  Blit(*e, screen, x, y, trans, b);
  return true;
}

void StartKeptRotationFrame() { freshThisFrame = 0; }

void ForgetKeptRotations() {
  for (auto& set : tags) std::fill(std::begin(set), std::end(set), 0);
  for (auto& set : seen) std::fill(std::begin(set), std::end(set), Sighting{});
  handedOut = 0;
  counts = KeptRotationCounts{};
}

KeptRotationCounts CountKeptRotations() { return counts; }

}  // namespace platform
