/*
 * Replaces the test program's global operator new and delete; the forms here all end in the
 * nothrow new or the plain delete, which count and fail a thread's blocks while it is watched.
 */
#include "support/HeapProbe.h"

#include <cstdlib>
#include <new>

thread_local HeapProbe heapProbe;

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  if (heapProbe.watching) {
    // A countdown of 1 fails this allocation, 2 the next one, and 0 none.
    if (heapProbe.failureCountdown > 0 && --heapProbe.failureCountdown == 0) return nullptr;
    ++heapProbe.liveBlocks;
  }
  return std::malloc(size == 0 ? 1 : size);
}

void* operator new(std::size_t size) {
  void* block = operator new(size, std::nothrow);
  if (block == nullptr) throw std::bad_alloc();
  return block;
}

void operator delete(void* block) noexcept {
  if (heapProbe.watching && block != nullptr) --heapProbe.liveBlocks;
  std::free(block);
}

void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* block, std::size_t) noexcept { operator delete(block); }
void operator delete[](void* block) noexcept { operator delete(block); }
void operator delete[](void* block, std::size_t) noexcept { operator delete(block); }
