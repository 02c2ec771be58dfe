import static com.hollowmere.toolbox.linkforge.internal.HMKRT.*;
import static org.junit.jupiter.api.Assertions.*;

import com.hollowmere.toolbox.linkforge.internal.HMKRT;
import com.hollowmere.toolbox.linkforge.internal.NativePtr;
import java.nio.ByteBuffer;
import java.nio.ByteOrder;
import java.util.List;
import java.util.stream.IntStream;
import java.util.stream.Stream;
import org.junit.jupiter.api.Test;

/** Creating, querying, copying and destroying dense arrays. */
class CreationTest extends NativeTest {
  @Test
  void constants() {
    assertArrayEquals(ints(0, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 0, 1),
        ints(zuGetUnknownClassID(), zuGetCellClassID(), zuGetStructClassID(), zuGetLogicalClassID(),
            zuGetCharClassID(), zuGetDoubleClassID(), zuGetSingleClassID(), zuGetInt8ClassID(),
            zuGetUint8ClassID(), zuGetInt16ClassID(), zuGetUint16ClassID(), zuGetInt32ClassID(),
            zuGetUint32ClassID(), zuGetInt64ClassID(), zuGetUint64ClassID(), zuGetFunctionClassID(),
            zuGetOpaqueClassID(), zuGetObjectClassID(), zuGetRealID(), zuGetComplexID()));
    assertArrayEquals(ints(0, 4, 4, 1, 2, 0, 8, 4, 1, 1, 2, 2, 4, 4, 8, 8, 0, 4, 4, 0),
        IntStream.range(0, 20).map(HMKRT::zuGetElementSize).toArray());
    assertEquals(Math.ulp(1.0), zuGetEps());
    assertTrue(zuIsInf(zuGetInf()) && zuIsNaN(zuGetNaN()) && zuIsFinite(1));
    assertFalse(zuIsInf(zuGetNaN()) || zuIsNaN(zuGetInf()) || zuIsFinite(zuGetInf()));
  }

  @Test
  void fromDimensions() {
    assertArray("0x0 double []", zeros(INFER));
    assertArray("1x2 int8 [0, 0]", zeros(INT8, 2));
    assertArray("1x1x1x1x1x1x1x1x1x2x1 cell", zeros(CELL, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 1));
    assertArray("0x0 char []", own(zuCreateEmptyArray(CHAR)));
    assertArray("0x0 cell", own(zuCreateEmptyArray(CELL)));
    assertArray("0x0 struct", own(zuCreateEmptyArray(STRUCT)));
    assertEquals(0, zuCreateEmptyArray(99).get());
    assertNull(zuCreateArray(null, DOUBLE, REAL));
    assertRaises("OutOfMemoryError Unable to create zuArray", () -> zeros(DOUBLE, 2, -1));
    assertRaises("OutOfMemoryError Unable to create zuArray", () -> zeros(INT8, 65536, 65536));
  }

  @Test
  void fromFlatData() {
    assertArray("2x2 int32 [1, 2, 3, 0] + [4, 0, 0, 0]",
        own(zuCreateNumericArray(ints(2, 2), ints(1, 2, 3), doubles(4), INFER, COMPLEX)));
    assertArray("0x2 double []",
        own(zuCreateNumericArray(ints(0, 2), doubles(), doubles(), DOUBLE, COMPLEX)));
    assertNull(zuCreateNumericArray(ints(2, 2), null, null, DOUBLE, REAL));
    assertRaises(NOT_COMPLEX, () -> zuCreateNumericArray(ints(1), ints(1), ints(1), INFER, REAL));
  }

  @Test
  void fromScalars() {
    assertArray("1x1 uint8 [44]", own(zuScalar2zuArray(300.7, 0.0, UINT8, REAL)));
    assertArray("1x1 logical [true]", own(zuScalar2zuArray(256f, 0f, LOGICAL, REAL)));
    assertArray(
        "1x1 int32 [1] + [-2]", own(zuScalar2zuArray(1L + (1L << 32), -2L, INT32, COMPLEX)));
    assertArray("1x1 single [3.0] + [4.0]", own(zuScalar2zuArray(3, 4, SINGLE, COMPLEX)));
    assertArray("1x1 uint64 [-1]", own(zuScalar2zuArray((short) -1, (short) 0, UINT64, REAL)));
    assertArray("1x1 uint16 [-1]", own(zuScalar2zuArray((byte) -1, (byte) 0, UINT16, REAL)));
    assertArray("1x1 double [1.0] + [0.0]", own(zuScalar2zuArray(true, false, DOUBLE, COMPLEX)));
    assertArray("1x1 double [65.0]", own(zuScalar2zuArray('A', DOUBLE)));
    assertArray("1x1 cell", own(zuScalar2zuArray('A', CELL)));
    assertRaises(NOT_COMPLEX, () -> zuScalar2zuArray(1, 1, LOGICAL, COMPLEX));
    assertRaises(NO_ARRAY, () -> zuScalar2zuArray('A', OBJECT));
  }

