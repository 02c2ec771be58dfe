import static com.hollowmere.toolbox.linkforge.internal.HMKRT.*;
import static org.junit.jupiter.api.Assertions.*;
import static org.junit.jupiter.api.Assumptions.assumeTrue;

import com.hollowmere.toolbox.linkforge.internal.HMKRT;
import com.hollowmere.toolbox.linkforge.internal.NativePtr;
import java.lang.reflect.Array;
import java.math.BigDecimal;
import java.math.BigInteger;
import java.nio.charset.StandardCharsets;
import java.util.Arrays;
import java.util.List;
import java.util.function.BiFunction;
import java.util.stream.IntStream;
import java.util.stream.Stream;
import org.junit.jupiter.api.Test;

/** Whole arrays back to Java: flat, nested, boxed and as text. */
class ReadBackTest extends NativeTest {
  private static final long[] BITS = {0, 1, 2, -1, 127, 128, 255, 256, 32767, 32768, 65535, 65601,
      16777217, Integer.MAX_VALUE, Integer.MIN_VALUE, 0xffffffffL, (1L << 53) + 1,
      (1L << 60) + (1L << 36) + 1, Long.MAX_VALUE, Long.MIN_VALUE};
  private static final double[] FRACTIONS = {0, -0.0, 0.5, 2, -2.9, 256, 300.7, -129.9, 65601,
      2147483647.5, 0x1p31, -0x1p31 - 1, 3e9, 0x1p63, -0x1p63, 1e40, Double.MIN_VALUE, Double.NaN,
      Double.POSITIVE_INFINITY, Double.NEGATIVE_INFINITY};

  private interface Read extends BiFunction<NativePtr, Boolean, Object> {}

  private record Target(Class<?> primitive, Read flat, Read nested, Read boxed) {}

  private static final List<Target> TARGETS =
      List.of(new Target(boolean.class, HMKRT::zuGetBooleanData, HMKRT::zuArrayToBooleanArray,
                  HMKRT::zuArrayToBooleanObjectArray),
          new Target(byte.class, HMKRT::zuGetByteData, HMKRT::zuArrayToByteArray,
              HMKRT::zuArrayToByteObjectArray),
          new Target(char.class, HMKRT::zuGetCharData, HMKRT::zuArrayToCharArray,
              HMKRT::zuArrayToCharacterObjectArray),
          new Target(short.class, HMKRT::zuGetShortData, HMKRT::zuArrayToShortArray,
              HMKRT::zuArrayToShortObjectArray),
          new Target(int.class, HMKRT::zuGetIntData, HMKRT::zuArrayToIntArray,
              HMKRT::zuArrayToIntegerObjectArray),
          new Target(long.class, HMKRT::zuGetLongData, HMKRT::zuArrayToLongArray,
              HMKRT::zuArrayToLongObjectArray),
          new Target(float.class, HMKRT::zuGetFloatData, HMKRT::zuArrayToFloatArray,
              HMKRT::zuArrayToFloatObjectArray),
          new Target(double.class, HMKRT::zuGetDoubleData, HMKRT::zuArrayToDoubleArray,
              HMKRT::zuArrayToDoubleObjectArray));

  /** The i-th boundary value of a class: a Double, or the exact integer. */
  private static Number boundary(int classID, int i) {
    if (classID == DOUBLE || classID == SINGLE) {
      return classID == DOUBLE ? FRACTIONS[i] : (double) (float) FRACTIONS[i];
    }
    int width = classID == LOGICAL ? 1 : classID == CHAR ? 16 : 8 << (classID - INT8) / 2;
    BigInteger range = BigInteger.ONE.shiftLeft(width);
    BigInteger value = BigInteger.valueOf(BITS[i]).mod(range);
    boolean signed = classID >= INT8 && classID % 2 == 0;
    return signed && value.testBit(width - 1) ? value.subtract(range) : value;
  }

  private static Object expected(Number value, int classID, Class<?> target) {
    long integer = value.longValue();
    if (value instanceof Double fraction) {
      int bits = target == long.class ? 64 : 32;
      boolean fits =
          Double.isFinite(fraction) && new BigDecimal(fraction).toBigInteger().bitLength() < bits;
      integer = fits ? integer : -1L << (bits - 1);
    }
    switch (target.getName()) {
      case "boolean": return (byte) integer != 0;
      case "byte": return (byte) integer;
      case "char": return (char) integer;
      case "short": return (short) integer;
      case "int": return (int) integer;
      case "long": return integer;
      case "float": return classID == UINT64 ? (float) value.doubleValue() : value.floatValue();
      default: return value.doubleValue();
    }
  }

  /** With the boundary values in column-major order; a sparse array does not store the first. */
  private NativePtr filled(NativePtr array, boolean real) {
    for (int i = 1; i < BITS.length; i++) {
      zuSetAt(array, i, boundary(zuGetClassID(array), i), real);
    }
    return array;
  }

