// Fields arrive one at a time, so the room for them doubles and their names are hashed.

#include <algorithm>
#include <cstring>
#include <new>

#include "Array.h"

namespace {

constexpr std::size_t kBucketsPerField = 2;

// The bucket that has the name, or the free one where it belongs. The hash starts from an address,
// so that outside bytes can't bring names that are known to collide.
unsigned& bucketOf(const zu::Array& array, const char* name) {
  std::uint64_t hash = reinterpret_cast<std::uintptr_t>(array.fieldIndex);
  for (const char* c = name; *c != '\0'; ++c) {
    hash = (hash ^ static_cast<unsigned char>(*c)) * 0x9E3779B97F4A7C15;
  }
  for (std::uint64_t at = hash >> 32;; ++at) {
    unsigned& bucket = array.fieldIndex[at % (kBucketsPerField * array.fieldRoom)];
    if (bucket == 0 || std::strcmp(array.fields()->names()[bucket - 1], name) == 0) return bucket;
  }
}

int findField(const zu::Array& array, const char* name) {
  return array.fieldCount() == 0 ? -1 : static_cast<int>(bucketOf(array, name)) - 1;
}

// Leaves the slots laid out for one more field. Allocates everything before it changes anything,
// so a refusal leaves the array as it was.
void makeRoom(zu::Array& array) {
  const unsigned count = array.fieldCount();
  // Slots that are all null fit any layout.
  if (count < array.fieldRoom && !array.hasSetHandles) return;
  const std::uint64_t room = std::max(2 * count, 1U);
  zu::OwnedBlock slots(array.elementCount == 0
                           ? nullptr
                           : zu::allocate(array.elementCount * room, sizeof(zuArray*)));
  zu::OwnedBlock index(zu::allocate(kBucketsPerField * room, sizeof(unsigned)));
  auto* table =
      new (zu::allocate(sizeof(zuFieldTable) + room * sizeof(char*), 1)) zuFieldTable{count, {}};

  if (count != 0) std::copy_n(array.fields()->names(), count, table->names());
  for (std::size_t element = 0; array.hasSetHandles && element < array.elementCount; ++element) {
    std::copy_n(array.handles() + element * count, count,
                static_cast<zuArray**>(slots.get()) + element * (count + 1));
  }
  zuFree(array.realData);
  zuFree(array.imagData);
  zuFree(array.fieldIndex);
  array.realData = slots.release();
  array.imagData = table;
  array.fieldIndex = static_cast<unsigned*>(index.release());
  array.fieldRoom = static_cast<unsigned>(room);
  for (unsigned field = 0; field < count; ++field) {
    bucketOf(array, table->names()[field]) = field + 1;
  }
}

void appendField(zu::Array& array, const char* name) {
  zu::require(array.elementCount * (array.fieldCount() + 1) <= zu::kMaxExtent);
  const std::size_t nameBytes = std::strlen(name) + 1;
  zu::OwnedBlock text(std::memcpy(zu::allocate(nameBytes, 1), name, nameBytes));
  makeRoom(array);
  zuFieldTable* table = array.fields();
  table->names()[table->count++] = static_cast<char*>(text.release());
  bucketOf(array, name) = table->count;
}

}  // namespace

int zuAddField(zuArray* array, const char* name) noexcept {
  zu::Array& self = zu::inside(array);
  if (!self.hasFields() || self.isSparse() || name == nullptr || *name == '\0') return -1;
  try {
    if (findField(self, name) < 0) appendField(self, name);
    return findField(self, name);
  } catch (const zu::Refusal&) {
    return -1;
  }
}

int zuGetFieldNumber(const zuArray* array, const char* name) noexcept {
  const zu::Array& self = zu::inside(array);
  return self.classID == kStructClass ? findField(self, name) : -1;
}
