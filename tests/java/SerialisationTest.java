import static com.hollowmere.toolbox.linkforge.internal.HMKRT.*;
import static org.junit.jupiter.api.Assertions.*;

import com.hollowmere.toolbox.linkforge.HMBuiltinArray;
import com.hollowmere.toolbox.linkforge.internal.NativePtr;
import java.nio.ByteBuffer;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.HexFormat;
import java.util.List;
import org.junit.jupiter.api.Test;

/** Serialisation, and the order and hash that it defines. */
class SerialisationTest extends NativeTest {
  @Test
  void everyClassSurvivesARoundTrip() {
    List<NativePtr> arrays = new ArrayList<>();
    for (int classID = CELL; classID <= OBJECT; classID++) {
      boolean hasValues = classID >= LOGICAL && classID != 5 && classID <= UINT64;
      arrays.add(hasValues
              ? own(zuObject2zuArray(new int[][] {{1, 0}, {3, 4}}, 5, classID, COMPLEX))
              : own(Platform.createDense(2, 1, classID)));
    }
    arrays.add(own(zuCreateSparseMatrix(ints(0, 1, 2), ints(3), DOUBLE, COMPLEX)));
    arrays.add(own(zuCreateSparseMatrix(ints(0, 1), null, LOGICAL, REAL)));
    NativePtr struct = struct(ints(1, arrays.size()), "unset", "value");
    for (int i = 0; i < arrays.size(); i++) {
      NativePtr back = own(zuDeserialize(zuSerialize(arrays.get(i))));
      assertEquals(describe(arrays.get(i)), describe(back));
      assertEquals(zuGetHashValue(arrays.get(i)), zuGetHashValue(back));
      zuSetCell(struct, 2 * i + 1, new HMBuiltinArray(back));
    }

    NativePtr back = own(zuDeserialize(zuSerialize(struct)));
    assertTrue(zuIsIdentical(struct, back));
    assertShows("String[] [unset, value]", zuGetFieldNames(back));
    assertHolder("HMLogicalArray 2x2 logical [true, true, false, true]", zuGetCell(back, 5));
  }

  @Test
  void theBytesAreTheSameAtEveryWordSizeAndCapacity() {
    NativePtr roomy =
        own(zuCreateSparseMatrix(ints(2), ints(1), true, null, 2, 1, 50, LOGICAL, REAL));
    NativePtr cell = zeros(CELL, 1, 2);
    zuSetCell(cell, 1, new HMBuiltinArray(roomy));
    assertEquals("5a5501"
            + "0100"
            + "02000000"
            + "0100000002000000"
            + "0001"
            + "0301"
            + "02000000"
            + "0200000001000000"
            + "0000000001000000"
            + "01000000"
            + "01",
        HexFormat.of().formatHex(zuSerialize(cell)));
  }

  @Test
  void whatNoNativeTellsApartSerialisesAlike() {
    NativePtr emptyComplex = own(zuCreateArray(ints(0, 0), DOUBLE, COMPLEX));
    assertArrayEquals(zuSerialize(zeros(DOUBLE, 0, 0)), zuSerialize(emptyComplex));
    byte[] markedComplex = zuSerialize(emptyComplex);
    markedComplex[4] = 2;
    assertArray("0x0 double []", own(zuDeserialize(markedComplex)));
    assertFalse(zuIsIdentical(sparse(0, 0, DOUBLE, REAL), sparse(0, 0, DOUBLE, COMPLEX)));

    List<NativePtr> likeUnset = List.of(zeros(DOUBLE, 0, 0), emptyComplex);
    List<NativePtr> unlike = List.of(zeros(DOUBLE, 0, 1), zeros(DOUBLE, 1, 0),
        zeros(DOUBLE, 0, 0, 0), zeros(SINGLE, 0, 0), sparse(0, 0, DOUBLE, REAL));
    for (NativePtr unset : List.of(zeros(CELL, 1), struct(ints(1, 1), "a"))) {
      for (List<NativePtr> values : List.of(likeUnset, unlike)) {
        for (NativePtr value : values) {
          NativePtr set = own(zuDuplicateArray(unset));
          zuSetCell(set, 0, new HMBuiltinArray(value));
          assertEquals(values == likeUnset, zuIsIdentical(unset, set), describe(value));
        }
      }
    }
  }

  @Test
  void nothingAndFailureStayApart() {
    assertEquals(0, zuSerialize(NULL).length);
    NativePtr unknown = own(zuDeserialize(new byte[0]));
    assertArray("0x0 unknown", unknown);
    assertEquals(0, zuSerialize(unknown).length | zuGetHashValue(unknown) | zuGetHashValue(NULL));
    assertNull(zuDeserialize(null));

    NativePtr opaque = own(Platform.createOpaque("held"));
    assertRaises("RuntimeException", () -> zuSerialize(opaque));
    assertFalse(zuIsIdentical(opaque, opaque));
    assertArrayEquals(ints(-1, 1, 0),
        ints(zuCompareArray(opaque, array(1)), zuCompareArray(array(1), opaque),
            zuGetHashValue(opaque)));
  }

  @Test
  void malformedBytesGiveNullWithoutALargeAllocation() {
    byte[] good =
        zuSerialize(own(zuCreateSparseMatrix(new int[][] {{1}, {2}}, null, DOUBLE, REAL)));
    Platform.limitBlockSize(1024);
    for (int length = 1; length <= good.length + 1; length++) {
      assertEquals(length == good.length, own(zuDeserialize(Arrays.copyOf(good, length))) != null,
          "length " + length);
    }
    // Offset and value: the class, the dimension count, columns, jc[0], jc[1], and ir twice.
    for (int[] change :
        new int[][] {{3, INT8}, {8, 127}, {16, 127}, {17, 1}, {24, 127}, {25, 1}, {29, 2}}) {
      byte[] bad = good.clone();
      bad[change[0]] = (byte) change[1];
      assertNull(zuDeserialize(bad), "offset " + change[0]);
    }

    byte[] cell = zuSerialize(zeros(CELL, 1, 1));
    cell[cell.length - 1] = 1;
    ByteBuffer endless = ByteBuffer.allocate(100000 * cell.length).put(cell);
    while (endless.remaining() >= cell.length) {
      endless.put(cell, 3, cell.length - 3);
    }
    assertNull(zuDeserialize(endless.array()));
    assertEquals(0, Platform.limitBlockSize(0));
  }

  @Test
  void arraysOrderByKindThenLengthThenUnsignedBytes() {
    NativePtr[] ascending = {
        NULL, own(zuCreateEmptyArray(0)), array(1, UINT8), array(200, UINT8), array(0, INT16)};
    for (int a = 0; a < ascending.length; a++) {
      for (int b = 0; b < ascending.length; b++) {
        assertEquals(
            Integer.signum(a - b), zuCompareArray(ascending[a], ascending[b]), a + " with " + b);
        assertEquals(a == b, zuIsIdentical(ascending[a], ascending[b]));
      }
    }
    assertNotEquals(zuGetHashValue(ascending[2]), zuGetHashValue(ascending[3]));
    assertTrue(zuIsIdentical(null, null));
    assertFalse(zuIsIdentical(NULL, null));
  }
}
