import static com.hollowmere.toolbox.linkforge.internal.HMKRT.*;
import static org.junit.jupiter.api.Assertions.*;

import com.hollowmere.toolbox.linkforge.HMBuiltinArray;
import com.hollowmere.toolbox.linkforge.HMException;
import com.hollowmere.toolbox.linkforge.HMNumericArray;
import com.hollowmere.toolbox.linkforge.internal.NativePtr;
import java.util.Random;
import java.util.stream.IntStream;
import java.util.stream.Stream;
import org.junit.jupiter.api.Test;

/** Sparse arrays: creating them, and growing them by single elements. */
class SparseTest extends NativeTest {
  private static final int FREE = -1;

  private NativePtr entries(
      int[] rows, int[] columns, Object values, int rowCount, int columnCount, int nzmax) {
    return own(zuCreateSparseMatrix(
        rows, columns, values, null, rowCount, columnCount, nzmax, DOUBLE, REAL));
  }

  private static void assertStored(String expected, NativePtr array) throws HMException {
    assertEquals(expected,
        describe(array) + " at "
            + Samples.contents(objects(zuGetIndexArray(array, 0), zuGetIndexArray(array, 1))));
  }

  @Test
  void entriesAreSortedAndMergedAndZerosKept() throws HMException {
    assertStored("4x3 sparse double [2.0, 0.0, 5.0] at [[1, 4, 2], [1, 1, 3]]",
        entries(ints(2, 4, 1, 4), ints(3, 1, 1, 1), doubles(5, 1, 2, -1), FREE, FREE, FREE));
    assertStored("3x4 sparse double [7.0, 7.0] at [[1, 3], [2, 2]]",
        entries(ints(1, 3), ints(2), 7, 3, 4, 2));
    assertStored("1x1 sparse double [6.0] at [[1], [1]]",
        entries(ints(1), ints(1), ints(1, 2, 3), FREE, FREE, FREE));
    assertStored("1x2 sparse double [4.0] + [0.0] at [[1], [2]]",
        own(zuCreateSparseMatrix(
            ints(1), ints(2, 2), ints(1, 3), ints(2, -2), FREE, FREE, FREE, DOUBLE, COMPLEX)));
    assertStored("1x2 sparse logical [false, true] at [[1, 1], [1, 2]]",
        own(zuCreateSparseMatrix(
            ints(1), ints(1, 1, 2, 2), ints(0, 0, 1, 0), null, FREE, FREE, FREE, LOGICAL, REAL)));
    assertStored("2x2 sparse double [0.0, 3.0] + [4.0, 0.0] at [[2, 1], [1, 2]]",
        own(zuCreateSparseMatrix(
            new int[][] {{0, 3}, {0, 0}}, new int[][] {{}, {4}}, DOUBLE, COMPLEX)));
  }

  @Test
  void argumentsThatDoNotFitGiveTheNullHandle() {
    int[] two = {1, 2};
    NativePtr sparseRow = own(zuCreateSparseMatrix(ints(0, 1), null, DOUBLE, REAL));
    NativePtr[] results = {
        entries(two, null, two, 2, 2, FREE),
        entries(two, two, null, 2, 2, FREE),
        entries(two, ints(1, 2, 1), two, 2, 2, FREE),
        entries(ints(), ints(), ints(), 2, 2, FREE),
        entries(two, two, two, 2, FREE, FREE),
        entries(two, two, two, 2, 2, 1),
        entries(two, two, new HMNumericArray(sparseRow), 2, 2, FREE),
        entries(null, null, null, FREE, FREE, FREE),
    };
    assertArrayEquals(
        new long[results.length], Stream.of(results).mapToLong(NativePtr::get).toArray());
  }

