import static com.hollowmere.toolbox.linkforge.internal.HMKRT.*;
import static org.junit.jupiter.api.Assertions.*;
import static org.junit.jupiter.api.Assumptions.assumeTrue;

import com.hollowmere.toolbox.linkforge.internal.NativePtr;
import java.util.function.Supplier;
import org.junit.jupiter.api.Test;

/** Deep data near the end of the stack, where only a Java exception may come of it. */
class StackOverflowTest extends NativeTest {
  private int framesFromTheEnd;

  /** Tries the call in the last frames, then ever further apart, until the stack suffices. */
  private <T> T retryingFromTheEnd(Supplier<T> call) {
    framesFromTheEnd = 0;
    try {
      return retryingFromTheEnd(call);
    } catch (StackOverflowError overflow) {
      if (Integer.bitCount(++framesFromTheEnd) > 2) {
        throw overflow;
      }
      return call.get();
    }
  }

  @Test
  void deepConversionsAndReadsSucceedOrRaise() {
    assumeTrue(Platform.pointerSize() == 8, "an emulated 32-bit JVM survives no stack overflow");
    // The scalar has the rest of its 254 levels zeroed.
    Object deep = objects(2.0, Samples.nested(254, 1.0));
    Object[] cyclic = {1.0, null};
    cyclic[1] = cyclic;
    // With room to spare first: making a class proxy would meet the overflow before the recursion.
    NativePtr expected = array(deep);
    Object read = zuArrayToDoubleArray(expected, true);

    assertTrue(zuIsIdentical(
        expected, own(retryingFromTheEnd(() -> zuObject2zuArray(deep, null, INFER, REAL)))));
    assertShows(Samples.show(read), retryingFromTheEnd(() -> zuArrayToDoubleArray(expected, true)));
    assertRaises("IllegalArgumentException",
        () -> retryingFromTheEnd(() -> zuObject2zuArray(cyclic, null, INFER, REAL)));
  }
}
