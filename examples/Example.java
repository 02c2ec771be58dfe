import com.hollowmere.toolbox.linkforge.HMBuiltinArray;
import com.hollowmere.toolbox.linkforge.HMException;
import com.hollowmere.toolbox.linkforge.internal.HMKRT;
import com.hollowmere.toolbox.linkforge.internal.NativePtr;
import java.io.ByteArrayInputStream;
import java.nio.charset.StandardCharsets;
import java.util.Arrays;
import java.util.List;

/** Starts a component, multiplies two matrices in it, meets a failure, and releases everything. */
public final class Example {
  public static void main(String[] arguments) throws HMException {
    // The stand-in runtime needs no description of a component.
    NativePtr data = HMKRT._kelCreateComponentData(
        new byte[0], "", "", new byte[0], null, null, null, null, null, "", "", null);
    try {
      // Its archives list the component's functions, one a line.
      byte[] archive = "product\n".getBytes(StandardCharsets.UTF_8);
      NativePtr instance = HMKRT._kelInitializeComponentInstance(
          data, true, null, new ByteArrayInputStream(archive), archive.length);
      try {
        demonstrate(instance);
      } finally {
        HMKRT._kelTerminateInstance(instance);
      }
    } finally {
      HMKRT._kelDestroyComponentData(data);
    }
  }

  private static void demonstrate(NativePtr instance) throws HMException {
    double[][] square = {{1, 2}, {3, 4}};
    double[][] wide = {{5, 6, 7}, {8, 9, 10}};
    System.out.println("square * wide = " + Arrays.deepToString(product(instance, square, wide)));

    try {
      product(instance, wide, square);
    } catch (HMException failure) {
      System.out.println("wide * square fails: " + failure.getMessage());
      for (String line : failure.getStackLines()) {
        System.out.println("  " + line);
      }
    }
  }

  private static double[][] product(NativePtr instance, double[][] left, double[][] right)
      throws HMException {
    List<Object> outputs = Arrays.asList(new Object[1]);
    List<Object> inputs = List.of(left, right);
    HMKRT._kelFeval(instance, "product", 1, outputs.listIterator(), 2, inputs.listIterator());

    // The inputs are gone already; an output is the caller's to destroy.
    NativePtr result = ((HMBuiltinArray) outputs.get(0)).getValue();
    try {
      return (double[][]) HMKRT.zuArrayToDoubleArray(result, true);
    } finally {
      HMKRT.zuDestroyArray(result);
    }
  }
}
