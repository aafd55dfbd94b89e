// Counts the process's heap allocations for --frame-costs.
//
// Under AddressSanitizer or ThreadSanitizer the sanitizer owns malloc; it
// calls the hooks installed here on every allocation it serves (a malloc of
// our own in front of it would take the calls its runtime relies on, and the
// program would fall over at start-up). Without one this program puts
// its own malloc family in front of the C library's (the dynamic linker binds
// every library's calls to the program's definitions) and forwards to the C
// library's internal entry points.
#include "heap_counter.h"

#include "platform/memory.h"   // WIVEL_SANITIZER_HEAP

#include <atomic>
#include <cerrno>
#include <cstddef>
#include <cstdint>

namespace {

std::atomic<uint64_t> heapCalls{0};
std::atomic<uint64_t> heapBytes{0};

void Count(size_t bytes) {
  heapCalls.fetch_add(1, std::memory_order_relaxed);
  heapBytes.fetch_add(bytes, std::memory_order_relaxed);
}

}  // namespace

#if defined(WIVEL_SANITIZER_HEAP)

// The sanitizer runtime's hook registration (not in every compiler's headers).
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*onMalloc)(const volatile void*, size_t),
                                                         void (*onFree)(const volatile void*));

namespace {
void OnMalloc(const volatile void*, size_t size) { Count(size); }
void OnFree(const volatile void*) {}
}  // namespace

void StartHeapCounter() { __sanitizer_install_malloc_and_free_hooks(OnMalloc, OnFree); }

#else

extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* p, size_t size);
void __libc_free(void* p);
void* __libc_memalign(size_t alignment, size_t size);
void* __libc_valloc(size_t size);
void* __libc_pvalloc(size_t size);

void* malloc(size_t size) {
  Count(size);
  return __libc_malloc(size);
}
void* calloc(size_t count, size_t size) {
  Count(count * size);
  return __libc_calloc(count, size);
}
void* realloc(void* p, size_t size) {
  Count(size);
  return __libc_realloc(p, size);
}
void free(void* p) { __libc_free(p); }
void* memalign(size_t alignment, size_t size) {
  Count(size);
  return __libc_memalign(alignment, size);
}
void* aligned_alloc(size_t alignment, size_t size) {
  Count(size);
  return __libc_memalign(alignment, size);
}
int posix_memalign(void** out, size_t alignment, size_t size) {
  if (alignment < sizeof(void*) || (alignment & (alignment - 1)) != 0) return EINVAL;
  Count(size);
  void* p = __libc_memalign(alignment, size);
  if (!p) return ENOMEM;
  *out = p;
  return 0;
}
void* valloc(size_t size) {
  Count(size);
  return __libc_valloc(size);
}
void* pvalloc(size_t size) {
  Count(size);
  return __libc_pvalloc(size);
}
}

void StartHeapCounter() {}

#endif

HeapCount ReadHeapCount() {
  return HeapCount{heapCalls.load(std::memory_order_relaxed), heapBytes.load(std::memory_order_relaxed)};
}
