import static org.junit.jupiter.api.Assertions.*;

import com.hollowmere.toolbox.linkforge.HMException;
import com.hollowmere.toolbox.linkforge.internal.HMKRT;
import com.hollowmere.toolbox.linkforge.internal.NativePtr;
import java.io.File;
import java.io.IOException;
import java.net.URISyntaxException;
import java.net.URL;
import java.net.URLClassLoader;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.StandardCopyOption;
import java.util.Arrays;
import java.util.List;
import java.util.concurrent.Callable;
import java.util.concurrent.CompletableFuture;
import java.util.concurrent.TimeUnit;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.api.Timeout;

/** The library goes with its class loader. This class itself must never touch HMKRT. */
@Timeout(120)
class UnloadingTest {
  /** Runs inside the disposable loader. */
  public static final class Work implements Callable<String> {
    @Override
    public String call() throws HMException {
      NativePtr data = HMKRT._kelCreateComponentData(
          new byte[0], "", "", new byte[0], null, null, null, null, null, "", "", null);
      NativePtr instance = HMKRT._kelInitializeComponentInstance(data, true, null, null, -1);
      List<Object> outputs = Arrays.asList(new Object[1]);
      HMKRT._kelFeval(instance, "echo", 1, outputs.listIterator(), 1, List.of(7).listIterator());
      NativePtr result = Samples.held(outputs.get(0));
      String shown = Samples.show(HMKRT.zuArrayToLongObjectArray(result, true));
      HMKRT.zuDestroyArray(result);
      HMKRT._kelTerminateInstance(instance);
      HMKRT._kelDestroyComponentData(data);
      return shown;
    }
  }

  /** Takes the runtime's mutex and keeps it, as code that never unlocks would. */
  public static final class Lock implements Callable<String> {
    @Override
    public String call() {
      return "locked " + HMKRT.lock();
    }
  }

  private static URL jarOf(Class<?> type) {
    return type.getProtectionDomain().getCodeSource().getLocation();
  }

  private static Path builtLibrary() throws URISyntaxException {
    return Path.of(jarOf(NativePtr.class).toURI()).resolveSibling("libhmkrt.so");
  }

  private static boolean isMapped(Path library) throws IOException {
    return Files.readString(Path.of("/proc/self/maps")).contains(library.getFileName().toString());
  }

  /** A copy of the hooks, which no loader has loaded yet. */
  private static Path newLibrary() throws IOException {
    for (String folder : System.getProperty("java.library.path").split(File.pathSeparator)) {
      Path hooks = Path.of(folder, System.mapLibraryName("platform_hooks"));
      if (Files.exists(hooks)) {
        Path copy = Files.createTempFile(Path.of("").toAbsolutePath(), "new-library", ".so");
        return Files.copy(hooks, copy, StandardCopyOption.REPLACE_EXISTING);
      }
    }
    throw new AssertionError("the hooks are not on the library path");
  }

  private static String run(ClassLoader loader, Class<?> work) throws Exception {
    return ((Callable<?>) loader.loadClass(work.getName()).getConstructor().newInstance())
        .call()
        .toString();
  }

  private static ClassLoader workInANewLoader(Path library, Class<?>... thenRun) throws Exception {
    URL[] jars = {jarOf(NativePtr.class), jarOf(Work.class)};
    URLClassLoader loader = new URLClassLoader(jars, ClassLoader.getPlatformClassLoader()) {
      @Override
      protected String findLibrary(String name) {
        return library.toAbsolutePath().toString();
      }
    };
    try (loader) {
      assertEquals("Long[][] [[7]]", run(loader, Work.class));
      for (Class<?> more : thenRun) {
        run(loader, more);
      }
      assertTrue(isMapped(library) && Platform.hasClassLoader());
      return loader;
    }
  }

  private static void awaitUnloading(Path library) throws Exception {
    long deadline = System.nanoTime() + TimeUnit.SECONDS.toNanos(30);
    while (isMapped(library)) {
      assertTrue(System.nanoTime() < deadline, "the library is still loaded");
      System.gc();
      Thread.sleep(100);
    }
  }

  // Loading the hooks keeps the runtime in the process while the library comes and goes.
  @BeforeEach
  void theRuntimeHasNoLoader() {
    assertFalse(Platform.hasClassLoader(), "the runtime still has a function of the library");
  }

  @Test
  void itIsUnloadedWithItsLoaderAndWorksInTheNext() throws Exception {
    for (int life = 0; life < 2; life++) {
      workInANewLoader(builtLibrary());
      awaitUnloading(builtLibrary());
      theRuntimeHasNoLoader();
    }
  }

  // The JVM unloads while it holds the lock under which every library of the process is loaded.
  @Test
  void itIsUnloadedWhileTheRuntimesMutexIsHeld() throws Exception {
    Path another = newLibrary();
    workInANewLoader(builtLibrary(), Lock.class);
    try {
      awaitUnloading(builtLibrary());
      CompletableFuture
          .runAsync(() -> System.load(another.toString()), task -> new Thread(task).start())
          .get(30, TimeUnit.SECONDS);
    } finally {
      assertEquals(0, Platform.releaseMutex());
      Files.delete(another);
    }
  }

  @Test
  void aCopyThatGoesLeavesTheLoaderOfAnother() throws Exception {
    Path copy =
        Files.copy(builtLibrary(), Path.of("second-copy.so"), StandardCopyOption.REPLACE_EXISTING);
    ClassLoader[] loaders = {workInANewLoader(builtLibrary()), workInANewLoader(copy)};
    loaders[0] = null;
    awaitUnloading(builtLibrary());
    assertTrue(Platform.hasClassLoader());

    loaders[1] = null;
    awaitUnloading(copy);
    theRuntimeHasNoLoader();
  }
}