  @Test
  void structs() {
    NativePtr struct = struct(ints(1, 2), "a", "", "é😀", "a", "c");
    assertArray("1x2 struct", struct);
    assertShows("String[] [a, é😀, c]", zuGetFieldNames(struct));
    assertArrayEquals(ints(3, 1, -1, -1),
        ints(zuGetNumberOfFields(struct), zuGetFieldNumber(struct, "é😀"),
            zuGetFieldNumber(struct, "d"), zuGetFieldNumber(struct, null)));
    assertFalse(zuIsComplex(struct));
    String[] many = IntStream.range(0, 100).mapToObj(i -> "f" + i).toArray(String[] ::new);
    NativePtr wide = struct(ints(1, 2), many);
    assertArrayEquals(IntStream.range(0, 100).toArray(),
        Stream.of(many).mapToInt(name -> zuGetFieldNumber(wide, name)).toArray());
    assertEquals(1, zuGetNumberOfFields(struct(null, "a")));
    assertArray("0x3 struct", struct(ints(0, 3), "a"));
    assertRaises("NegativeArraySizeException " + FIXED_MESSAGE, () -> struct(ints(1, -1)));
    assertRaises("NullPointerException", () -> struct(ints(1, 1), "a", null));
    assertRaises(NO_ARRAY, () -> struct(ints(65536, 65536)));
  }

  private static String answers(NativePtr p) {
    return Samples.contents(objects(zuGetClassID(p), zuGetNumberOfDimensions(p), zuGetDimensions(p),
        zuGetNumberOfElements(p), zuGetNumberOfNonZeros(p), zuGetAllocatedNonZeros(p),
        zuIsSparse(p), zuIsComplex(p), zuIsEmpty(p), zuGetNumberOfFields(p), zuGetFieldNames(p),
        zuGetFieldNumber(p, "a")));
  }

  @Test
  void queries() {
    assertEquals("[6, 0, [], 0, 0, 0, false, false, true, 0, [], -1]", answers(NULL));
    assertEquals("[10, 3, [2, 3, 2], 12, 12, 12, false, true, false, 0, [], -1]",
        answers(own(zuCreateArray(ints(2, 3, 2), INT16, COMPLEX))));
    assertEquals("[3, 2, [4, 5], 20, 2, 10, true, false, false, 0, [], -1]",
        answers(
            own(zuCreateSparseMatrix(ints(1, 2), ints(1), true, null, 4, 5, 10, LOGICAL, REAL))));
    assertRaises("NullPointerException", () -> zuGetClassID(null));

    NativePtr disguised = array(ints(1));
    Platform.setClassWord(disguised.get(), 1234);
    assertArray("1x1 int32 [1]", disguised);
  }

  @Test
  void aSharedCopyOutlivesItsOriginalAndADuplicateIsApart() {
    NativePtr original = zuObject2zuArray(ints(1, 2), null, INFER, REAL);
    NativePtr shared = own(zuCreateSharedCopy(original));
    NativePtr duplicate = own(zuDuplicateArray(original));
    zuSetAt(original, 0, 7, true);
    zuDestroyArray(original);
    assertArray("1x2 int32 [7, 2]", shared);
    assertArray("1x2 int32 [1, 2]", duplicate);
    assertEquals(0, Platform.scopeOf(shared.get()));
    assertNotEquals(0, Platform.scopeOf(duplicate.get()));
    assertEquals(0, zuCreateSharedCopy(NULL).get() | zuDuplicateArray(NULL).get());
    assertNull(zuDuplicateArray(null));
  }

  @Test
  void aPackedListIsDestroyedOnceAndItsTailLeft() {
    int width = Platform.pointerSize();
    for (byte[] tail : new byte[][] {{}, {1, 2, 3}}) {
      ByteBuffer packed =
          ByteBuffer.allocate(3 * width + tail.length).order(ByteOrder.nativeOrder());
      for (NativePtr array : List.of(zuCreateEmptyArray(CELL), NULL, zuScalar2zuArray('a', CHAR))) {
        packed = width == 4 ? packed.putInt((int) array.get()) : packed.putLong(array.get());
      }
      packed.put(tail);
      zuDestroyArray(packed.array());
      zuDestroyArray(packed.array());
      byte[] expected = ByteBuffer.allocate(packed.capacity()).put(3 * width, tail).array();
      assertArrayEquals(expected, packed.array(), "tail of " + tail.length);
    }
    zuDestroyArray((byte[]) null);
  }
}
