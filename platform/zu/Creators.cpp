#include <new>

#include "Array.h"
#include "zu_testing.h"

namespace {

zu::Owned newDense(int classID, unsigned count, const unsigned* dims, int complexity) {
  zu::Owned array = zu::newHeader(classID, count, dims, complexity != kReal);
  zu::allocateDense(*array);
  return array;
}

zuArray* createSparse(unsigned rows, unsigned columns, unsigned capacity, int classID,
                      int complexity) {
  return zu::orNull([&] {
    const unsigned dims[] = {rows, columns};
    zu::Owned array = zu::newHeader(classID, 2, dims, complexity != kReal);
    zu::allocateSparse(*array, capacity);
    return array;
  });
}

}  // namespace

zuArray* zuCreateNumericArray_730(unsigned count, const unsigned* dims, int classID,
                                  int complexity) noexcept {
  if (classID < kUnknownClass || classID > kFunctionClass) return nullptr;
  return zu::orNull([&] { return newDense(classID, count, dims, complexity); });
}

zuArray* zuCreateNumericMatrix_730(unsigned rows, unsigned columns, int classID,
                                   int complexity) noexcept {
  const unsigned dims[] = {rows, columns};
  return zuCreateNumericArray_730(2, dims, classID, complexity);
}

zuArray* zuCreateDoubleMatrix_730(unsigned rows, unsigned columns, int complexity) noexcept {
  return zuCreateNumericMatrix_730(rows, columns, kDoubleClass, complexity);
}

zuArray* zuCreateCellArray_730(unsigned count, const unsigned* dims) noexcept {
  return zuCreateNumericArray_730(count, dims, kCellClass, kReal);
}

zuArray* zuCreateCellMatrix_730(unsigned rows, unsigned columns) noexcept {
  return zuCreateNumericMatrix_730(rows, columns, kCellClass, kReal);
}

zuArray* zuCreateStructArray_730(unsigned count, const unsigned* dims, int fieldCount,
                                 const char* const* names) noexcept {
  return zu::orNull([&] {
    zu::Owned array = newDense(kStructClass, count, dims, kReal);
    for (int field = 0; field < fieldCount; ++field) {
      zu::require(zuAddField(array.get(), names[field]) == field);
    }
    return array;
  });
}

zuArray* zuCreateStructMatrix_730(unsigned rows, unsigned columns, int fieldCount,
                                  const char* const* names) noexcept {
  const unsigned dims[] = {rows, columns};
  return zuCreateStructArray_730(2, dims, fieldCount, names);
}

zuArray* zuCreateSparse_730(unsigned rows, unsigned columns, unsigned capacity,
                            int complexity) noexcept {
  return createSparse(rows, columns, capacity, kDoubleClass, complexity);
}

zuArray* zuCreateSparseLogicalMatrix_730(unsigned rows, unsigned columns,
                                         unsigned capacity) noexcept {
  return createSparse(rows, columns, capacity, kLogicalClass, kReal);
}

zuArray* zuCreateOpaque(void* payload, void (*release)(void*)) noexcept {
  zuArray* created = zu::orNull([&] {
    const unsigned dims[] = {1, 1};
    zu::Owned array = newDense(kOpaqueClass, 2, dims, kReal);
    array->payload = new (zu::allocate(1, sizeof(zu::Payload))) zu::Payload{payload, release};
    return array;
  });
  if (created == nullptr) release(payload);
  return created;
}

zuArray* zuTestCreateDense(unsigned rows, unsigned columns, int classID) noexcept {
  const unsigned dims[] = {rows, columns};
  return zu::orNull([&] { return newDense(classID, 2, dims, kReal); });
}

zuArray* zuTestCreateSparse(unsigned rows, unsigned columns, int classID, int complexity) noexcept {
  return createSparse(rows, columns, 0, classID, complexity);
}