  @Test
  void badIndicesClassesAndShapesRaise() {
    for (int[] rows : new int[][] {{0}, {Integer.MIN_VALUE}, {1, 0}, {3}, {1, 3}}) {
      assertRaises(OUT_OF_BOUNDS, () -> entries(rows, ints(1), 1, 2, 2, FREE));
    }
    assertRaises(OUT_OF_BOUNDS, () -> entries(ints(1), ints(1), 1, 2, 0, FREE));
    assertRaises("ArrayStoreException Sparse arrays not supported for type: int8",
        () -> sparse(1, 1, INT8, REAL));
    assertRaises(
        "ArrayStoreException Data array(s) for sparse initialization must be one dimensional",
        () -> entries(ints(1), ints(1), new int[2][1], 2, 2, FREE));
    assertRaises("ArrayStoreException Data array(s) for sparse conversion must be two dimensional",
        () -> zuCreateSparseMatrix(new int[1][1][2], null, DOUBLE, REAL));
    assertRaises(NO_ARRAY,
        () -> zuCreateSparseMatrix(new HMBuiltinArray(zeros(CELL, 1)), null, DOUBLE, REAL));
  }

  @Test
  void storageThatCannotBeHadRaises() {
    NativePtr full = sparse(100, 100, DOUBLE, REAL);
    Platform.limitBlockSize(256);
    try {
      assertRaises(NO_ARRAY, () -> entries(ints(1), ints(1), 1, FREE, FREE, 1000));
      assertRaises("OutOfMemoryError", () -> zuSetAt(full, 0, 1.0, true));
    } finally {
      Platform.limitBlockSize(0);
    }
    assertArray("100x100 sparse double []", full);
    assertEquals(0, zuGetAllocatedNonZeros(full));
  }

  @Test
  void randomInsertionsAgreeWithADenseModelAndLeaveASharedCopyAlone() {
    Random random = new Random(1);
    for (int[] kind : new int[][] {{DOUBLE, REAL}, {DOUBLE, COMPLEX}, {LOGICAL, REAL}}) {
      int rows = 37, columns = 41;
      NativePtr array = sparse(rows, columns, kind[0], kind[1]);
      double[][] model = new double[1 + kind[1]][rows * columns];
      NativePtr copy = null;
      byte[] copyAtFirst = null;
      for (int step = 0; step < 1500; step++) {
        int part = random.nextInt(model.length);
        int index = random.nextInt(rows * columns);
        model[part][index] = random.nextInt(kind[0] == LOGICAL ? 2 : 100);
        zuSetAt(array, index, model[part][index], part == 0);
        if (step == 50) {
          copy = own(zuCreateSharedCopy(array));
          copyAtFirst = zuSerialize(copy);
        }
      }
      for (int part = 0; part < model.length; part++) {
        boolean real = part == 0;
        assertArrayEquals(model[part],
            IntStream.range(0, rows * columns)
                .mapToDouble(i -> zuGetDoubleAt(array, i, real))
                .toArray(),
            describe(array));
      }
      assertArrayEquals(copyAtFirst, zuSerialize(copy));
    }
  }

  @Test
  void nothingWrapsBeyond32BitsOfPositions() throws HMException {
    String tooBig = "IndexOutOfBoundsException TARNEX index too big to convert to Java int";
    NativePtr huge = sparse(100000, 100000, DOUBLE, REAL);
    assertRaises(tooBig, () -> zuGetNumberOfElements(huge));
    assertRaises(tooBig, () -> zuCalcSingleSubscript(huge, ints(1, 50000)));
    zuSetAt(huge, Integer.MAX_VALUE, 2.5, true);
    assertStored("100000x100000 sparse double [2.5] at [[83648], [21475]]", huge);
    assertEquals(2.5, zuGetObjectAt(huge, zuCalcSingleSubscript(huge, ints(83648, 21475)), true));

    NativePtr wrapsToNothing = sparse(65536, 65536, LOGICAL, REAL);
    assertFalse(zuIsEmpty(wrapsToNothing));
    zuSetAt(wrapsToNothing, 65537, true);
    assertStored("65536x65536 sparse logical [true] at [[2], [2]]", wrapsToNothing);
  }

  @Test
  void anUnstoredElementIsTheZeroOfItsClass() {
    assertEquals(false, zuGetObjectAt(sparse(2, 2, LOGICAL, REAL), 3, true));
    assertEquals((short) 0, zuGetObjectAt(own(Platform.createSparse(2, 2, UINT16, REAL)), 3, true));
    assertRaises("IllegalArgumentException "
            + "The numeric value specified can not be converted to the required type.",
        () -> zuGetObjectAt(own(Platform.createSparse(2, 2, CHAR, REAL)), 3, true));
  }
}
