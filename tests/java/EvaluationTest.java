import static com.hollowmere.toolbox.linkforge.internal.HMKRT.*;
import static org.junit.jupiter.api.Assertions.*;

import com.hollowmere.toolbox.linkforge.HMBuiltinArray;
import com.hollowmere.toolbox.linkforge.HMException;
import com.hollowmere.toolbox.linkforge.HMJavaObjectRef;
import com.hollowmere.toolbox.linkforge.HMNumericArray;
import com.hollowmere.toolbox.linkforge.internal.NativePtr;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import java.util.stream.IntStream;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;

/** Calling a component's functions. */
class EvaluationTest extends NativeTest {
  private NativePtr instance;

  @BeforeEach
  void start() throws HMException {
    instance = instance(null, -1);
  }

  private void call(int nargout, List<Object> outputs, int nargin, Object... inputs)
      throws HMException {
    _kelFeval(instance, "echo", nargout, outputs.listIterator(), nargin,
        Arrays.asList(inputs).listIterator());
  }

  @Test
  void everyKindOfValueComesBack() throws HMException {
    Object held = new Object();
    NativePtr complex = own(zuScalar2zuArray(1, 2, INT8, COMPLEX));
    Object[] outputs = evaluate(instance, "echo", 8, 1.5, new int[][] {{1, 2}, {3}}, "hi", null,
        new HMNumericArray(complex), new HMBuiltinArray(zeros(FUNCTION, 1)),
        new HMJavaObjectRef(held), new HMJavaObjectRef(null));
    assertHolder("HMNumericArray 1x1 double [1.5]", outputs[0]);
    assertHolder("HMNumericArray 2x2 int32 [1, 3, 2, 0]", outputs[1]);
    assertHolder("HMCharArray 1x2 char [h, i]", outputs[2]);
    assertHolder("HMNumericArray 0x0 double []", outputs[3]);
    assertHolder("HMNumericArray 1x1 int8 [1] + [2]", outputs[4]);
    assertHolder("HMFunctionHandle 1x1 function", outputs[5]);
    assertSame(held, ((HMJavaObjectRef) outputs[6]).get());
    assertNull(outputs[7]);
    assertNotEquals(0, Platform.scopeOf(Samples.held(outputs[0]).get()));

    assertHolder("HMNumericArray 2x1 double [17.0, 39.0]",
        evaluate(
            instance, "product", 1, new double[][] {{1, 2}, {3, 4}}, new double[][] {{5}, {6}})[0]);
  }

  @Test
  void anyNumberOfArguments() throws HMException {
    for (int count : ints(0, 10, 11, 200)) {
      Object[] outputs =
          evaluate(instance, "echo", count, IntStream.range(0, count).boxed().toArray());
      for (int i = 0; i < count; i++) {
        assertHolder("HMNumericArray 1x1 int32 [" + i + "]", outputs[i]);
      }
    }
  }

  @Test
  void theListsNeedNotMatchTheCounts() throws HMException {
    List<Object> outputs = Arrays.asList("a", "b", "untouched");
    call(2, outputs, 2, 1);
    assertHolder("HMNumericArray 1x1 int32 [1]", outputs.get(0));
    assertEquals(HMBuiltinArray.class, outputs.get(1).getClass());
    assertEquals(0, Samples.held(outputs.get(1)).get());
    assertEquals("untouched", outputs.get(2));
    call(2, List.of(), 2, 1, 2);
  }

  @Test
  void badArgumentsNeverReachTheRuntime() {
    Platform.startJournal();
    assertRaises("IllegalArgumentException", () -> call(-1, List.of(), 0));
    assertRaises("IllegalArgumentException", () -> call(0, List.of(), -1));
    assertRaises("IllegalArgumentException", () -> call(0, List.of(), 1, 1, 2));
    assertRaises("NumberFormatException", () -> call(0, List.of(), 2, 1, objects(1, "x")));
    assertRaises("NullPointerException", () -> evaluate(null, "echo", 0));
    assertRaises("NullPointerException",
        () -> _kelFeval(instance, "echo", 0, null, 0, List.of().listIterator()));
    assertEquals("", Platform.takeJournal());
  }

  @Test
  void anOutputHasOneOwnerWhenTheListRefusesIt() {
    List<Object> refusing = new ArrayList<>(List.of(1, 2)) {
      @Override
      public Object set(int index, Object holder) {
        ownAll(holder);
        throw new IllegalStateException("refused");
      }
    };
    assertRaises("IllegalStateException refused", () -> call(2, refusing, 2, 1, 2));
    assertRaises("IllegalStateException refused",
        () -> call(2, refusing, 2, new HMJavaObjectRef("held"), 2));
  }

  private String failureOf(String function, Object... inputs) {
    HMException failure =
        assertThrows(HMException.class, () -> evaluate(instance, function, 1, inputs));
    return failure.getMessage() + " " + Arrays.toString(failure.getStackLines());
  }

  @Test
  void aFailureArrivesWithItsMessageAndStackLines() {
    assertEquals(
        "The shapes 1-by-2 and 3-by-4 don't fit: the first needs a column for each row of the second. [in product, in kelFeval]",
        failureOf("product", new double[2], new double[3][4]));
    assertEquals(
        "The call asks for more outputs (1) than the function gives (0). [in echo, in kelFeval]",
        failureOf("echo"));
    assertEquals("The component has no function ''. It has echo, product. [in , in kelFeval]",
        failureOf(null));
    assertTrue(failureOf("f".repeat(1000)).contains("f'. It has echo, product. ["));
    // Cut at 128 bytes and 124, each before the character that would not fit whole.
    assertEquals("The component has no function 'a"
            + "é".repeat(63) + "'. It has echo, product. [in a"
            + "é".repeat(61) + ", in kelFeval]",
        failureOf("a"
            + "é".repeat(100)));
    Platform.scriptText(null, 2);
    assertEquals(" [, ]", failureOf("echo"));
    Platform.scriptText(new byte[] {'a', -16, -97, -104, -128, -1, 'z'}, 1);
    assertEquals("a😀\ufffdz [a😀\ufffdz]", failureOf("echo"));
    Platform.scriptText(new byte[] {'a'}, 0);
    assertEquals("a []", failureOf("echo"));
  }
}
