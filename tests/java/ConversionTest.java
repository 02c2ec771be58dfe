import static com.hollowmere.toolbox.linkforge.internal.HMKRT.*;
import static org.junit.jupiter.api.Assertions.*;

import com.hollowmere.toolbox.linkforge.HMNumericArray;
import com.hollowmere.toolbox.linkforge.internal.NativePtr;
import java.math.BigDecimal;
import java.math.BigInteger;
import java.util.Arrays;
import java.util.concurrent.FutureTask;
import org.junit.jupiter.api.Test;

/** Java values into new arrays, and into existing ones. */
class ConversionTest extends NativeTest {
  @Test
  void classAndShapeFollowFromTheData() {
    assertArray("0x0 double []", array(null));
    assertArray("1x1 logical [true]", array(true));
    assertArray("1x1 int8 [-1]", array((byte) -1));
    assertArray("1x2 int16 [1, 2]", array(new Short[] {1, 2}));
    assertArray("1x1 int64 [9007199254740993]", array(new long[] {9007199254740993L}));
    assertArray("1x1 single [1.5]", array(1.5f));
    assertArray("1x1 char [x]", array('x'));
    assertArray("1x1 double [2.5]", array(new BigDecimal("2.5")));
    assertArray("2x3 int32 [1, 4, 2, 5, 3, 6]", array(new int[][] {{1, 2, 3}, {4, 5, 6}}));
    assertArray("2x1x2 int32 [1, 3, 2, 4]", array(new int[][][] {{{1, 2}}, {{3, 4}}}));
    assertArray("1x2 int32 [1, 2]", array(objects(1, 2.9)));
    assertArray("1x3 double [0.0, 7.0, 0.0]", array(objects(null, 7, new Object())));
    assertRaises("ArrayIndexOutOfBoundsException", () -> array(objects()));
  }

  @Test
  void raggedDataTakesTheLargestExtentsAndZerosElsewhere() {
    assertArray("3x2 int32 [5, 1, 0, 0, 2, 0]", array(objects(5, ints(1, 2), null)));
    assertArray("2x2x2 int32 [1, 3, 2, 0, 0, 4, 0, 0]",
        array(objects(ints(1, 2), objects((Object) ints(3, 4)))));
    assertArray("2x0 double []", array(objects(new double[0], 1.0)));
  }

  @Test
  void charArraysTakeTheTextOfEverything() {
    Object textless = new Object() {
      @Override
      public String toString() {
        return null;
      }
    };
    assertArray("1x3 char [é, \ud83d, \ude00]", array("é😀"));
    assertArray("2x3 char [a, c, b, d, _, e]", array(new String[] {"ab", "cde"}));
    assertArray("2x3 char [1, -, 2, 4, _, 5]", array(ints(12, -45), CHAR));
    assertArray("2x3 char [-, 1, 4, _, 5, _]", array(ints(-45, 1), CHAR));
    assertArray("1x3 char [2, ., 5]", array(2.5, CHAR));
    assertArray(
        "3x2 char [x, _, h, _, _, i]", array(objects('x', textless, new char[] {'h', 'i'})));
    assertArray("1x0 char []", array(textless, CHAR));
  }

  @Test
  void scalarsAreReadThroughTheSignedTypeOfTheirWidth() {
    assertArray(
        "1x5 int8 [12, 12, 44, 1, 65]", array(objects("12", "12.7", "300", true, 'A'), INT8));
    assertArray("1x2 int32 [1000, -2147483648]", array(objects("1e3", "1e10"), INT32));
    assertArray("1x2 uint32 [2147483647, -1]", array(objects(5e9, -1), UINT32));
    assertArray("1x5 logical [true, false, true, false, true]",
        array(objects("TRUE", "1", Double.NaN, '\u0100', 0.5), LOGICAL));
    assertRaises("NumberFormatException", () -> array(objects(1, "abc"), INT32));
  }

  @Test
  void primitiveArraysFollowTheElementRule() {
    double[] values = {300.7, -1, 5e9, 1e19, Double.NaN};
    assertArray("1x5 uint8 [44, -1, 0, 0, 0]", array(values, UINT8));
    assertArray("1x5 int32 [300, -1, -2147483648, -2147483648, -2147483648]", array(values, INT32));
    assertArray("1x5 uint32 [300, -1, 705032704, 0, 0]", array(values, UINT32));
    assertArray("1x2 uint64 [5000000000, -9223372036854775808]", array(doubles(5e9, 1e19), UINT64));
    assertArray("1x3 logical [true, false, true]", array(new long[] {1L << 40, 0, 256}, LOGICAL));
    assertArray("1x1 int32 [65535]", array(new char[] {'\uffff'}, INT32));
  }

  @Test
  void theImaginaryPartCountsOnlyInAComplexRequest() {
    assertArray("1x2 int32 [1, 0] + [2, 3]", own(zuObject2zuArray(1, ints(2, 3), INFER, COMPLEX)));
    assertArray("1x1 int32 [1]", own(zuObject2zuArray(1, ints(2, 3), INFER, REAL)));
    assertArray("1x1 single [0.0] + [2.0]", own(zuObject2zuArray(null, 2f, INFER, COMPLEX)));
  }

  @Test
  void classesWithoutValuesStayEmptyOrAreRefused() {
    assertHolder("HMNumericArray 0x0 double []", zuGetCell(array(objects(1, 2), CELL), 1));
    assertArray("1x2 struct", own(zuObject2zuArray(objects(1, 2), 1, STRUCT, COMPLEX)));
    assertRaises("RuntimeException Tried to create zuArray of unsupported type", () -> array(1, 5));
    assertRaises("OutOfMemoryError Unable to create zuArray", () -> array(1, OPAQUE));
  }

