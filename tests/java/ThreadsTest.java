import static com.hollowmere.toolbox.linkforge.internal.HMKRT.*;
import static org.junit.jupiter.api.Assertions.*;

import com.hollowmere.toolbox.linkforge.HMException;
import com.hollowmere.toolbox.linkforge.HMNumericArray;
import com.hollowmere.toolbox.linkforge.internal.HMKRT;
import com.hollowmere.toolbox.linkforge.internal.NativePtr;
import java.util.ArrayList;
import java.util.List;
import java.util.concurrent.Callable;
import java.util.concurrent.CountDownLatch;
import java.util.concurrent.CyclicBarrier;
import java.util.concurrent.ExecutorService;
import java.util.concurrent.Executors;
import java.util.concurrent.Future;
import java.util.concurrent.TimeUnit;
import java.util.stream.IntStream;
import java.util.stream.Stream;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.api.Timeout;

/** The only test of its JVM, so that its calls are the first. */
class ThreadsTest extends NativeTest {
  private static final int THREADS = 16;

  private final CountDownLatch firstResult = new CountDownLatch(1);

  private static NativePtr newInstance() throws HMException {
    NativePtr data = _kelCreateComponentData(
        new byte[0], "", "", new byte[0], null, null, null, null, null, "", "", null);
    NativePtr instance = _kelInitializeComponentInstance(data, true, null, archive("echo"), 4);
    _kelDestroyComponentData(data);
    return instance;
  }

  private void work(int id, CyclicBarrier start) throws Exception {
    if (id == 0) {
      lock();
    }
    start.await();
    boolean overtaken = id == 0 && firstResult.await(500, TimeUnit.MILLISECONDS);
    NativePtr own = zuObject2zuArray(objects(id, "1", true), null, INFER, REAL);
    firstResult.countDown();
    assertShows("Long[][] [[" + id + ", 1, 1]]", zuArrayToLongObjectArray(own, true));
    if (id == 0) {
      assertEquals(0, unlock());
      assertFalse(overtaken, "a first call did not wait for the lock");
    }

    NativePtr instance = newInstance();
    for (int round = 0; round < 100; round++) {
      Object[] outputs = evaluate(instance, "echo", 2, new HMNumericArray(own), ints(id, round));
      assertTrue(zuIsIdentical(own, Samples.held(outputs[0])));
      assertArrayEquals(ints(id, round), zuGetIntData(Samples.held(outputs[1]), true));
      Stream.of(outputs).map(Samples::held).forEach(HMKRT::zuDestroyArray);
      assertRaises("HMException The component has no function 'f" + id + "'. It has echo.",
          () -> evaluate(instance, "f" + id, 0));
      assertRaises("HMException An error occurred while initializing the component.\n"
              + "The component data is not valid.\n",
          () -> _kelInitializeComponentInstance(NULL, true, null, null, -1));
    }
    zuDestroyArray(own);
    assertTrue(_kelTerminateInstance(instance));
  }

  @Test
  @Timeout(300)
  void sixteenThreadsStartAtOnceWhileOneHoldsTheLock() throws Exception {
    CyclicBarrier start = new CyclicBarrier(THREADS);
    ExecutorService pool = Executors.newFixedThreadPool(THREADS);
    List<Callable<Void>> workers = new ArrayList<>();
    IntStream.range(0, THREADS).forEach(id -> workers.add(() -> {
      work(id, start);
      return null;
    }));
    for (Future<Void> result : pool.invokeAll(workers)) {
      result.get();
    }
    pool.shutdown();
  }
}
