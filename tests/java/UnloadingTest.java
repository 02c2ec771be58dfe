import static org.junit.jupiter.api.Assertions.*;

import com.hollowmere.toolbox.linkforge.HMException;
import com.hollowmere.toolbox.linkforge.internal.HMKRT;
import com.hollowmere.toolbox.linkforge.internal.NativePtr;
import java.io.IOException;
import java.net.URL;
import java.net.URLClassLoader;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Arrays;
import java.util.List;
import java.util.concurrent.Callable;
import java.util.stream.Stream;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.api.Timeout;

/** The library goes with its class loader. This class itself must never touch HMKRT. */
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

  private static boolean isMapped() throws IOException {
    return Files.readString(Path.of("/proc/self/maps")).contains("libhmkrt.so");
  }

  private static void workInANewLoader() throws Exception {
    URL[] jars = Stream.of(NativePtr.class, Work.class)
                     .map(type -> type.getProtectionDomain().getCodeSource().getLocation())
                     .toArray(URL[] ::new);
    try (URLClassLoader loader = new URLClassLoader(jars, ClassLoader.getPlatformClassLoader())) {
      Object work = loader.loadClass(Work.class.getName()).getConstructor().newInstance();
      assertEquals("Long[][] [[7]]", ((Callable<?>) work).call());
      assertTrue(isMapped() && Platform.hasClassLoader());
    }
  }

  @Test
  @Timeout(120)
  void itIsUnloadedWithItsLoaderAndWorksInTheNext() throws Exception {
    // Loading the hooks keeps the runtime in the process while the library comes and goes.
    assertFalse(Platform.hasClassLoader());
    for (int life = 0; life < 2; life++) {
      workInANewLoader();
      while (isMapped()) {
        System.gc();
        Thread.sleep(100);
      }
      assertFalse(Platform.hasClassLoader(), "the runtime still has a function of the library");
    }
  }
}
