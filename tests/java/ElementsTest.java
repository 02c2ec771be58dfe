import static com.hollowmere.toolbox.linkforge.internal.HMKRT.*;
import static org.junit.jupiter.api.Assertions.*;

import com.hollowmere.toolbox.linkforge.HMBuiltinArray;
import com.hollowmere.toolbox.linkforge.HMException;
import com.hollowmere.toolbox.linkforge.HMJavaObjectRef;
import com.hollowmere.toolbox.linkforge.internal.NativePtr;
import org.junit.jupiter.api.Test;

/** Addressing, reading and writing single elements, cells and fields. */
class ElementsTest extends NativeTest {
  private static final String BAD_SUBSCRIPT = "ArrayIndexOutOfBoundsException ";
  private static final String EMPTY = "Attempt to index into an empty array";

  @Test
  void subscriptsAreOneBasedAndColumnMajor() throws HMException {
    NativePtr array = zeros(DOUBLE, 2, 3, 4);
    assertEquals(17, zuCalcSingleSubscript(array, ints(2, 3, 3)));
    assertRaises(BAD_SUBSCRIPT, () -> zuCalcSingleSubscript(array, ints(3, 1, 1)));
    assertRaises(BAD_SUBSCRIPT, () -> zuCalcSingleSubscript(array, ints(1, 0, 1)));
    assertRaises(BAD_SUBSCRIPT + "Incompatible number of dimensions",
        () -> zuCalcSingleSubscript(array, ints(1, 1)));
    assertRaises(BAD_SUBSCRIPT + EMPTY, () -> zuCalcSingleSubscript(NULL, ints(1, 1)));
    assertRaises("NullPointerException null index array", () -> zuCalcSingleSubscript(NULL, null));

    NativePtr matrix = zeros(CELL, 2, 3);
    assertArrayEquals(ints(1, 2, 1, 2, 1, 2), zuGetIndexArray(matrix, 0));
    assertArrayEquals(ints(1, 1, 2, 2, 3, 3), zuGetIndexArray(matrix, 1));
    assertShows("Object[] [[], [], [], []]",
        objects(zuGetIndexArray(matrix, 2), zuGetIndexArray(matrix, -1), zuGetIndexArray(NULL, 0),
            zuGetIndexArray(zeros(DOUBLE, 3, 0), 0)));
  }

  @Test
  void theFieldVariesFastestInASlot() {
    NativePtr struct = struct(ints(2, 2), "a", "b", "c");
    assertEquals(7, zuCalcStructSingleSubscript(struct, ints(2, 1, 2)));
    assertEquals(7, zuCalcStructSingleSubscript(struct, "b", ints(1, 2)));
    assertEquals(7, zuCalcStructSingleSubscript(struct, "b", 3));

    String badField = BAD_SUBSCRIPT + "Struct array index out of bounds";
    assertRaises(badField, () -> zuCalcStructSingleSubscript(struct, ints(4, 1, 1)));
    assertRaises(badField, () -> zuCalcStructSingleSubscript(struct, ints()));
    assertRaises(badField,
        ()
            -> zuCalcStructSingleSubscript(
                own(zuScalar2zuArray(1, 5, INT32, COMPLEX)), ints(1, 1, 1)));
    assertRaises(BAD_SUBSCRIPT, () -> zuCalcStructSingleSubscript(struct, "a", ints(3, 1)));
    assertRaises("IllegalArgumentException Illegal or non-existent field name",
        () -> zuCalcStructSingleSubscript(struct, "d", ints(3, 1)));
    byte[] bytes = zuSerialize(struct);
    bytes[3] = OBJECT; // the class
    assertRaises("IllegalArgumentException Illegal or non-existent field name",
        () -> zuCalcStructSingleSubscript(own(zuDeserialize(bytes)), "b", 2));
    assertRaises(OUT_OF_BOUNDS, () -> zuCalcStructSingleSubscript(struct, "d", 5));
    assertRaises(OUT_OF_BOUNDS, () -> zuCalcStructSingleSubscript(struct, "a", Integer.MIN_VALUE));
    assertRaises(
        "NullPointerException null field name", () -> zuCalcStructSingleSubscript(struct, null, 1));
    assertRaises(
        "IndexOutOfBoundsException " + EMPTY, () -> zuCalcStructSingleSubscript(NULL, "a", 1));
  }

  private static String everyWay(NativePtr p) {
    return Samples.contents(objects(zuGetDoubleAt(p, 0, true), zuGetFloatAt(p, 0, true),
        zuGetLongAt(p, 0, true), zuGetIntAt(p, 0, true), zuGetShortAt(p, 0, true),
        zuGetByteAt(p, 0, true), (int) zuGetCharAt(p, 0), zuGetBooleanAt(p, 0),
        Samples.show(zuGetObjectAt(p, 0, true))));
  }

  @Test
  void gettersReadThroughTheSignedMirrorType() {
    assertEquals("[-1.0, -1.0, -1, -1, -1, -1, 65535, true, Byte -1]", everyWay(array(255, UINT8)));
    assertEquals(
        "[-1.0, -1.0, -1, -1, -1, -1, 65535, true, Integer -1]", everyWay(array(-1, UINT32)));
    assertEquals("[256.0, 256.0, 256, 256, 256, 0, 256, false, Character Ā]", everyWay(array('Ā')));
    assertEquals("[1.0, 1.0, 1, 1, 1, 1, 1, true, Boolean true]", everyWay(array(true)));
    assertEquals("[1.0E10, 1.0E10, 10000000000, -2147483648, 0, 0, 0, false, Double 1.0E10]",
        everyWay(array(1e10)));
  }

