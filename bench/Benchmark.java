import static com.hollowmere.toolbox.linkforge.internal.HMKRT.*;

import com.hollowmere.toolbox.linkforge.HMBuiltinArray;
import com.hollowmere.toolbox.linkforge.HMException;
import com.hollowmere.toolbox.linkforge.internal.NativePtr;
import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.*;
import java.util.stream.IntStream;

/** Prints how much longer each path takes through HMKRT than through {@link Baseline}. */
final class Benchmark {
  private static final int DOUBLE = zuGetDoubleClassID();
  private static final int[][] SHAPES = {{100, 100}, {1000, 1000}, {2500, 4000}};

  private interface Work {
    void run() throws HMException;
  }

  private record Contest(String path, Work library, Work baseline) {}

  public static void main(String[] arguments) throws HMException, IOException {
    Map<String, String> lines = new LinkedHashMap<>();
    for (int[] shape : SHAPES) {
      NativePtr array = zuCreateArray(shape, DOUBLE, 0);
      for (Contest contest : contests(array, shape[0], shape[1])) {
        double[] medians = medians(contest.library, contest.baseline);
        lines.merge(contest.path, String.format("%8.2f", medians[0] / medians[1]), String::concat);
      }
      zuDestroyArray(array);
    }
    System.out.printf(
        "%-40s%8s%8s%8s%n", "ratio of the medians, by elements", "10^4", "10^6", "10^7");
    lines.forEach((path, ratios) -> System.out.printf("%-40s%s%n", path, ratios));
    System.out.println();
    timeSparseArrays();
    timeStructArrays();
    timeEvaluation();
    measureMemory();
  }

  private static List<Contest> contests(NativePtr array, int rows, int columns) {
    double[] flat = new Random(1).doubles(rows * columns, -1e6, 1e6).toArray();
    zuSetData(array, flat, true);
    double[][] nested = Baseline.rows(array);
    return List.of(new Contest("zuGetDoubleData",
                       () -> zuGetDoubleData(array, true), () -> Baseline.doubleData(array)),
        new Contest("zuGetIntData", () -> zuGetIntData(array, true), () -> Baseline.intData(array)),
        new Contest("zuArrayToDoubleArray",
            () -> zuArrayToDoubleArray(array, true), () -> Baseline.rows(array)),
        new Contest("zuArrayToDoubleObjectArray",
            () -> zuArrayToDoubleObjectArray(array, true), () -> Baseline.boxedRows(array)),
        new Contest("zuObject2zuArray, then destroyed",
            ()
                -> zuDestroyArray(zuObject2zuArray(nested, null, 0, 0)),
            () -> Baseline.destroy(Baseline.fromRows(nested))),
        new Contest(
            "zuSetData", () -> zuSetData(array, flat, true), () -> Baseline.setData(array, flat)),
        new Contest("zuGetDoubleAt, for each element",
            ()
                -> IntStream.range(0, flat.length).forEach(i -> zuGetDoubleAt(array, i, true)),
            () -> IntStream.range(0, flat.length).forEach(i -> Baseline.doubleAt(array, i))));
  }

  /** In milliseconds. The works take turns, and take turns to go first, for some seconds. */
  private static double[] medians(Work... works) throws HMException {
    final int warmUps = 2;
    long[][] times = new long[works.length][warmUps + 501];
    long end = System.nanoTime() + 4_000_000_000L;
    int rounds = 0;
    for (; rounds < times[0].length && (rounds < warmUps + 5 || System.nanoTime() < end);
         rounds++) {
      for (int turn = 0; turn < works.length; turn++) {
        int which = (turn + rounds) % works.length;
        long start = System.nanoTime();
        works[which].run();
        times[which][rounds] = System.nanoTime() - start;
      }
    }
    double[] medians = new double[works.length];
    for (int which = 0; which < works.length; which++) {
      Arrays.sort(times[which], warmUps, rounds);
      medians[which] = times[which][(warmUps + rounds) / 2] / 1e6;
    }
    return medians;
  }

  private static void time(String what, Work work) throws HMException {
    System.out.printf("%-56s%10.4f ms%n", what, medians(work)[0]);
  }

  private static void timeSparseArrays() throws HMException {
    List<Integer> positions = new ArrayList<>(IntStream.range(0, 1_000_000).boxed().toList());
    double[] values = new Random(2).doubles(positions.size()).toArray();
    for (String order : List.of("ordered", "shuffled")) {
      int[] rows = positions.stream().mapToInt(position -> 1 + position % 100 * 100).toArray();
      int[] columns = positions.stream().mapToInt(position -> 1 + position / 100).toArray();
      time("sparse creation from 10^6 " + order + " triplets",
          ()
              -> zuDestroyArray(
                  zuCreateSparseMatrix(rows, columns, values, null, -1, -1, -1, DOUBLE, 0)));
      Collections.shuffle(positions, new Random(3));
    }
    int[] diagonal = IntStream.rangeClosed(1, 1000).toArray();
    NativePtr identity = zuCreateSparseMatrix(diagonal, diagonal, 1, null, -1, -1, -1, DOUBLE, 0);
    time("nested read of a sparse 1000-by-1000 identity",
        () -> zuArrayToDoubleArray(identity, true));
    zuDestroyArray(identity);
  }

  /** Eight times the fields should take about eight times as long. */
  private static void timeStructArrays() throws HMException {
    for (int[] size : new int[][] {{0, 10_000}, {0, 80_000}, {10_000, 300}, {10_000, 2400}}) {
      int[] dims = {size[0], 1};
      String[] names = IntStream.range(0, size[1]).mapToObj(i -> "f" + i).toArray(String[] ::new);
      NativePtr struct = zuCreateStructArray(dims, names);
      byte[] bytes = zuSerialize(struct);
      String what = " a struct, " + size[0] + " elements of " + size[1] + " fields";
      time("creating" + what, () -> zuDestroyArray(zuCreateStructArray(dims, names)));
      time("copying" + what, () -> zuDestroyArray(zuDuplicateArray(struct)));
      time("deserialising" + what, () -> zuDestroyArray(zuDeserialize(bytes)));
      zuDestroyArray(struct);
    }
  }

  private static void timeEvaluation() throws HMException {
    NativePtr data = _kelCreateComponentData(
        new byte[0], "", "", new byte[0], null, null, null, null, null, "", "", null);
    NativePtr instance = _kelInitializeComponentInstance(data, true, null, null, -1);
    List<Object> outputs = Arrays.asList(new Object[1]);
    time("echo of one scalar", () -> {
      _kelFeval(instance, "echo", 1, outputs.listIterator(), 1, List.of(1.5).listIterator());
      zuDestroyArray(((HMBuiltinArray) outputs.get(0)).getValue());
    });
    _kelTerminateInstance(instance);
    _kelDestroyComponentData(data);
  }

  /** Over the third million: the JIT compiler takes what it needs during the first two. */
  private static void measureMemory() throws IOException {
    double[][] matrix = new double[4][4];
    long[] residentKiB = new long[3];
    for (int million = 0; million < residentKiB.length; million++) {
      for (int round = 0; round < 1_000_000; round++) {
        zuDestroyArray(zuObject2zuArray(matrix, null, 0, 0));
      }
      String status = Files.readString(Path.of("/proc/self/status"));
      residentKiB[million] = Long.parseLong(status.replaceAll("(?s).*VmRSS:\\s*(\\d+).*", "$1"));
    }
    System.out.printf("%-56s%10d KiB%n", "growth over a million create-and-destroy rounds",
        residentKiB[2] - residentKiB[1]);
  }
}
