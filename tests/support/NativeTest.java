import static com.hollowmere.toolbox.linkforge.internal.HMKRT.*;
import static org.junit.jupiter.api.Assertions.*;

import com.hollowmere.toolbox.linkforge.HMBuiltinArray;
import com.hollowmere.toolbox.linkforge.HMException;
import com.hollowmere.toolbox.linkforge.internal.NativePtr;
import java.io.ByteArrayInputStream;
import java.io.InputStream;
import java.nio.charset.StandardCharsets;
import java.util.*;
import java.util.stream.Collectors;
import org.junit.jupiter.api.AfterEach;
import org.junit.jupiter.api.function.Executable;

/** Destroys what a test gave to {@link #own}, and fails the test when anything else is left. */
abstract class NativeTest {
  static final int INFER = 0, CELL = 1, STRUCT = 2, LOGICAL = 3, CHAR = 4, DOUBLE = 6, SINGLE = 7;
  static final int INT8 = 8, UINT8 = 9, INT16 = 10, UINT16 = 11, INT32 = 12, UINT32 = 13;
  static final int INT64 = 14, UINT64 = 15, FUNCTION = 16, OPAQUE = 17, OBJECT = 18;
  static final int REAL = 0, COMPLEX = 1;
  static final NativePtr NULL = new NativePtr(0);

  static final String FIXED_MESSAGE = "Raised from C++ code using JProxyThrowNamedException";
  static final String NOT_COMPLEX =
      "IllegalArgumentException Can not get imaginary part of real array";
  static final String OUT_OF_BOUNDS = "ArrayIndexOutOfBoundsException Index out of bounds";
  static final String NO_DATA = "NullPointerException zuArray data is NULL";
  static final String NO_ARRAY = "RuntimeException Unable to allocate native array";

  private static final String[] CLASS_NAMES =
      ("unknown cell struct logical char five double single int8 uint8 int16 uint16 int32 uint32"
          + " int64 uint64 function opaque object")
          .split(" ");

  private final Deque<Runnable> cleanUps = new ArrayDeque<>();

  @AfterEach
  void leavesNothingBehind() {
    while (!cleanUps.isEmpty()) {
      cleanUps.pop().run();
    }
    assertEquals(0, Platform.liveArrays(), "arrays");
    assertEquals(0, Platform.liveBlocks(), "blocks");
    assertEquals(0, Platform.liveHandles(), "instances and component data");
    assertFalse(Platform.hasErrorHandler());
  }

  NativePtr own(NativePtr array) {
    if (array != null) {
      cleanUps.push(() -> zuDestroyArray(array));
    }
    return array;
  }

  NativePtr own(long address) {
    return own(new NativePtr(address));
  }

  /** Owns the arrays of all holders in a result, however nested. */
  <T> T ownAll(T result) {
    if (result instanceof HMBuiltinArray holder) {
      own(holder.getValue());
    } else if (result instanceof Object[] elements) {
      Arrays.stream(elements).forEach(this::ownAll);
    }
    return result;
  }

  NativePtr array(Object data) {
    return array(data, INFER);
  }

  NativePtr array(Object data, int classID) {
    return own(zuObject2zuArray(data, null, classID, REAL));
  }

  NativePtr zeros(int classID, int... dims) {
    return own(zuCreateArray(dims, classID, REAL));
  }

  NativePtr sparse(int rows, int columns, int classID, int complexity) {
    return own(zuCreateSparseMatrix(null, null, null, null, rows, columns, 0, classID, complexity));
  }

  NativePtr struct(int[] dims, String... fields) {
    return own(zuCreateStructArray(dims, fields));
  }

  NativePtr withoutData(int classID) {
    NativePtr array = zeros(classID, 1, 2);
    Platform.dropData(array.get());
    return array;
  }

  NativePtr componentData() {
    NativePtr data = _kelCreateComponentData(
        new byte[0], "", "", new byte[0], null, null, null, null, null, "", "", null);
    cleanUps.push(() -> _kelDestroyComponentData(data));
    return data;
  }

  NativePtr instance(InputStream archive, int length) throws HMException {
    NativePtr instance =
        _kelInitializeComponentInstance(componentData(), true, null, archive, length);
    cleanUps.push(() -> _kelTerminateInstance(instance));
    return instance;
  }

  static InputStream archive(String text) {
    return new ByteArrayInputStream(text.getBytes(StandardCharsets.UTF_8));
  }

  static Object[] evaluate(NativePtr instance, String function, int nargout, Object... inputs)
      throws HMException {
    Object[] outputs = new Object[nargout];
    assertTrue(_kelFeval(instance, function, nargout, Arrays.asList(outputs).listIterator(),
        inputs.length, Arrays.asList(inputs).listIterator()));
    return outputs;
  }

  static int[] ints(int... values) {
    return values;
  }

  static double[] doubles(double... values) {
    return values;
  }

  static Object[] objects(Object... values) {
    return values;
  }

  /** As "2x1 double [1.0, 2.0] + [0.0, 3.0]": the stored values, column-major. */
  static String describe(NativePtr array) {
    int classID = zuGetClassID(array);
    String text = Arrays.stream(zuGetDimensions(array))
                      .mapToObj(String::valueOf)
                      .collect(Collectors.joining("x"))
        + (zuIsSparse(array) ? " sparse " : " ") + CLASS_NAMES[classID];
    if (classID < LOGICAL || classID == 5 || classID > UINT64) {
      return text;
    }
    text += " " + Samples.contents(zuGetData(array, true)).replace('\0', '_');
    return zuIsComplex(array) ? text + " + " + Samples.contents(zuGetData(array, false)) : text;
  }

  static void assertArray(String expected, NativePtr array) {
    assertEquals(expected, describe(array));
  }

  void assertHolder(String expected, Object holder) {
    NativePtr array = Samples.held(ownAll(holder));
    assertEquals(expected, holder.getClass().getSimpleName() + " " + describe(array));
  }

  static void assertShows(String expected, Object value) {
    assertEquals(expected, Samples.show(value));
  }

  /** The exact simple class name, and after a space the exact message if that matters. */
  static void assertRaises(String expected, Executable call) {
    Throwable thrown = null;
    try {
      call.execute();
    } catch (Throwable caught) { // assertThrows would let an OutOfMemoryError through
      thrown = caught;
    }
    String shown = Samples.show(thrown);
    assertEquals(expected, expected.contains(" ") ? shown : shown.split(" ")[0]);
  }
}
