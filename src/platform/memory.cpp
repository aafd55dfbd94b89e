#include "platform/memory.h"

#include <malloc.h>
#include <sys/mman.h>

#include <algorithm>

// The linker's marks of the zero-initialised data: its start and the end of
// the program's data.
extern "C" char __bss_start[];
extern "C" char _end[];

namespace platform {
namespace {

constexpr size_t HUGE_PAGE = size_t{2} << 20;
constexpr size_t CHUNK_BYTES = size_t{64} << 20;
constexpr size_t PIXEL_ALIGNMENT = 64;
constexpr int CHUNK_SLOTS = 512;
constexpr size_t GUARD_BYTES = 4096;
#if defined(WIVEL_ADDRESS_SANITIZER)
constexpr size_t REDZONE_BYTES = PIXEL_ALIGNMENT;
#else
constexpr size_t REDZONE_BYTES = 0;
#endif

size_t RoundUp(size_t value, size_t step) { return (value + step - 1) / step * step; }

// Maps `bytes` (a multiple of HUGE_PAGE) at a huge-page boundary, so that the
// kernel can back all of it with huge pages.
void* MapAligned(size_t bytes) {
  const size_t span = bytes + HUGE_PAGE;
  void* mapped = mmap(nullptr, span, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  if (mapped == MAP_FAILED) return nullptr;
  const uintptr_t start = reinterpret_cast<uintptr_t>(mapped);
  const uintptr_t aligned = RoundUp(start, HUGE_PAGE);
  if (aligned > start) munmap(mapped, aligned - start);
  const uintptr_t end = start + span;
  if (end > aligned + bytes) munmap(reinterpret_cast<void*>(aligned + bytes), end - (aligned + bytes));
  // Only a hint: without huge pages the memory works the same, page by page.
  madvise(reinterpret_cast<void*>(aligned), bytes, MADV_HUGEPAGE);
  return reinterpret_cast<void*>(aligned);
}

struct Chunk {
  uint8_t* base = nullptr;   // null: the slot is free
  size_t size = 0;
  size_t used = 0;
  int live = 0;              // pictures whose pixels lie here
};

Chunk chunks[CHUNK_SLOTS];
int currentChunk = -1;   // the chunk new pictures are taken from
uint64_t takes = 0;

// Gives a chunk's memory back to the system.
void ReleaseChunk(int index) {
  Chunk& c = chunks[index];
  WIVEL_UNPOISON(c.base, c.size);   // whatever is mapped here next starts clean
  munmap(c.base, c.size);
  c = Chunk{};
}

int NewChunk(size_t size) {
  for (int i = 0; i < CHUNK_SLOTS; ++i) {
    if (chunks[i].base) continue;
    void* base = MapAligned(size);
    if (!base) return -1;
    chunks[i] = Chunk{static_cast<uint8_t*>(base), size, 0, 0};
    WIVEL_POISON(base, size);   // each picture is opened up as it is taken
    return i;
  }
  return -1;
}

// Huge pages for the program's zero-initialised globals: the object pools,
// the frame buffers and the picture tables are megabytes that start-up would
// otherwise fault in page by page. Only a range that no page of has been
// touched yet can be backed that way, so this runs when the program is
// loaded, before any initialiser and before main. Harmless where the kernel
// says no.
//
// The heap is told to keep what is freed (not to give the top back to the
// system, nor to map large blocks of their own): the libraries' temporaries
// at start-up, SDL's sound conversion above all, then reuse pages already
// touched instead of faulting in fresh ones for every sound. Under a
// sanitizer that serves the heap itself the C library's heap is not the one
// in use, and it is left as it is.
__attribute__((constructor(101))) void PrepareMemoryAtLoad() {
  const uintptr_t begin = RoundUp(reinterpret_cast<uintptr_t>(__bss_start), HUGE_PAGE);
  const uintptr_t end = reinterpret_cast<uintptr_t>(_end) / HUGE_PAGE * HUGE_PAGE;
  if (end > begin) madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
#if !defined(WIVEL_SANITIZER_HEAP)
  mallopt(M_TRIM_THRESHOLD, 256 << 20);
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
#endif
}

}  // namespace

uint8_t* BorrowLoadBuffer(LoadBuffer& buffer, size_t bytes) {
  if (buffer.lent || bytes > LOAD_BUFFER_LIMIT) return nullptr;
  if (!buffer.data) {
    buffer.data = static_cast<uint8_t*>(ReserveMemory(LOAD_BUFFER_LIMIT));
    if (!buffer.data) return nullptr;
    buffer.reserved = LOAD_BUFFER_LIMIT;
  }
  buffer.lent = true;
  buffer.lentBytes = bytes;
  // A guard after the bytes lent catches a read past them.
  WIVEL_POISON(buffer.data + bytes, std::min(GUARD_BYTES, buffer.reserved - bytes));
  return buffer.data;
}

void GiveBackLoadBuffer(LoadBuffer& buffer) {
  if (!buffer.lent) return;
  WIVEL_UNPOISON(buffer.data + buffer.lentBytes, std::min(GUARD_BYTES, buffer.reserved - buffer.lentBytes));
  buffer.lent = false;
}

void* TakeMemory(size_t bytes, bool alone, int* chunk) {
  ++takes;
  if (bytes > SIZE_MAX - PIXEL_ALIGNMENT - REDZONE_BYTES - HUGE_PAGE) return nullptr;
  // Under the sanitizer at least one poisoned line follows each block.
  const size_t span = RoundUp(bytes + REDZONE_BYTES, PIXEL_ALIGNMENT);
  int at = currentChunk;
  if (alone || bytes > CHUNK_BYTES) {
    // The current chunk stays current for what comes after.
    at = NewChunk(RoundUp(span, HUGE_PAGE));
  } else if (at < 0 || chunks[at].size - chunks[at].used < span) {
    at = NewChunk(CHUNK_BYTES);
    if (at >= 0) {
      const int previous = currentChunk;
      currentChunk = at;
      // A current chunk that nothing uses any more was kept for reuse; now
      // it is passed over, it goes.
      if (previous >= 0 && chunks[previous].live == 0) ReleaseChunk(previous);
    }
  }
  if (at < 0) return nullptr;
  Chunk& c = chunks[at];
  uint8_t* block = c.base + c.used;
  WIVEL_UNPOISON(block, bytes);
  c.used += span;
  ++c.live;
  *chunk = at;
  return block;
}

void GiveMemory(int chunk) {
  if (chunk < 0 || chunk >= CHUNK_SLOTS || !chunks[chunk].base || chunks[chunk].live <= 0) return;
  Chunk& c = chunks[chunk];
  if (--c.live > 0) return;
  if (chunk == currentChunk) {
    c.used = 0;   // kept, already touched, for what comes next
    WIVEL_POISON(c.base, c.size);
    return;
  }
  ReleaseChunk(chunk);
}

uint32_t* TakePixels(size_t count, int* chunk) {
  if (count > SIZE_MAX / sizeof(uint32_t)) return nullptr;
  return static_cast<uint32_t*>(TakeMemory(count * sizeof(uint32_t), false, chunk));
}

void* ReserveMemory(size_t bytes) {
  ++takes;
  if (bytes == 0 || bytes > SIZE_MAX - 2 * HUGE_PAGE) return nullptr;
  return MapAligned(RoundUp(bytes, HUGE_PAGE));
}

uint64_t MemoryTakes() { return takes; }

}  // namespace platform
