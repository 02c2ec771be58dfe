import static com.hollowmere.toolbox.linkforge.internal.HMKRT.*;
import static org.junit.jupiter.api.Assertions.*;

import com.hollowmere.toolbox.linkforge.HMException;
import com.hollowmere.toolbox.linkforge.internal.NativePtr;
import java.io.IOException;
import java.io.InputStream;
import java.util.Arrays;
import java.util.Collections;
import java.util.concurrent.Callable;
import java.util.concurrent.CompletableFuture;
import java.util.concurrent.FutureTask;
import java.util.concurrent.TimeUnit;
import java.util.stream.Collectors;
import org.junit.jupiter.api.Test;

/** Component data, the life of an instance, and the runtime's services. */
class ComponentTest extends NativeTest {
  private static final String FAILED =
      "HMException An error occurred while initializing the component.\n";
  private static final String TOO_SHORT = "The archive is shorter than its stated length.\n";

  @Test
  void theRuntimeGetsTheComponentDataInOrder() {
    String[] many = Collections.nCopies(65, "m").toArray(new String[0]);
    Platform.startJournal();
    _kelDestroyComponentData(_kelCreateComponentData(new byte[] {'k', '0'}, "é", null,
        new byte[] {'3'}, many, new String[] {"a", null, "b", "c", "d"}, null, new String[] {"7"},
        new String[] {"8"}, "9", "10", many));
    String list = "["
        + "'m' ".repeat(64) + "'m']";
    assertEquals("createData 'k0' 'é' null '3' " + list
            + " ['a' null 'b' 'c' 'd'] [] ['7'] ['8'] '9' '10' " + list + "\n",
        Platform.takeJournal());

    assertEquals(0,
        _kelCreateComponentData(
            null, "", "", new byte[0], many, many, many, many, many, "", "", many)
            .get());
    assertRaises("IllegalArgumentException " + FIXED_MESSAGE, () -> _kelDestroyComponentData(NULL));
  }

  @Test
  void aListMayHoldMoreTextsThanTheJvmGrantsLocalReferences() {
    String[] texts = new String[200_000];
    Arrays.setAll(texts, i -> i % 3 == 0 ? null : "t" + i);
    Platform.startJournal();
    _kelDestroyComponentData(_kelCreateComponentData(
        new byte[0], "", "", new byte[0], null, null, null, null, null, "", "", texts));
    String list = Arrays.stream(texts)
                      .map(text -> text == null ? "null" : "'" + text + "'")
                      .collect(Collectors.joining(" ", "[", "]"));
    assertEquals(
        "createData '' '' '' '' [] [] [] [] [] '' '' " + list + "\n", Platform.takeJournal());
  }

  @Test
  void anInstanceLivesFromInitialisationToTermination() throws HMException {
    NativePtr data = componentData();
    Platform.startJournal();
    NativePtr instance = _kelInitializeComponentInstance(data, false, "there", null, -1);
    assertEquals(instance.get(), kelGetActiveKRT().get());
    _kelWaitForFiguresToDie(instance);
    assertTrue(_kelTerminateInstance(instance));
    assertEquals("createOptions 0 1 'there' 0 -1\nsetPrintHandlers 'out' 'err'\n"
            + "initialize 1 2 4 'err' 'out'\n"
            + "waitForFigures\nkillFigures\nterminate\n",
        Platform.takeJournal());

    assertEquals(0, kelGetActiveKRT().get());
    assertFalse(_kelTerminateInstance(instance) || _kelTerminateInstance(NULL));
    assertRaises(
        "HMException The component instance is not valid.", () -> evaluate(instance, "echo", 0));
  }

  @Test
  void theArchiveIsReadAcrossBuffersAndToItsLength() throws HMException {
    String text = "\n".repeat(4094) + "echo\n";
    Platform.startJournal();
    NativePtr instance = instance(archive(text + "product\n"), text.length());
    assertTrue(Platform.takeJournal().contains("createOptions 1 0 '' 1 4099\n"));
    evaluate(instance, "echo", 0);
    assertRaises("HMException The component has no function 'product'. It has echo.",
        () -> evaluate(instance, "product", 0));
    assertRaises("HMException The component has no function 'echo'. It has none at all.",
        () -> evaluate(instance(archive(""), -1), "echo", 0));
  }