  private static void assertRead(
      Object actual, int classID, Class<?> target, boolean boxed, int rows, String what) {
    Class<?> element = boxed ? expected(0, classID, target).getClass() : target;
    Object[] wanted = (Object[]) Array.newInstance(element, rows, BITS.length / rows);
    for (int i = 0; i < BITS.length; i++) {
      Array.set(wanted[i % rows], i / rows, expected(boundary(classID, i), classID, target));
    }
    assertEquals(Samples.show(wanted), Samples.show(actual), what + " of class " + classID);
  }

  @Test
  void everyClassReadsAsEveryTypeThroughEveryKindOfRange() {
    for (int classID : ints(LOGICAL, CHAR, DOUBLE, SINGLE, INT8, UINT8, INT16, UINT16, INT32,
             UINT32, INT64, UINT64)) {
      NativePtr row = filled(zeros(classID, 1, BITS.length), true);
      for (Target target : TARGETS) {
        Object[] flat = (Object[]) Array.newInstance(target.primitive, 1, 0);
        flat[0] = target.flat.apply(row, true);
        assertRead(flat, classID, target.primitive, false, 1, "flat");
      }
      assertEquals(new String(zuGetCharData(row, true)), zuGetStringData(row, true));
      if (classID < DOUBLE) {
        continue;
      }
      for (NativePtr array :
          List.of(row, filled(own(zuCreateArray(ints(4, 5), classID, COMPLEX)), false),
              filled(own(Platform.createSparse(4, 5, classID, REAL)), true),
              filled(own(Platform.createSparse(5, 4, classID, COMPLEX)), false))) {
        boolean real = !zuIsComplex(array);
        int rows = zuGetDimensions(array)[0];
        for (Target target : TARGETS) {
          assertRead(target.nested.apply(array, real), classID, target.primitive, false, rows,
              describe(array));
          assertRead(target.boxed.apply(array, real), classID, target.primitive, true, rows,
              describe(array));
        }
        assertArrayEquals(
            Stream.of((char[][]) zuArrayToCharArray(array, real)).map(String::new).toArray(),
            (String[]) zuArrayToStringArray(array, real));
      }
    }
  }

  @Test
  void theImaginaryPartIsReadWhenAskedFor() {
    for (NativePtr array : List.of(own(zuObject2zuArray(ints(1, 2), ints(65, 66), DOUBLE, COMPLEX)),
             own(zuCreateSparseMatrix(ints(1, 2), ints(65, 66), DOUBLE, COMPLEX)))) {
      assertShows("int[] [65, 66]", zuGetIntData(array, false));
      assertEquals("AB", zuGetStringData(array, false));
      assertShows("double[][] [[65.0, 66.0]]", zuArray2ObjectArray(array, false));
      assertEquals(66.0, zuGetObjectAt(array, 1, false));
    }
  }

  @Test
  void aBooleanIsNeverAnotherByteThanZeroOrOne() {
    for (int classID : ints(DOUBLE, UINT8)) {
      boolean[] read = zuGetBooleanData(array(doubles(2, 256, 0.5, -1), classID), true);
      // Arrays.equals compares the bytes.
      assertTrue(Arrays.equals(new boolean[] {true, false, false, true}, read));
    }
  }

  @Test
  void theNaturalTypeKeepsEveryBitAndEveryDimension() {
    assertShows("byte[][][] [[[1, 2], [3, -1]]]",
        zuArray2ObjectArray(array(new int[][][] {{{1, 2}, {3, 255}}}, UINT8), true));
    assertShows("char[][] [[a, b], [c, d]]", zuArray2ObjectArray(array(objects("ab", "cd")), true));
    assertShows("boolean[][] [[false, true], [false, false]]",
        zuArray2ObjectArray(
            own(zuCreateSparseMatrix(new int[][] {{0, 1}, {}}, null, LOGICAL, REAL)), true));
    assertShows("long[][][] [[[0]], [[0]]]", zuArray2ObjectArray(zeros(UINT64, 2, 1, 1), true));
    assertShows("String[][] [[ab], [cd]]",
        zuArrayToStringArray(array(new char[][][] {{{'a', 'b'}}, {{'c', 'd'}}}, INT32), true));
  }

  @Test
  void emptyArraysKeepTheirShapeAndTheNullHandleHasItsOwnResults() {
    assertShows("int[][] []", zuArrayToIntArray(zeros(DOUBLE, 0, 3), true));
    assertShows("Long[][] [[], [], []]", zuArrayToLongObjectArray(zeros(DOUBLE, 3, 0), true));
    assertShows("float[][][] [[], []]", zuArray2ObjectArray(zeros(SINGLE, 2, 0, 4), true));
    assertShows("HMArray[][][] [[[], []]]", zuArray2ObjectArray(zeros(CELL, 1, 2, 0), true));
    assertShows("String[] [, ]", zuArrayToStringArray(sparse(2, 0, DOUBLE, REAL), true));
    assertShows("short[][] []", zuArrayToShortArray(sparse(0, 2, DOUBLE, REAL), true));

    assertShows("int[] []", zuGetIntData(NULL, true));
    assertShows("double[] []", zuArrayToDoubleArray(NULL, true));
    assertShows("Integer[] []", zuArrayToIntegerObjectArray(NULL, true));
    assertShows("double[][] []", zuArray2ObjectArray(NULL, true));
    assertShows("String ", zuArrayToStringArray(NULL, true));
    assertShows("String ", zuGetStringData(NULL, true));
    assertNull(zuGetData(NULL, true));
    assertRaises(NOT_COMPLEX, () -> zuGetData(NULL, false));
  }

