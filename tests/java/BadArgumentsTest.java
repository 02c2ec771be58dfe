import static com.hollowmere.toolbox.linkforge.internal.HMKRT.*;
import static org.junit.jupiter.api.Assertions.*;

import com.hollowmere.toolbox.linkforge.HMBuiltinArray;
import com.hollowmere.toolbox.linkforge.HMJavaObjectRef;
import com.hollowmere.toolbox.linkforge.internal.HMKRT;
import com.hollowmere.toolbox.linkforge.internal.NativePtr;
import java.lang.reflect.InvocationTargetException;
import java.lang.reflect.Method;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.Comparator;
import java.util.List;
import java.util.Random;
import java.util.stream.IntStream;
import java.util.stream.Stream;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;

/** Whatever the array natives are given, only Java exceptions come out and nothing is left. */
class BadArgumentsTest extends NativeTest {
  private static final int[] INTS = {0, 0, 0, 1, 1, 1, 2, 3, 3, 4, 5, 6, 6, 6, 9, 13, 16, 17, 18,
      -1, -1, Integer.MIN_VALUE, Integer.MAX_VALUE};
  private static final double[] DOUBLES = {0, -1, 0.5, 256, 3e9, -1e300, Double.NaN, 1 / 0.0};
  // Destroying an array twice is the one mistake that no library can catch.
  private static final Method[] NATIVES =
      Stream.of(HMKRT.class.getDeclaredMethods())
          .filter(method -> method.getName().startsWith("zu") && method.getParameterCount() > 0)
          .filter(method -> !method.getName().equals("zuDestroyArray"))
          .sorted(Comparator.comparing(Method::toString))
          .toArray(Method[] ::new);

  private final Random random = new Random(2);
  private List<NativePtr> arrays;
  private List<Object> values;

  @BeforeEach
  void keepExtremeSizesCheap() {
    Platform.limitBlockSize(1 << 20);
  }

  private void refillPools() {
    arrays = new ArrayList<>(Arrays.asList(null, NULL, withoutData(DOUBLE), withoutData(CHAR),
        withoutData(CELL), zeros(DOUBLE, 3, 0), zeros(CELL, 0, 2, 2), struct(ints(1, 2), "a", "b"),
        struct(null, "a"), sparse(3, 3, DOUBLE, COMPLEX), sparse(2, 0, LOGICAL, REAL),
        own(zuCreateSparseMatrix(ints(0, 1, 2), null, DOUBLE, REAL)),
        own(zuCreateArray(ints(2, 1, 3), INT16, COMPLEX)), own(Platform.createOpaque("held"))));
    for (int classID = 0; classID <= OBJECT; classID++) {
      arrays.add(own(Platform.createDense(1 + classID % 2, 3, classID)));
    }
    for (int classID : ints(CELL, STRUCT, CHAR, 5, UINT64)) {
      arrays.add(own(Platform.createSparse(1, 3, classID, REAL)));
    }
    Object[] cyclic = {1, null};
    cyclic[1] = cyclic;
    values = new ArrayList<>(Arrays.asList(null, 1.5, true, 'c', "", "a", "12", new Object(),
        objects(), cyclic, objects(null, 1), objects(new double[0], 1.0),
        objects(ints(1), objects("2", new long[3])), new boolean[2], new char[3], new byte[0],
        new byte[] {1, 2}, DOUBLES, ints(), ints(1), ints(1, 1), ints(1, 2), ints(2, 1, 3),
        ints(0, -1), ints(65536, 65536), ints(Integer.MAX_VALUE, 0), new String[] {"a", "", "b"},
        new String[1], new HMJavaObjectRef(null)));
    arrays.forEach(array -> values.add(new HMBuiltinArray(array)));
  }

  private Object draw(Class<?> type) {
    double number = DOUBLES[random.nextInt(DOUBLES.length)];
    switch (type.getSimpleName()) {
      case "boolean": return random.nextInt(4) != 0;
      case "int": return INTS[random.nextInt(INTS.length)];
      case "byte": return (byte) number;
      case "char": return (char) number;
      case "short": return (short) number;
      case "long": return (long) number;
      case "float": return (float) number;
      case "double": return number;
      case "NativePtr": return arrays.get(random.nextInt(arrays.size()));
      default:
        Object[] fitting = values.stream().filter(v -> v == null || type.isInstance(v)).toArray();
        return fitting[random.nextInt(fitting.length)];
    }
  }

  /** Returns whether it came back without an exception. */
  private boolean invoke(Method method, Object... arguments) throws IllegalAccessException {
    try {
      if (ownAll(method.invoke(null, arguments)) instanceof NativePtr created) {
        own(created);
      }
      return true;
    } catch (InvocationTargetException raised) {
      return false;
    }
  }

  @Test
  void argumentsAtRandom() throws IllegalAccessException {
    int succeeded = 0;
    for (int round = 0; round < 100; round++) {
      refillPools();
      for (int call = 0; call < 400; call++) {
        Method method = NATIVES[random.nextInt(NATIVES.length)];
        succeeded +=
            invoke(method, Stream.of(method.getParameterTypes()).map(this::draw).toArray()) ? 1 : 0;
      }
      leavesNothingBehind();
    }
    assertTrue(succeeded > 10000, "only " + succeeded + " calls got past the checks");
  }

  @Test
  void mutatedBytes() throws IllegalAccessException {
    refillPools();
    NativePtr nest = struct(ints(1, 2), "first", "é");
    zuSetCell(nest, 0,
        new HMBuiltinArray(
            own(zuCreateSparseMatrix(new int[][] {{1, 2}, {0, 3}}, 4, DOUBLE, COMPLEX))));
    zuSetCell(nest, 1, new boolean[2]);
    zuSetCell(nest, 3, new HMBuiltinArray(nest));
    byte[][] originals =
        Stream.of(nest, Samples.held(ownAll(zuGetCell(nest, 0))), array("text"), zeros(CELL, 2, 0))
            .map(HMKRT::zuSerialize)
            .toArray(byte[][] ::new);

    int accepted = 0;
    for (int round = 0; round < 3000; round++) {
      byte[] bytes = originals[random.nextInt(originals.length)].clone();
      for (int changes = 1 + random.nextInt(2); changes > 0; changes--) {
        bytes[random.nextInt(bytes.length)] =
            (byte) (random.nextBoolean() ? random.nextInt(19) : random.nextInt());
      }
      NativePtr array = own(zuDeserialize(bytes));
      if (array == null) {
        continue;
      }
      accepted++;
      if (zuGetClassID(array) != 0) {
        assertArrayEquals(bytes, zuSerialize(array));
      }
      // A few bytes can describe more empty rows than Java has room for.
      if (IntStream.of(zuGetDimensions(array)).allMatch(extent -> extent < 20)) {
        readBack(array);
      }
    }
    assertTrue(accepted > 300, "only " + accepted + " were accepted");
  }

  private void readBack(NativePtr array) throws IllegalAccessException {
    for (Method method : NATIVES) {
      Class<?>[] types = method.getParameterTypes();
      if (types[0] == NativePtr.class && random.nextInt(4) == 0) {
        Object[] arguments = Stream.of(types).map(this::draw).toArray();
        arguments[0] = array;
        invoke(method, arguments);
      }
    }
  }
}
