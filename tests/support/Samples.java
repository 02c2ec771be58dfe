import com.hollowmere.toolbox.linkforge.HMBuiltinArray;
import com.hollowmere.toolbox.linkforge.HMJavaObjectRef;
import com.hollowmere.toolbox.linkforge.internal.NativePtr;
import java.io.ByteArrayInputStream;
import java.nio.charset.StandardCharsets;
import java.util.Arrays;
import java.util.Collections;

/** Java values for the C++ tests, and one way to write any value down. */
final class Samples {
  private Samples() {}

  static Object get(String name) {
    switch (name) {
      case "{1, 2, 3}": return new int[] {1, 2, 3};
      case "{2, 3}": return new int[] {2, 3};
      case "{3, 1, 2}": return new int[] {3, 1, 2};
      case "twelve ones": return Collections.nCopies(12, 1).stream().mapToInt(i -> i).toArray();
      case "bytes": return new byte[] {'k', 'e', 'y'};
      case "six doubles": return new double[] {1, 2, 3, 4, 5, 6};
      case "boxes": return new Integer[] {1, null, 3};
      case "numbers": return new Number[] {1, 2.5, 3L};
      case "names": return new String[] {"a", "b", "c", "d", "e"};
      case "seventy names": return Collections.nCopies(70, "name").toArray(new String[0]);
      case "mixed":
        return new Object[] {new int[] {1, 2}, new Object[] {"3", "4.5", true, 'c'}, 7.0};
      case "deep": return nested(17, 1.0);
      case "archive":
        return new ByteArrayInputStream("echo\n".repeat(1000).getBytes(StandardCharsets.UTF_8));
      case "eleven inputs":
        return Arrays
            .asList(
                1.0, "text", new HMJavaObjectRef("held"), null, nested(2, 1.0), 6, 7, 8, 9, 10, 11)
            .listIterator();
      case "eleven outputs": return Arrays.asList(new Object[11]).listIterator();
      default: throw new IllegalArgumentException(name);
    }
  }

  /** The core inside that many arrays. */
  static Object nested(int levels, Object core) {
    return levels == 0 ? core : new Object[] {nested(levels - 1, core)};
  }

  /** The handle in a holder of a native array, or null for any other object. */
  static NativePtr held(Object object) {
    return object instanceof HMBuiltinArray array ? array.getValue() : null;
  }

  static String show(Object value) {
    if (value == null) {
      return "null";
    }
    Object content = value instanceof Throwable thrown ? thrown.getMessage() : value;
    return value.getClass().getSimpleName() + " " + contents(content);
  }

  static String contents(Object value) {
    String wrapped = Arrays.deepToString(new Object[] {value});
    return wrapped.substring(1, wrapped.length() - 1);
  }
}