  @Test
  void moreDimensionsThanAJavaArrayCanHaveRaise() {
    for (int count : ints(256, 60000)) {
      NativePtr array = zeros(DOUBLE, IntStream.generate(() -> 1).limit(count).toArray());
      assertRaises("IllegalArgumentException", () -> zuArrayToDoubleArray(array, true));
    }
  }

  @Test
  void eachKindOfReadRefusesInItsOwnWords() {
    String notNatural =
        "UnsupportedOperationException Can not convert the given TARNEX array type to a Java type.";
    String notNumeric = "RuntimeException could not convert from non-primitive array type";
    NativePtr object = own(Platform.createDense(1, 1, OBJECT));
    assertRaises(
        "UnsupportedOperationException getData is not supported for TARNEX arrays of this type.",
        () -> zuGetDoubleData(zeros(CELL, 1), true));
    assertRaises(notNatural, () -> zuGetData(object, true));
    assertRaises(notNatural, () -> zuArray2ObjectArray(object, true));
    assertRaises(notNumeric, () -> zuArrayToBooleanArray(array(true), true));
    assertRaises(notNumeric, () -> zuArrayToStringArray(array("a"), true));
    assertRaises(NOT_COMPLEX, () -> zuArrayToIntArray(array(1), false));
    assertRaises(NO_DATA, () -> zuGetIntData(withoutData(INT8), true));
    assertRaises(NO_DATA, () -> zuArrayToIntArray(withoutData(INT8), true));
    assertRaises(NO_DATA, () -> zuArray2ObjectArray(struct(ints(1, 1)), true));
    assertRaises(NO_DATA, () -> zuArrayToString(withoutData(CHAR)));
  }

  @Test
  void aTextThatNoStringCanHoldRaisesOutOfMemoryError() {
    assumeTrue(Platform.pointerSize() == 8, "the row takes 2 GiB of address space");
    // A String holds at most 2^30 - 1 units once one of them is above 0xFF. Untouched pages of
    // the rows cost no memory.
    int length = 1 << 30;
    NativePtr text = zeros(CHAR, 1, length);
    zuSetAt(text, length - 1, '\u0101');
    NativePtr numbers = zeros(UINT16, 1, length);
    zuSetAt(numbers, length - 1, (short) 257, true);
    String tooLong = "OutOfMemoryError Too many characters for a Java String";
    assertRaises(tooLong, () -> zuGetStringData(text, true));
    assertRaises(tooLong, () -> zuArrayToString(text));
    assertRaises(tooLong, () -> zuArrayToStringArray(numbers, true));
  }

  @Test
  void handlesBecomeHoldersInAnyNumber() {
    NativePtr cell = zeros(CELL, 2, 50000);
    zuSetCell(cell, 99999, "last");
    Object[][] holders = ownAll((Object[][]) zuArray2ObjectArray(cell, true));
    assertArray("1x4 char [l, a, s, t]", Samples.held(holders[1][49999]));
    assertArray("0x0 double []", Samples.held(holders[0][49999]));

    NativePtr struct = struct(ints(1, 2), "a", "b");
    zuSetCell(struct, 1, 'b');
    Object[] firstSlots = ownAll((Object[]) zuGetData(struct, true));
    assertEquals(2, firstSlots.length);
    assertArray("1x1 char [b]", Samples.held(firstSlots[1]));
  }

  @Test
  void displayText() {
    assertEquals("[]", zuArrayToString(NULL));
    assertEquals("[]", zuArrayToString(array("")));
    assertEquals("a\0😀", zuArrayToString(array("a\0😀")));
    assertEquals("1 2\n3 4", zuArrayToString(array(new int[][] {{1, 2}, {3, 4}})));
    assertEquals("[2x2 array]", zuArrayToString(array(objects("ab", "cd"))));
    NativePtr number = array(1);
    Platform.scriptText("a😀z".getBytes(StandardCharsets.UTF_8), 0);
    assertEquals("a😀z", zuArrayToString(number));
    Platform.scriptText(null, 0);
    assertEquals("", zuArrayToString(number));
    Platform.failAllocation(1);
    assertRaises("RuntimeException " + FIXED_MESSAGE, () -> zuArrayToString(number));
  }
}
