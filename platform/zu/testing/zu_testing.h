// What tests may see of libzu and do to it.
#pragma once

#include "zu.h"

extern "C" {

ZU_API int zuTestLiveArrays() noexcept;
ZU_API int zuTestLiveBlocks() noexcept;

// Fails the nth allocation from now, once; 0 fails none. Returns whether one was still to fail.
ZU_API bool zuTestFailAllocation(int nth) noexcept;
// Refuses larger blocks; 0 lifts the limit. Returns how many the previous limit refused.
ZU_API int zuTestLimitBlockSize(std::size_t bytes) noexcept;

ZU_API int zuTestScope(const zuArray* array) noexcept;

// Arrays that no creator makes.
ZU_API zuArray* zuTestCreateDense(unsigned rows, unsigned columns, int classID) noexcept;
ZU_API zuArray* zuTestCreateSparse(unsigned rows, unsigned columns, int classID,
                                   int complexity) noexcept;
ZU_API void zuTestDropData(zuArray* array) noexcept;

}  // extern "C"
