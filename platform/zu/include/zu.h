// libzu, the host array library: all that other code may know of it.
#pragma once

#include <cstddef>
#include <cstdint>

#if !defined(_WIN32)
#define ZU_API __attribute__((visibility("default")))
#elif defined(zu_EXPORTS)
#define ZU_API __declspec(dllexport)
#else
#define ZU_API __declspec(dllimport)
#endif

enum zuClassID : int {
  kUnknownClass = 0,
  kCellClass = 1,
  kStructClass = 2,
  kLogicalClass = 3,
  kCharClass = 4,
  kDoubleClass = 6,
  kSingleClass = 7,
  kInt8Class = 8,
  kUint8Class = 9,
  kInt16Class = 10,
  kUint16Class = 11,
  kInt32Class = 12,
  kUint32Class = 13,
  kInt64Class = 14,
  kUint64Class = 15,
  kFunctionClass = 16,
  kOpaqueClass = 17,
  kObjectClass = 18,
};

enum ArrayComplexity : int { kReal = 0, kComplex = 1 };

inline constexpr unsigned kSparseFlag = 0x20;
inline constexpr unsigned kComplexFlag = 0x200;

// The readable head of an array. Elements are column-major; those of cell, struct and
// function-handle arrays are array handles, which may be null.
struct zuArray_tag {
  int classWord;  // the class up to kFunctionClass; above that, ask _get_class_id_non_trivial
  unsigned dimensionCount;
  unsigned flags;
  void* realData;
  void* imagData;  // of a struct or object array: its zuFieldTable, or null
  unsigned* ir;    // sparse: the row of each stored element, ascending within a column
  unsigned* jc;    // sparse: where each column starts, and last the number of stored elements
  unsigned nzmax;  // sparse: room in ir and in the data

  ZU_API const unsigned* get_dimensions() const noexcept;
  ZU_API int _get_class_id_non_trivial() const noexcept;
};
using zuArray = zuArray_tag;

// Field f of element e lies in slot f + count * e of the array's data.
struct alignas(char*) zuFieldTable {
  unsigned count;
  unsigned reserved[2];

  char** names() { return reinterpret_cast<char**>(this + 1); }
  const char* const* names() const { return reinterpret_cast<const char* const*>(this + 1); }
};

extern "C" {

// Creators give zeroed storage (none for an empty dense array) and at least two dimensions. They
// return null when memory runs out, for an extent above 2147483647, and for a dense array of more
// elements than that. Only the ten numeric classes heed a request to be complex.
ZU_API zuArray* zuCreateNumericArray_730(unsigned count, const unsigned* dims, int classID,
                                         int complexity) noexcept;
ZU_API zuArray* zuCreateNumericMatrix_730(unsigned rows, unsigned columns, int classID,
                                          int complexity) noexcept;
ZU_API zuArray* zuCreateDoubleMatrix_730(unsigned rows, unsigned columns, int complexity) noexcept;
ZU_API zuArray* zuCreateCellArray_730(unsigned count, const unsigned* dims) noexcept;
ZU_API zuArray* zuCreateCellMatrix_730(unsigned rows, unsigned columns) noexcept;
ZU_API zuArray* zuCreateStructArray_730(unsigned count, const unsigned* dims, int fieldCount,
                                        const char* const* names) noexcept;
ZU_API zuArray* zuCreateStructMatrix_730(unsigned rows, unsigned columns, int fieldCount,
                                         const char* const* names) noexcept;
ZU_API zuArray* zuCreateSparse_730(unsigned rows, unsigned columns, unsigned capacity,
                                   int complexity) noexcept;
ZU_API zuArray* zuCreateSparseLogicalMatrix_730(unsigned rows, unsigned columns,
                                                unsigned capacity) noexcept;

// An opaque array calls release(payload) when its last copy goes, or at once if it can't be made.
ZU_API zuArray* zuCreateOpaque(void* payload, void (*release)(void*)) noexcept;
ZU_API void* zuGetOpaquePayload(const zuArray* array) noexcept;

// Copies are null for a null array and on failure. A shared-data copy shares the elements of
// dense numbers and text, at any depth, and nothing else: it outlives any change to the original.
ZU_API zuArray* zuCreateSharedDataCopy(const zuArray* array) noexcept;
ZU_API zuArray* zuDuplicateArray(const zuArray* array) noexcept;
ZU_API zuArray* zuCreateConvertedCopy(const zuArray* array, int classID) noexcept;
ZU_API zuArray* zuMustBeSparse(const zuArray* array) noexcept;

ZU_API void zuDestroyArray(zuArray* array) noexcept;
// Scope 0: the array lives until its holder destroys it.
ZU_API void zuSetArrayScope(zuArray* array, int scope) noexcept;

ZU_API bool zuIsEmpty(const zuArray* array) noexcept;
ZU_API std::uint64_t zuGetNumberOfElements(const zuArray* array) noexcept;
// The product of all dimensions but the first; it saturates, which only an empty array can cause.
ZU_API unsigned zuGetN(const zuArray* array) noexcept;
ZU_API unsigned zuGetElementSize(const zuArray* array) noexcept;

// The array takes the block or element; what it held there before is not freed.
ZU_API void zuSetData(zuArray* array, void* block) noexcept;
ZU_API void zuSetImagData(zuArray* array, void* block) noexcept;
ZU_API void zuSetIr_730(zuArray* array, unsigned* block) noexcept;
ZU_API void zuSetCell_730(zuArray* array, unsigned index, zuArray* element) noexcept;

// Both give the field's number, or -1, which the second gives for any array but a struct. Adding a
// name a second time changes nothing.
ZU_API int zuAddField(zuArray* array, const char* name) noexcept;
ZU_API int zuGetFieldNumber(const zuArray* array, const char* name) noexcept;

// Null on failure, also the reallocation, which then leaves the block as it was.
ZU_API void* zuCalloc(std::size_t count, std::size_t size) noexcept;
ZU_API void* zuRealloc(void* block, std::size_t bytes) noexcept;
ZU_API void zuFree(void* block) noexcept;

ZU_API double zuGetEps() noexcept;
ZU_API double zuGetInf() noexcept;
ZU_API double zuGetNaN() noexcept;
ZU_API bool zuIsFinite(double value) noexcept;
ZU_API bool zuIsInf(double value) noexcept;
ZU_API bool zuIsNaN(double value) noexcept;

// The bytes as a uint8 row, or null. They depend on the array's value alone.
ZU_API zuArray* zuSerialize(const zuArray* array) noexcept;
// Safe on any input: null unless the bytes are exactly one well-formed array.
ZU_API zuArray* zuDeserialize(const void* bytes, std::size_t count) noexcept;

}  // extern "C"
