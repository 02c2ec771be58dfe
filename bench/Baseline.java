import com.hollowmere.toolbox.linkforge.internal.NativePtr;

/** The least that JNI allows, for dense real double matrices only and with no check at all. */
final class Baseline {
  static {
    System.loadLibrary("baseline");
  }

  private Baseline() {}

  static native double[] doubleData(NativePtr array);

  static native int[] intData(NativePtr array);

  static native double[][] rows(NativePtr array);

  static native Double[][] boxedRows(NativePtr array);

  static native NativePtr fromRows(double[][] rows);

  static native void destroy(NativePtr array);

  static native void setData(NativePtr array, double[] data);

  static native double doubleAt(NativePtr array, int index);
}
