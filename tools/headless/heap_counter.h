// The process's heap allocations so far: every call of the malloc family (and
// so every operator new), from the program and from the libraries it uses.
#pragma once

#include <cstdint>

struct HeapCount {
  uint64_t calls = 0;   // allocating calls (malloc, calloc, realloc, the aligned ones)
  uint64_t bytes = 0;   // bytes they asked for
};

// Counting runs from the start of the process; under AddressSanitizer or
// ThreadSanitizer it starts here.
void StartHeapCounter();
HeapCount ReadHeapCount();
