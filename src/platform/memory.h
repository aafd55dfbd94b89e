// Large memory for the loaders, straight from the system and outside the heap:
// the pixels of pictures, and buffers that every load reuses.
//
// Start-up decodes some 150 MB of pictures; touching that much fresh memory
// page by page was most of its time. Blocks here are mapped in large pieces
// with transparent huge pages asked for (where the kernel gives them, one
// fault maps 2 MiB instead of 4 KiB), and address space is reserved up front
// so that a buffer can grow without moving and without a heap call: the
// system commits memory only as it is first touched.
#pragma once

#include <cstddef>
#include <cstdint>

// Marks memory that must not be touched (and back) for AddressSanitizer, which
// cannot see into memory that does not come from the heap; nothing otherwise.
#if defined(__SANITIZE_ADDRESS__)
#define WIVEL_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define WIVEL_ADDRESS_SANITIZER 1
#endif
#endif
// ThreadSanitizer, like AddressSanitizer, brings a heap of its own: what
// replaces or tunes the C library's heap stands aside under either.
#if defined(__SANITIZE_THREAD__)
#define WIVEL_THREAD_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define WIVEL_THREAD_SANITIZER 1
#endif
#endif
#if defined(WIVEL_ADDRESS_SANITIZER) || defined(WIVEL_THREAD_SANITIZER)
#define WIVEL_SANITIZER_HEAP 1
#endif

#if defined(WIVEL_ADDRESS_SANITIZER)
#include <sanitizer/asan_interface.h>
#define WIVEL_POISON(p, n) ASAN_POISON_MEMORY_REGION((p), (n))
#define WIVEL_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION((p), (n))
#else
#define WIVEL_POISON(p, n) ((void)(p), (void)(n))
#define WIVEL_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace platform {

// ---- buffers reused from load to load ---------------------------------------------

// A buffer that one load at a time borrows: its address space is reserved at
// the first use, up to `LOAD_BUFFER_LIMIT`; it keeps the memory a load touched
// for the next one.
constexpr size_t LOAD_BUFFER_LIMIT = size_t{256} << 20;

struct LoadBuffer {
  uint8_t* data = nullptr;
  size_t reserved = 0;
  size_t lentBytes = 0;
  bool lent = false;
};

// The buffer's first `bytes` bytes (uninitialised), lent until GiveBackLoadBuffer;
// null when it is lent already, when `bytes` is beyond the limit or when the
// system refuses the reservation.
uint8_t* BorrowLoadBuffer(LoadBuffer& buffer, size_t bytes);
void GiveBackLoadBuffer(LoadBuffer& buffer);

// ---- memory that loads keep ---------------------------------------------------------

// Memory for what a load keeps (a picture's pixels, a sound's samples),
// 64-byte aligned and uninitialised. By default it is taken in order from
// large shared chunks, which go back to the system when the last thing in them
// is given back (things loaded together go together: a sheet's cells, or
// everything at the program's restart). `alone` gives it a mapping of its own
// instead, which goes back as soon as it is given back: for large things that
// come and go. `chunk` receives the number to give back. Null when the system
// has no memory left.
void* TakeMemory(size_t bytes, bool alone, int* chunk);
void GiveMemory(int chunk);

// Pixels (0xAARRGGBB) for a picture: shared chunks, unless larger than one.
uint32_t* TakePixels(size_t count, int* chunk);

// Address space reserved once and never given back, huge pages asked for
// (pictures that a buffer holds in turn). Null when the system refuses.
void* ReserveMemory(size_t bytes);

// How many times memory was taken here so far (TakeMemory and ReserveMemory
// calls): with the heap's calls, what a frame allocated.
uint64_t MemoryTakes();

}  // namespace platform