  @Test
  void settersWriteThroughIt() {
    NativePtr numbers = own(zuCreateArray(ints(9), UINT32, COMPLEX));
    zuSetAt(numbers, 0, 3e9, true);
    zuSetAt(numbers, 1, 2.9f, true);
    zuSetAt(numbers, 2, 3 + (1L << 32), true);
    zuSetAt(numbers, 3, 4, false);
    zuSetAt(numbers, 4, (short) -5, true);
    zuSetAt(numbers, 5, (byte) -6, true);
    zuSetAt(numbers, 6, '\uffff');
    zuSetAt(numbers, 7, true);
    zuSetAt(numbers, 8, "9.5", false);
    assertArray(
        "1x9 uint32 [-2147483648, 2, 3, 0, -5, -6, 65535, 1, 0] + [0, 0, 0, 4, 0, 0, 0, 0, 9]",
        numbers);
    assertEquals(4, zuGetIntAt(numbers, 3, false));

    NativePtr truths = zeros(LOGICAL, 3);
    zuSetAt(truths, 0, 256.0, true);
    zuSetAt(truths, 1, 258, true);
    zuSetAt(truths, 2, (Object) 256.0, true);
    assertArray("1x3 logical [false, true, true]", truths);
  }

  @Test
  void elementChecksComeInOrder() {
    NativePtr cell = zeros(CELL, 1);
    assertRaises("RuntimeException zuGet<TYPE>At failed: NULL array pointer",
        () -> zuGetIntAt(NULL, -1, false));
    assertRaises(
        "RuntimeException zuSetAt failed: NULL array pointer", () -> zuSetAt(NULL, -1, 1, false));
    assertRaises("RuntimeException zuGetObjectAt - NULL pointer error",
        () -> zuGetObjectAt(NULL, -1, false));
    assertRaises(NOT_COMPLEX, () -> zuGetIntAt(cell, -1, false));
    assertRaises(OUT_OF_BOUNDS, () -> zuGetIntAt(cell, -1, true));
    assertRaises(OUT_OF_BOUNDS, () -> zuSetAt(cell, 1, 1, true));
    assertRaises("RuntimeException zuGet<TYPE>At failed: unsupported class",
        () -> zuGetIntAt(cell, 0, true));
    assertRaises(
        "RuntimeException zuSetAt failed: unsupported class", () -> zuSetAt(cell, 0, "abc", true));
    assertRaises("RuntimeException could not convert from array class type",
        () -> zuGetObjectAt(zeros(5, 1), 0, true));
    assertRaises("NullPointerException", () -> zuSetAt(array(1), 0, null, true));
    assertRaises(NO_DATA, () -> zuGetIntAt(withoutData(INT8), 0, true));
    assertRaises(NO_DATA, () -> zuGetObjectAt(struct(ints(1, 1)), 0, true));
  }

  @Test
  void cellsComeBackAsCopiesInTheirOwnJavaClass() {
    NativePtr cell = zeros(CELL, 8);
    zuSetCell(cell, 0, "replaced");
    Object[] values = {ints(1, 2), "a", true, new HMBuiltinArray(struct(null)),
        new HMBuiltinArray(zeros(FUNCTION, 1)), new HMBuiltinArray(zeros(5, 1)),
        new HMBuiltinArray(cell)};
    for (int i = 0; i < values.length; i++) {
      zuSetCell(cell, i, values[i]);
    }
    assertHolder("HMNumericArray 1x2 int32 [1, 2]", zuGetCell(cell, 0));
    assertHolder("HMCharArray 1x1 char [a]", zuGetCell(cell, 1));
    assertHolder("HMLogicalArray 1x1 logical [true]", zuGetObjectAt(cell, 2, true));
    assertHolder("HMStructArray 0x0 struct", zuGetCell(cell, 3));
    assertHolder("HMFunctionHandle 1x1 function", zuGetCell(cell, 4));
    assertHolder("HMBuiltinArray 1x1 five", zuGetCell(cell, 5));
    assertHolder("HMCellArray 1x8 cell", zuGetCell(cell, 6));
    assertHolder("HMNumericArray 0x0 double []", zuGetCell(cell, 7));

    // A copy shares its data with the cell.
    zuSetAt(Samples.held(ownAll(zuGetCell(cell, 0))), 1, 9, true);
    assertHolder("HMNumericArray 1x2 int32 [1, 9]", zuGetCell(cell, 0));

    // Stored into itself, it holds what it was before.
    NativePtr inner = Samples.held(ownAll(zuGetCell(cell, 6)));
    zuSetCell(cell, 1, "changed");
    assertHolder("HMCharArray 1x1 char [a]", zuGetCell(inner, 1));
    assertHolder("HMNumericArray 0x0 double []", zuGetCell(inner, 6));

    zuSetCell(cell, 0, new HMBuiltinArray(own(Platform.createOpaque("kept"))));
    assertEquals("kept", ((HMJavaObjectRef) zuGetCell(cell, 0)).get());
  }

  @Test
  void onlyTablesOfHandlesHaveCells() {
    NativePtr struct = struct(ints(1, 2), "a", "b", "c");
    zuSetCell(struct, 5, 1.5);
    assertHolder("HMNumericArray 1x1 double [1.5]", zuGetCell(struct, 5));
    assertRaises(OUT_OF_BOUNDS, () -> zuSetCell(struct, 6, 1));
    assertRaises(OUT_OF_BOUNDS, () -> zuGetCell(struct, -1));
    assertRaises(OUT_OF_BOUNDS, () -> zuGetCell(struct(ints(1, 1)), 0));
    assertRaises("NullPointerException", () -> zuGetCell(NULL, 0));
    assertRaises("IllegalArgumentException", () -> zuSetCell(array(1.5), 0, 1));
    assertRaises("IllegalArgumentException",
        () -> zuGetCell(own(Platform.createSparse(2, 2, CELL, REAL)), 3));
  }
}
