// The format, little-endian like every machine this runs on; a word is 32 bits:
//
//   bytes    = "ZU" 0x01 array
//   array    = class:byte traits:byte count:word extent:word{count} [fields] [pattern] contents
//   fields   = count:word (name 0x00){count}             of a struct or object array
//   pattern  = jc:word{columns + 1} ir:word{stored}      of a sparse array
//   contents = real values [imaginary values]
//            | present:byte{slots} array{those present}  where the elements are handles
//
// Arrays of one value are written alike, though either form is read: an element that is a dense
// 0-by-0 double counts as not present, and an empty dense array as real.

#include <algorithm>
#include <cstring>
#include <functional>

#include "Array.h"

using zu::Array;
using zu::Owned;
using zu::require;

namespace {

constexpr unsigned char kMagic[] = {'Z', 'U', 1};
constexpr unsigned char kSparseTrait = 1;
constexpr unsigned char kComplexTrait = 2;

bool isSerialisable(int classID, bool sparse) {
  return sparse ? classID == kDoubleClass || classID == kLogicalClass : classID <= kObjectClass;
}

bool isPresent(const zuArray* element) {
  if (element == nullptr) return false;
  const Array& array = zu::inside(element);
  return array.classID != kDoubleClass || array.isSparse() || array.dimensionCount != 2 ||
         array.dims[0] != 0 || array.dims[1] != 0;
}

// Without a buffer it only measures.
class Writer {
 public:
  Writer(const zuArray* array, void* buffer) : buffer_(static_cast<unsigned char*>(buffer)) {
    put(kMagic, sizeof kMagic);
    putArray(zu::inside(array), 0);
  }

  unsigned size() const { return size_; }

 private:
  void put(const void* bytes, std::uint64_t count) {
    if (count == 0) return;
    require(bytes != nullptr && count <= zu::kMaxExtent - size_);
    if (buffer_ != nullptr) std::memcpy(buffer_ + size_, bytes, static_cast<std::size_t>(count));
    size_ += static_cast<unsigned>(count);
  }
  void putByte(int value) {
    const auto byte = static_cast<unsigned char>(value);
    put(&byte, 1);
  }
  void putWords(const unsigned* words, std::uint64_t count) { put(words, count * sizeof *words); }
  void putWord(unsigned word) { putWords(&word, 1); }

  void putArray(const Array& array, int depth) {
    require(depth < zu::kMaxNesting && array.payload == nullptr);
    require(isSerialisable(array.classID, array.isSparse()));
    const bool complex = array.isComplex() && (array.isSparse() || array.elementCount != 0);
    putByte(array.classID);
    putByte((array.isSparse() ? kSparseTrait : 0) | (complex ? kComplexTrait : 0));
    putWord(array.dimensionCount);
    putWords(array.dims, array.dimensionCount);
    if (array.hasFields()) putWord(array.fieldCount());
    for (unsigned field = 0; field < array.fieldCount(); ++field) {
      const char* name = array.fields()->names()[field];
      put(name, std::strlen(name) + 1);
    }
    const std::uint64_t count = array.valueCount();
    if (array.isSparse()) {
      putWords(array.jc, array.dims[1] + 1);
      putWords(array.ir, count);
    }
    if (array.holdsHandles()) return putHandles(array, depth);
    put(array.realData, count * zuGetElementSize(&array));
    if (complex) put(array.imagData, count * zuGetElementSize(&array));
  }

  void putHandles(const Array& array, int depth) {
    require(array.realData != nullptr || array.valueCount() == 0);
    zuArray* const* end = array.handles() + array.valueCount();
    std::for_each(array.handles(), end, [&](const zuArray* held) { putByte(isPresent(held)); });
    std::for_each(array.handles(), end, [&](const zuArray* held) {
      if (isPresent(held)) putArray(zu::inside(held), depth + 1);
    });
  }

  unsigned char* buffer_;
  unsigned size_ = 0;
};

// Takes the bytes for a block before it allocates the block, so memory stays in proportion to the
// length of the input.
class Reader {
 public:
  Reader(const void* bytes, std::size_t count)
      : next_(static_cast<const unsigned char*>(bytes)), left_(count) {}

  Owned read() {
    require(std::memcmp(take(sizeof kMagic, 1), kMagic, sizeof kMagic) == 0);
    Owned array = takeArray(0);
    require(left_ == 0);
    return array;
  }