  @Test
  void aHeldArrayIsSharedOrConverted() {
    NativePtr original = array(doubles(1, 2));
    NativePtr shared = array(new HMNumericArray(original));
    NativePtr converted = array(new HMNumericArray(original), INT32);
    zuSetAt(original, 0, 9.0, true);
    assertArray("1x2 double [9.0, 2.0]", shared);
    assertArray("1x2 int32 [1, 2]", converted);
    assertEquals(0, Platform.scopeOf(shared.get()));
    assertEquals(0, array(new HMNumericArray(original), CELL).get());
    assertRaises(NO_DATA, () -> array(new HMNumericArray(NULL)));
    assertRaises("NullPointerException", () -> array(new HMNumericArray(null)));
  }

  @Test
  void nestingEndsAt255LevelsWhichASmallStackHolds() throws Exception {
    Object deepest = Samples.nested(255, 1.0);
    FutureTask<Object> roundTrip =
        new FutureTask<>(() -> zuArrayToDoubleArray(array(deepest), true));
    long stackSize = System.getenv("ASAN_OPTIONS") == null ? 256 * 1024 : 0;
    new Thread(null, roundTrip, "small stack", stackSize).start();
    assertEquals(Samples.contents(deepest), Samples.contents(roundTrip.get()));

    Object[] cyclic = {null};
    cyclic[0] = cyclic;
    assertRaises("IllegalArgumentException", () -> array(objects(deepest)));
    assertRaises("IllegalArgumentException", () -> array(cyclic));
    assertRaises("IllegalArgumentException", () -> array(objects(1.0, cyclic)));
    assertEquals(256, zuGetNumberOfDimensions(array(Samples.nested(254, ints(1)), CHAR)));
    assertRaises("IllegalArgumentException", () -> array(Samples.nested(255, ints(1)), CHAR));

    // Each row of text is one String, so n dimensions give n - 1 levels.
    int[] ones = new int[257];
    Arrays.fill(ones, 1);
    assertEquals("[".repeat(255) + "Ljava.lang.String;",
        zuArrayToStringArray(zeros(DOUBLE, Arrays.copyOf(ones, 256)), true).getClass().getName());
    assertRaises("IllegalArgumentException Java arrays can not be nested more than 255 levels deep",
        () -> zuArrayToStringArray(zeros(DOUBLE, ones), true));
  }

  @Test
  void anExceptionFromJavaCodeEndsTheConversion() {
    Number failing = new BigInteger("1") {
      @Override
      public double doubleValue() {
        throw new ArithmeticException("mine");
      }
    };
    assertRaises("ArithmeticException mine", () -> array(objects(1.0, failing, 3.0)));
  }

  private NativePtr overwritten(Object initial, int classID, Object data) {
    NativePtr array = array(initial, classID);
    zuSetData(array, data, true);
    return array;
  }

  @Test
  void setDataOverwritesAsManyElementsAsBothSidesHave() {
    assertArray("1x3 double [1.0, 2.0, 9.0]", overwritten(ints(9, 9, 9), DOUBLE, ints(1, 2)));
    assertArray("1x2 int8 [-1, 44]", overwritten(ints(9, 9), INT8, doubles(-1.9, 300, 5)));
    assertArray(
        "1x2 uint16 [-1, 2]", overwritten(ints(9, 9), UINT16, objects(65535, 2.7, "unread")));
    assertArray("1x1 int32 [9]", overwritten(9, INT32, objects()));
    assertArray("1x3 char [h, e, l]", overwritten("abc", CHAR, "hello"));
    assertArray("1x2 char [x, b]", overwritten("ab", CHAR, objects('x')));
    assertArray(
        "1x2 logical [true, false]", overwritten(ints(0, 1), LOGICAL, objects(true, false)));

    NativePtr complex = own(zuObject2zuArray(ints(1, 2), ints(3, 4), INFER, COMPLEX));
    zuSetData(complex, ints(5), false);
    assertArray("1x2 int32 [1, 2] + [5, 4]", complex);

    NativePtr sparse =
        own(zuCreateSparseMatrix(new double[][] {{0, 1}, {2, 0}}, null, DOUBLE, REAL));
    zuSetData(sparse, doubles(5, 6, 7, 8), true);
    assertShows("double[][] [[0.0, 6.0], [5.0, 0.0]]", zuArray2ObjectArray(sparse, true));
  }

  @Test
  void setDataRefusesBeforeItWrites() {
    String noNumber = "IllegalArgumentException Object array must contain java.lang.Number";
    String wrongType = "IllegalArgumentException Can not convert data from Java type";
    NativePtr numbers = array(ints(9, 9));
    assertRaises(noNumber, () -> zuSetData(numbers, objects(1, "2"), true));
    assertRaises(noNumber, () -> zuSetData(numbers, objects(1, null), true));
    assertRaises(wrongType, () -> zuSetData(numbers, new boolean[2], true));
    assertRaises(NOT_COMPLEX, () -> zuSetData(numbers, ints(1), false));
    assertRaises("NullPointerException", () -> zuSetData(numbers, null, true));
    assertArray("1x2 int32 [9, 9]", numbers);

    assertRaises(wrongType, () -> overwritten(true, LOGICAL, ints(1)));
    assertRaises(wrongType, () -> overwritten("a", CHAR, objects(65)));
    assertRaises("UnsupportedOperationException "
            + "setData/setImagData not supported for TARNEX arrays of this type.",
        () -> overwritten(1, CELL, ints(1)));
    assertRaises("NullPointerException", () -> zuSetData(NULL, ints(1), true));
    assertRaises(NO_DATA, () -> zuSetData(withoutData(DOUBLE), ints(1), true));
  }
}
