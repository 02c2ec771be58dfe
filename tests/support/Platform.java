/** The testing side of the stand-ins. Arrays are addresses here, so that HMKRT is not loaded. */
final class Platform {
  static {
    System.loadLibrary("platform_hooks");
  }

  private Platform() {}

  static native int pointerSize();

  static native int liveArrays();

  static native int liveBlocks();

  static native int liveHandles();

  static native boolean failAllocation(int nth);

  static native int limitBlockSize(int bytes);

  static native int scopeOf(long array);

  static native long createDense(int rows, int columns, int classID);

  static native long createSparse(int rows, int columns, int classID, int complexity);

  static native long createOpaque(Object held);

  static native void dropData(long array);

  static native void setClassWord(long array, int word);

  static native void startJournal();

  static native String takeJournal();

  static native boolean hasErrorHandler();

  static native void reportError(String text);

  static native boolean hasClassLoader();

  /** What a copy of the library that is gone took with HMKRT.lock. */
  static native int releaseMutex();

  static native void scriptText(byte[] text, int lineCount);
}