 private:
  const unsigned char* take(std::uint64_t count, std::size_t size) {
    require(size == 0 || count <= left_ / size);
    const std::size_t bytes = static_cast<std::size_t>(count) * size;
    left_ -= bytes;
    next_ += bytes;
    return next_ - bytes;
  }
  unsigned takeWord() { return wordAt(take(1, sizeof(unsigned)), 0); }
  static unsigned wordAt(const unsigned char* words, std::size_t index) {
    unsigned word = 0;
    std::memcpy(&word, words + index * sizeof word, sizeof word);
    return word;
  }
  static void requireTruthValues(const unsigned char* bytes, std::uint64_t count) {
    require(std::all_of(bytes, bytes + count, [](unsigned char byte) { return byte <= 1; }));
  }

  Owned takeArray(int depth) {
    const int classID = *take(1, 1);
    const int traits = *take(1, 1);
    const bool sparse = (traits & kSparseTrait) != 0;
    const bool complex = (traits & kComplexTrait) != 0;
    require(depth < zu::kMaxNesting && traits <= (kSparseTrait | kComplexTrait));
    require(isSerialisable(classID, sparse) && (!complex || zu::isNumeric(classID)));

    const unsigned count = takeWord();
    require(count >= 2);
    const unsigned char* extents = take(count, sizeof(unsigned));
    const zu::OwnedBlock dims(zu::allocate(count, sizeof(unsigned)));
    std::memcpy(dims.get(), extents, count * sizeof(unsigned));
    Owned array = zu::newHeader(classID, count, static_cast<unsigned*>(dims.get()), complex);

    if (sparse) {
      takePattern(*array);
    } else {
      require(array->elementCount <= zu::kMaxExtent);
    }
    if (array->hasFields()) takeFields(*array);
    if (array->holdsHandles()) {
      takeHandles(*array, depth);
    } else {
      takeValues(*array);
    }
    return array;
  }

  void takePattern(Array& array) {
    const unsigned columns = array.dims[1];
    const unsigned char* jc = take(columns + 1, sizeof(unsigned));
    const unsigned stored = wordAt(jc, columns);
    const unsigned char* ir = take(stored, sizeof(unsigned));
    zu::allocateSparse(array, stored);
    std::memcpy(array.jc, jc, (columns + std::size_t{1}) * sizeof(unsigned));
    std::memcpy(array.ir, ir, stored * sizeof(unsigned));

    require(array.jc[0] == 0 && std::is_sorted(array.jc, array.jc + columns + 1));
    for (unsigned column = 0; column < columns; ++column) {
      const unsigned* first = array.ir + array.jc[column];
      const unsigned* last = array.ir + array.jc[column + 1];
      require(std::adjacent_find(first, last, std::greater_equal<>()) == last);
      require(first == last || last[-1] < array.dims[0]);
    }
  }

  void takeFields(Array& array) {
    const unsigned count = takeWord();
    require(array.elementCount * count <= left_);
    for (unsigned field = 0; field < count; ++field) {
      const auto length = static_cast<std::size_t>(std::find(next_, next_ + left_, 0) - next_);
      const auto* name = reinterpret_cast<const char*>(take(length + 1, 1));
      require(zuAddField(&array, name) == static_cast<int>(field));
    }
  }

  void takeHandles(Array& array, int depth) {
    const unsigned char* present = take(array.valueCount(), 1);
    requireTruthValues(present, array.valueCount());
    if (!array.hasFields()) zu::allocateDense(array);
    for (std::size_t slot = 0; slot < array.valueCount(); ++slot) {
      if (present[slot] != 0) array.setHandle(slot, takeArray(depth + 1).release());
    }
  }

  void takeValues(Array& array) {
    const std::uint64_t count = array.valueCount();
    const unsigned size = zuGetElementSize(&array);
    const unsigned char* real = take(count, size);
    const unsigned char* imag = array.isComplex() ? take(count, size) : nullptr;
    if (array.classID == kLogicalClass) requireTruthValues(real, count);
    if (!array.isSparse()) zu::allocateDense(array);
    const std::size_t bytes = static_cast<std::size_t>(count) * size;
    if (bytes == 0) return;
    std::memcpy(array.realData, real, bytes);
    if (imag != nullptr) std::memcpy(array.imagData, imag, bytes);
  }

  const unsigned char* next_;
  std::size_t left_;
};

}  // namespace

zuArray* zuSerialize(const zuArray* array) noexcept {
  return zu::orNull([&] {
    require(array != nullptr);
    const unsigned dims[] = {1, Writer(array, nullptr).size()};
    Owned bytes = zu::newHeader(kUint8Class, 2, dims, false);
    zu::allocateDense(*bytes);
    require(Writer(array, bytes->realData).size() == dims[1]);
    return bytes;
  });
}

zuArray* zuDeserialize(const void* bytes, std::size_t count) noexcept {
  return zu::orNull([&] { return Reader(bytes, count).read(); });
}
