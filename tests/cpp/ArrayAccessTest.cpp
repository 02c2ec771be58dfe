// What no native method reaches of the views and of sparse and struct storage.

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "arrayaccess/DimsBuffer.h"
#include "arrayaccess/SparseDataView.h"
#include "arrayaccess/SparseGrowth.h"
#include "jconvert/ArrayInitializer.h"
#include "jconvert/ViewFill.h"
#include "zu_testing.h"

namespace {

using Dims = std::vector<unsigned>;
using Records = std::vector<std::array<unsigned, 3>>;

// Each record is length, stride and extent, where the extent is length times stride. Records
// follow the order of the dimensions, not that of the nesting.
Records recordsOf(const Dims& dims, const IndexMap& order) {
  const DimensionWalker walker(dims, order);
  Records records;
  for (unsigned i = 0; i < walker.size(); ++i) {
    records.push_back({walker.spec(i)->length, walker.spec(i)->stride, walker.spec(i)->extent});
  }
  return records;
}

TEST(Dimensions, StridesFollowTheNestingOrder) {
  // Without dimensions there is still one level, of length 1, so a walk visits a single element.
  EXPECT_EQ(recordsOf({}, TDimensionNestingOrder()), (Records{{1, 1, 1}}));
  EXPECT_EQ(recordsOf({4}, JavaDimensionNestingOrder(1)), (Records{{4, 1, 4}}));
  // The middle dimension is innermost with stride 1, the last has stride 3, and the first has 3 *
  // 4 = 12.
  EXPECT_EQ(recordsOf({2, 3, 4}, JavaDimensionNestingOrder(3)),
            (Records{{2, 12, 24}, {3, 1, 3}, {4, 3, 12}}));

  Dims dims{2, 3, 4};
  JConvert::toJavaNestingOrder(dims);
  // The last dimension moves to the front and the other two keep their order, which the second
  // call undoes.
  EXPECT_EQ(dims, (Dims{4, 2, 3}));
  JConvert::toNativeNestingOrder(dims);
  EXPECT_EQ(dims, (Dims{2, 3, 4}));
}

TEST(Dimensions, BufferKeepsItsEntriesBetweenInlineAndHeapStorage) {
  const Dims source{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
  DimsBuffer buffer(source);
  EXPECT_EQ(Dims(buffer.data(), buffer.data() + buffer.count()), source);
  // Only the first two entries of the source are taken, and count() must drop from 11 to 2 with
  // them.
  buffer.assign(source, 2);
  EXPECT_EQ(Dims(buffer.data(), buffer.data() + buffer.count()), (Dims{1, 2}));
}

TEST(Views, PositionsBeyondOrWithoutABlockAreDefined) {
  double block[13] = {};
  // The distance is counted in strides, 12 / 3 = 4, and is positive when measured from the later
  // position.
  EXPECT_EQ(StridedIterator(block + 12, 3).distance(StridedIterator(block, 3)), 4);
  // A view given no dimensions has an empty range, even though its block is there.
  EXPECT_EQ(NativeArrayView<double>(block).begin(), NativeArrayView<double>(block).end());

  // The last stride wraps to 0.
  const RootArrayView<double> empty(nullptr, Dims{65536, 65536, 0}, TDimensionNestingOrder());
  // 65536 * 65536 is 4294967296, which is 0 in 32 bits. Sub-views must still be formed from such a
  // stride and a null block, and the range must come out as 0.
  const auto middle = empty.subView((empty.begin() + 7).pointer());
  const auto row = middle.subView(middle.begin().pointer());
  EXPECT_EQ(row.end() - row.begin(), 0);
}

// New arrays are zero already, so only storage that is not shows what a fill leaves out.
TEST(Views, FillsReachEveryElementButThoseToSpare) {
  using Block = std::vector<int>;
  // The block starts as twelve nines, so each 9 in a result marks an element that the fill left
  // alone.
  const auto filled = [](const Dims& dims, auto fill) {
    Block block(12, 9);
    fill(RootArrayView<int>(block.data(), dims, TDimensionNestingOrder()));
    return block;
  };
  const jdouble source[] = {1.5, 2.5, 3.5};
  EXPECT_EQ(filled({2, 3, 2}, [](const auto& view) { JConvert::fillExceptOrigin(view, 0); }),
            (Block{9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  // A dimension of 0 leaves no elements, so nothing is written.
  EXPECT_EQ(filled({2, 0, 2}, [](const auto& view) { JConvert::fillAll(view, 0); }), Block(12, 9));
  // The view covers 3 * 2 = 6 elements: two are copied and lose their fractions, four are zeroed,
  // and the six beyond the view stay.
  EXPECT_EQ(filled({3, 2}, [&](const auto& view) { JConvert::copyIntoView(view, source, 2); }),
            (Block{1, 2, 0, 0, 0, 0, 9, 9, 9, 9, 9, 9}));
  const auto secondRow = [&](const auto& view) {
    // Starting at offset 1 selects the elements 1, 4, 7 and 10. Three values are offered to a next
    // dimension of length 2, so 3.5 is dropped and the elements 7 and 10 become 0.
    JConvert::copyIntoView(view.subView(view.data() + 1), source, 3);
  };
  EXPECT_EQ(filled({3, 2, 2}, secondRow), (Block{9, 1, 9, 9, 2, 9, 9, 0, 9, 9, 0, 9}));
}

TEST(SparseStorage, CapacityDoublesAndThenSteps) {
  Dims capacities;
  for (unsigned capacity = 0; capacity < 10000;) {
    // Asks for one entry more than there is room for, so each growth has to be real or the loop
    // would not end.
    capacities.push_back(capacity = growSparseCapacity(capacity + 1, capacity, 10000));
  }
  // The steps are 64, 128, 256 and 512 up to 960, and from 1024 on they are 128. The last is cut
  // short, as 9984 + 128 would pass the limit of 10000.
  EXPECT_EQ(Dims(capacities.begin(), capacities.begin() + 7),
            (Dims{64, 192, 448, 960, 1024, 1152, 1280}));
  EXPECT_EQ(Dims(capacities.end() - 2, capacities.end()), (Dims{9984, 10000}));
  EXPECT_EQ(growSparseCapacity(1, 0, 30), 30U);
  // Adding a whole step here would wrap round in 32 bits, so the limit must be returned instead.
  EXPECT_EQ(growSparseCapacity(4294967295U, 4294967294U, 4294967295U), 4294967295U);
}

TEST(SparseStorage, AViewWritesBackAndDestroysOnlyWhatItOwns) {
  OwnedArray array(zuCreateSparse_730(3, 2, 0, kReal));
  zuArray* borrowed = array.get();
  // Sets the imaginary part of element 4 in a real array without room for entries. The array must
  // become complex, with a real part of 0, and still be reachable through the same pointer after
  // the temporary view has gone.
  ASSERT_TRUE(SparseDataView<double>(borrowed).setAt(4, 2.5, false));
  EXPECT_TRUE(isComplex(borrowed));
  EXPECT_EQ(*elementData<double>(borrowed, true), 0.0);
  EXPECT_EQ(*elementData<double>(borrowed, false), 2.5);

  {
    UntypedSparseView view;
    view.attach(std::move(array));
    // detach() takes the ownership back before the view ends, so one array is still alive
    // afterwards.
    array.reset(view.detach());
  }
  EXPECT_EQ(zuTestLiveArrays(), 1);
  // This temporary view still owns the array when it ends and destroys it, which leaves no blocks.
  UntypedSparseView().attach(std::move(array));
  EXPECT_EQ(zuTestLiveBlocks(), 0);
}

TEST(StructStorage, AFieldAddedLaterMovesTheSlotsThatAreSet) {
  const char* const names[] = {"a", "b", "c"};
  const OwnedArray array(zuCreateStructMatrix_730(1, 2, 3, names));
  zuArray* value = zuCreateDoubleMatrix_730(1, 1, kReal);
  // Slot 4 is field 1 of the second element, 1 + 3 * 1. With four fields the same value belongs in
  // slot 1 + 4 * 1 = 5.
  zuSetCell_730(array.get(), 4, value);
  ASSERT_EQ(zuAddField(array.get(), "d"), 3);
  // Fetched after the field is added, since the slots are laid out anew by that.
  zuArray** slots = elementData<zuArray*>(array.get(), true);
  EXPECT_EQ(std::vector(slots, slots + 8),
            (std::vector<zuArray*>{{}, {}, {}, {}, {}, value, {}, {}}));
}

}  // namespace
