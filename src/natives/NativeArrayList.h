#pragma once

#include <utility>

#include "arrayaccess/ArrayHeader.h"
#include "arrayaccess/SmallBuffer.h"

// The argument slots of one evaluation. They start null, and it owns whatever is put into them.
class NativeArrayList {
 public:
  explicit NativeArrayList(unsigned count) : slots_(count) {}
  ~NativeArrayList() {
    for (unsigned i = 0; i < count(); ++i) take(i);
  }

  unsigned count() const { return slots_.count(); }
  zuArray** items() { return slots_.data(); }
  zuArray** at(unsigned i) { return items() + i; }

  // Leaves the slot null.
  OwnedArray take(unsigned i) { return OwnedArray(std::exchange(*at(i), nullptr)); }

 private:
  SmallBuffer<zuArray*, 10> slots_;
};