  @Test
  void eachFailedInitialisationHasOnlyItsOwnText() {
    assertRaises("HMException No valid extract location specified",
        () -> _kelInitializeComponentInstance(NULL, false, null, null, 0));
    assertRaises("HMException KAF InputStream is null", () -> instance(null, 0));
    assertRaises(
        "HMException Failed to create kelComponentOptions", () -> instance(archive(""), -2));
    assertRaises(FAILED + TOO_SHORT, () -> instance(archive("echo"), 5));
    assertRaises(
        FAILED + "The runtime has no function 'a😀z'.\n", () -> instance(archive("a😀z"), -1));
    assertRaises(
        "NullPointerException", () -> _kelInitializeComponentInstance(null, true, null, null, -1));
  }

  private static InputStream answering(Callable<Integer> answer) {
    return new InputStream() {
      @Override
      public int read() {
        throw new AssertionError();
      }

      @Override
      public int read(byte[] buffer) throws IOException {
        try {
          return answer.call();
        } catch (Exception cause) {
          throw new IOException(cause.getMessage());
        }
      }
    };
  }

  @Test
  void aStreamThatFailsOrLiesFailsTheInitialisation() {
    // Without a length, the runtime is content with what it got and makes an instance.
    for (int length : ints(10, -1)) {
      assertRaises("IOException For input string: \"x\"",
          () -> instance(answering(() -> Integer.valueOf("x")), length));
      for (int count : ints(4097, 0, -2)) {
        assertRaises("HMException InputStream.read returned an impossible count",
            () -> instance(answering(() -> count), length));
      }
    }
  }

  /** An initialisation whose archive does `duringRead` and then ends too soon. */
  private void assertCollects(String expected, Callable<?> duringRead) {
    InputStream archive = answering(() -> {
      duringRead.call();
      return -1;
    });
    assertRaises(FAILED + expected + TOO_SHORT, () -> instance(archive, 1));
  }

  private static Object inAnotherThread(Runnable work) throws Exception {
    return CompletableFuture.runAsync(work, task -> new Thread(task).start())
        .get(30, TimeUnit.SECONDS);
  }

  @Test
  void anInitialisationHoldsNoLockAndNeedsNone() {
    assertCollects("", () -> inAnotherThread(() -> {
      lock();
      try {
        assertDoesNotThrow(() -> inAnotherThread(() -> assertCollects("", () -> null)));
      } finally {
        unlock();
      }
    }));
  }

  @Test
  void nestedInitialisationsShareOnlyTheTextOfOtherThreads() {
    assertCollects("Outer. Shared. ", () -> {
      Platform.reportError("Outer. ");
      assertCollects("Shared. ", () -> inAnotherThread(() -> Platform.reportError("Shared. ")));
      return null;
    });
  }

  @Test
  void anInitialisationOutlastsOneThatStartedBeforeIt() throws Exception {
    CompletableFuture<Void> secondReads = new CompletableFuture<>();
    CompletableFuture<Void> firstEnded = new CompletableFuture<>();
    FutureTask<Void> second = new FutureTask<>(() -> assertCollects("", () -> {
      secondReads.complete(null);
      return firstEnded.get(30, TimeUnit.SECONDS);
    }), null);
    assertCollects("", () -> {
      new Thread(second).start();
      return secondReads.get(30, TimeUnit.SECONDS);
    });
    firstEnded.complete(null);
    second.get();
  }

  @Test
  void services() {
    assertArrayEquals(ints(1, 2, 1, 0),
        ints(kelInhibitShutdown(), kelInhibitShutdown(), kelUninhibitShutdown(),
            kelUninhibitShutdown()));
    assertArrayEquals(ints(0, 0, 0, 0, -1), ints(lock(), lock(), unlock(), unlock(), unlock()));
    assertTrue(kelIsStandaloneMode());
    assertFalse(kelIsKxc());

    Platform.startJournal();
    kelAddCanonicalPathMacro("$root", "/opt");
    assertRaises("NullPointerException", () -> kelAddCanonicalPathMacro("$root", null));
    assertRaises("NullPointerException", () -> kelAddCanonicalPathMacro(null, "/opt"));
    assertEquals("addPathMacro '$root' '/opt'\n", Platform.takeJournal());

    assertEquals("a😀z", getenv("HMKRT_TEST_TEXT"));
    assertEquals("", getenv("HMKRT_TEST_UNSET"));
    assertRaises("NullPointerException", () -> getenv(null));
  }
}
