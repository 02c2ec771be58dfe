// Counted blocks of memory, which several arrays can share.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "zu.h"

namespace zu {

// Whatever makes an operation give up: no memory, unfit arguments, malformed input.
struct Refusal {};

inline void require(bool condition) {
  if (!condition) throw Refusal();
}

struct FreeBlock {
  void operator()(void* block) const { zuFree(block); }
};
using OwnedBlock = std::unique_ptr<void, FreeBlock>;

// Zeroed, and never null, not even for no bytes.
void* allocate(std::uint64_t count, std::size_t size);

// Both pass null through.
void* cloneBlock(const void* block);
void* shareBlock(void* block);

// Gives up one share; the last one runs `finish` on the contents before they go.
void releaseBlock(void* block, void (*finish)(void*));

}  // namespace zu
