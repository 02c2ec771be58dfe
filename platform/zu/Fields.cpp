#include <algorithm>
#include <cstring>
#include <new>

#include "Array.h"

namespace {

// Allocates everything before it changes anything, so a refusal leaves the array as it was.
void appendField(zu::Array& array, const char* name) {
  const unsigned count = array.fieldCount();
  const std::uint64_t slotCount = array.elementCount * (count + 1);
  zu::require(slotCount <= zu::kMaxExtent);
  const std::size_t nameBytes = std::strlen(name) + 1;
  zu::OwnedBlock text(zu::allocate(nameBytes, 1));
  zu::OwnedBlock slots(slotCount == 0 ? nullptr : zu::allocate(slotCount, sizeof(zuArray*)));
  auto* table = new (zu::allocate(sizeof(zuFieldTable) + (count + 1) * sizeof(char*), 1))
      zuFieldTable{count + 1, {}};

  std::memcpy(text.get(), name, nameBytes);
  table->names()[count] = static_cast<char*>(text.release());
  if (count != 0) {
    std::copy_n(array.fields()->names(), count, table->names());
    for (std::size_t element = 0; element < array.elementCount; ++element) {
      std::copy_n(array.handles() + element * count, count,
                  static_cast<zuArray**>(slots.get()) + element * (count + 1));
    }
  }
  zuFree(array.realData);
  zuFree(array.imagData);
  array.realData = slots.release();
  array.imagData = table;
}

}  // namespace

int zuAddField(zuArray* array, const char* name) noexcept {
  zu::Array& self = zu::inside(array);
  if (!self.hasFields() || self.isSparse() || name == nullptr || *name == '\0') return -1;
  try {
    if (zuGetFieldNumber(array, name) < 0) appendField(self, name);
    return zuGetFieldNumber(array, name);
  } catch (const zu::Refusal&) {
    return -1;
  }
}

int zuGetFieldNumber(const zuArray* array, const char* name) noexcept {
  const zu::Array& self = zu::inside(array);
  for (unsigned field = 0; field < self.fieldCount(); ++field) {
    if (std::strcmp(self.fields()->names()[field], name) == 0) return static_cast<int>(field);
  }
  return -1;
}
