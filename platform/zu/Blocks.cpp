#include "Blocks.h"

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>

#include "zu_testing.h"

namespace {

struct alignas(std::max_align_t) Header {
  std::atomic<std::size_t> shares;
  std::size_t bytes;
};

constexpr std::size_t kMaxBytes = std::numeric_limits<std::ptrdiff_t>::max() - sizeof(Header);

std::atomic<int> liveBlocks{0};
std::atomic<int> failureCountdown{0};
std::atomic<std::size_t> sizeLimit{kMaxBytes};
std::atomic<int> overLimit{0};

Header* headerOf(const void* block) { return static_cast<Header*>(const_cast<void*>(block)) - 1; }

bool mayAllocate(std::size_t bytes) {
  if (bytes > sizeLimit) {
    ++overLimit;
    return false;
  }
  return failureCountdown <= 0 || --failureCountdown != 0;
}

void* startBlock(void* memory, std::size_t bytes) { return new (memory) Header{{1}, bytes} + 1; }

}  // namespace

void* zuCalloc(std::size_t count, std::size_t size) noexcept {
  if (size != 0 && count > kMaxBytes / size) return nullptr;
  const std::size_t bytes = count * size;
  void* memory = mayAllocate(bytes) ? std::calloc(1, sizeof(Header) + bytes) : nullptr;
  if (memory == nullptr) return nullptr;
  ++liveBlocks;
  return startBlock(memory, bytes);
}

// Only sparse storage is reallocated, and that is never shared.
void* zuRealloc(void* block, std::size_t bytes) noexcept {
  if (block == nullptr) return zuCalloc(bytes, 1);
  if (!mayAllocate(bytes)) return nullptr;
  void* memory = std::realloc(static_cast<void*>(headerOf(block)), sizeof(Header) + bytes);
  return memory == nullptr ? nullptr : startBlock(memory, bytes);
}

void zuFree(void* block) noexcept { zu::releaseBlock(block, nullptr); }

namespace zu {

void* allocate(std::uint64_t count, std::size_t size) {
  require(count <= kMaxBytes);
  void* block = zuCalloc(static_cast<std::size_t>(count), size);
  require(block != nullptr);
  return block;
}

void* cloneBlock(const void* block) {
  if (block == nullptr) return nullptr;
  const std::size_t bytes = headerOf(block)->bytes;
  return std::memcpy(allocate(bytes, 1), block, bytes);
}

void* shareBlock(void* block) {
  if (block != nullptr) ++headerOf(block)->shares;
  return block;
}

void releaseBlock(void* block, void (*finish)(void*)) {
  if (block == nullptr || --headerOf(block)->shares != 0) return;
  if (finish != nullptr) finish(block);
  std::free(headerOf(block));
  --liveBlocks;
}

}  // namespace zu

int zuTestLiveBlocks() noexcept { return liveBlocks; }

bool zuTestFailAllocation(int nth) noexcept { return failureCountdown.exchange(nth) > 0; }

int zuTestLimitBlockSize(std::size_t bytes) noexcept {
  sizeLimit = bytes == 0 ? kMaxBytes : bytes;
  return overLimit.exchange(0);
}
