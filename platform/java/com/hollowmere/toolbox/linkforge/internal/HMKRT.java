package com.hollowmere.toolbox.linkforge.internal;

import com.hollowmere.toolbox.linkforge.HMException;
import java.io.InputStream;
import java.util.ListIterator;

/**
 * The native methods of {@code libhmkrt}. A parameter {@code real} chooses between the real and
 * the imaginary part. Every array that a method returns is the caller's to destroy.
 */
public final class HMKRT {
  static {
    System.loadLibrary("hmkrt");
  }

  private HMKRT() {}

  // Components

  /** Describes a component to the runtime. The two byte arrays must not be null. */
  public static native NativePtr _kelCreateComponentData(byte[] arg0, String arg1, String arg2,
      byte[] arg3, String[] arg4, String[] arg5, String[] arg6, String[] arg7, String[] arg8,
      String arg9, String arg10, String[] arg11);
  public static native void _kelDestroyComponentData(NativePtr componentData);
  /** A false flag needs an extract location; a null archive needs the length -1. */
  public static native NativePtr _kelInitializeComponentInstance(NativePtr componentData,
      boolean flag, String extractLocation, InputStream archive, int archiveLength)
      throws HMException;
  /** Replaces the first nargout elements of the output list. Always true: failures are thrown. */
  public static native boolean _kelFeval(NativePtr instance, String functionName, int nargout,
      ListIterator<Object> outputs, int nargin, ListIterator<?> inputs) throws HMException;
  public static native boolean _kelTerminateInstance(NativePtr instance);
  public static native void _kelWaitForFiguresToDie(NativePtr instance);

  // Runtime services

  public static native NativePtr kelGetActiveKRT();
  public static native void kelAddCanonicalPathMacro(String macro, String path);
  public static native int kelInhibitShutdown();
  public static native int kelUninhibitShutdown();
  public static native int lock();
  public static native int unlock();
  public static native boolean kelIsStandaloneMode();
  public static native boolean kelIsKxc();
  /** The empty text for a variable that is not set. */
  public static native String getenv(String name);

  // Constants

  public static native int zuGetUnknownClassID();
  public static native int zuGetCellClassID();
  public static native int zuGetStructClassID();
  public static native int zuGetLogicalClassID();
  public static native int zuGetCharClassID();
  public static native int zuGetDoubleClassID();
  public static native int zuGetSingleClassID();
  public static native int zuGetInt8ClassID();
  public static native int zuGetUint8ClassID();
  public static native int zuGetInt16ClassID();
  public static native int zuGetUint16ClassID();
  public static native int zuGetInt32ClassID();
  public static native int zuGetUint32ClassID();
  public static native int zuGetInt64ClassID();
  public static native int zuGetUint64ClassID();
  public static native int zuGetFunctionClassID();
  public static native int zuGetOpaqueClassID();
  public static native int zuGetObjectClassID();
  public static native int zuGetRealID();
  public static native int zuGetComplexID();
  public static native int zuGetElementSize(int classID);
  public static native double zuGetEps();
  public static native double zuGetInf();
  public static native double zuGetNaN();
  public static native boolean zuIsFinite(double x);
  public static native boolean zuIsInf(double x);
  public static native boolean zuIsNaN(double x);

  // Creation and destruction

  /** Takes its dimensions from the data, and for class 0 also its class. */
  public static native NativePtr zuObject2zuArray(
      Object realData, Object imagData, int classID, int complexity);
  public static native NativePtr zuCreateArray(int[] dims, int classID, int complexity);
  /** The data is flat and column-major. */
  public static native NativePtr zuCreateNumericArray(
      int[] dims, Object realData, Object imagData, int classID, int complexity);
  public static native NativePtr zuCreateStructArray(int[] dims, String[] fieldNames);
  /** The indices are one-based. Negative sizes and a negative nzmax follow from the entries. */
  public static native NativePtr zuCreateSparseMatrix(int[] rowIndices, int[] colIndices,
      Object realData, Object imagData, int rows, int cols, int nzmax, int classID, int complexity);
  public static native NativePtr zuCreateSparseMatrix(
      Object realData, Object imagData, int classID, int complexity);
  public static native NativePtr zuCreateEmptyArray(int classID);
  public static native NativePtr zuScalar2zuArray(
      double re, double im, int classID, int complexity);
  public static native NativePtr zuScalar2zuArray(float re, float im, int classID, int complexity);
  public static native NativePtr zuScalar2zuArray(long re, long im, int classID, int complexity);
  public static native NativePtr zuScalar2zuArray(int re, int im, int classID, int complexity);
  public static native NativePtr zuScalar2zuArray(short re, short im, int classID, int complexity);
  public static native NativePtr zuScalar2zuArray(byte re, byte im, int classID, int complexity);
  public static native NativePtr zuScalar2zuArray(
      boolean re, boolean im, int classID, int complexity);
  public static native NativePtr zuScalar2zuArray(char c, int classID);
  public static native NativePtr zuCreateSharedCopy(NativePtr p);
  public static native NativePtr zuDuplicateArray(NativePtr p);
  public static native void zuDestroyArray(NativePtr p);
  /** Destroys and zeroes a list of addresses, each in this JVM's width and byte order. */
  public static native void zuDestroyArray(byte[] packed);

  // Queries

  public static native int zuGetClassID(NativePtr p);
  public static native int zuGetNumberOfDimensions(NativePtr p);
  public static native int[] zuGetDimensions(NativePtr p);
  public static native int zuGetNumberOfElements(NativePtr p);
  public static native int zuGetNumberOfNonZeros(NativePtr p);
  public static native int zuGetAllocatedNonZeros(NativePtr p);
  public static native boolean zuIsSparse(NativePtr p);
  public static native boolean zuIsComplex(NativePtr p);
  public static native boolean zuIsEmpty(NativePtr p);
  public static native int zuGetNumberOfFields(NativePtr p);
  public static native String[] zuGetFieldNames(NativePtr p);
  public static native int zuGetFieldNumber(NativePtr p, String name);

  // Comparison and serialisation

  public static native boolean zuIsIdentical(NativePtr a, NativePtr b);
  public static native int zuCompareArray(NativePtr a, NativePtr b);
  public static native int zuGetHashValue(NativePtr p);
  public static native byte[] zuSerialize(NativePtr p);
  /** Null for bytes that are no serialised array. */
  public static native NativePtr zuDeserialize(byte[] bytes);

  // From one-based subscripts to zero-based indices and slots

  public static native int zuCalcSingleSubscript(NativePtr p, int[] subs);
  /** The first subscript is the field. */
  public static native int zuCalcStructSingleSubscript(NativePtr p, int[] subs);
  public static native int zuCalcStructSingleSubscript(NativePtr p, String field, int[] subs);
  /** The index is one-based too. */
  public static native int zuCalcStructSingleSubscript(NativePtr p, String field, int index);
  /** The subscript of every stored element along the zero-based dimension. */
  public static native int[] zuGetIndexArray(NativePtr p, int dim) throws HMException;

  // Single elements, by zero-based column-major index

  public static native double zuGetDoubleAt(NativePtr p, int index, boolean real);
  public static native float zuGetFloatAt(NativePtr p, int index, boolean real);
  public static native long zuGetLongAt(NativePtr p, int index, boolean real);
  public static native int zuGetIntAt(NativePtr p, int index, boolean real);
  public static native short zuGetShortAt(NativePtr p, int index, boolean real);
  public static native byte zuGetByteAt(NativePtr p, int index, boolean real);
  public static native char zuGetCharAt(NativePtr p, int index);
  public static native boolean zuGetBooleanAt(NativePtr p, int index);
  public static native Object zuGetObjectAt(NativePtr p, int index, boolean real);
  public static native void zuSetAt(NativePtr p, int index, Object value, boolean real);
  public static native void zuSetAt(NativePtr p, int index, double value, boolean real);
  public static native void zuSetAt(NativePtr p, int index, float value, boolean real);
  public static native void zuSetAt(NativePtr p, int index, long value, boolean real);
  public static native void zuSetAt(NativePtr p, int index, int value, boolean real);
  public static native void zuSetAt(NativePtr p, int index, short value, boolean real);
  public static native void zuSetAt(NativePtr p, int index, byte value, boolean real);
  public static native void zuSetAt(NativePtr p, int index, char value);
  public static native void zuSetAt(NativePtr p, int index, boolean value);
  public static native Object zuGetCell(NativePtr p, int index);
  public static native void zuSetCell(NativePtr p, int index, Object value);

  // All stored elements, flat and column-major

  public static native boolean[] zuGetBooleanData(NativePtr p, boolean real);
  public static native byte[] zuGetByteData(NativePtr p, boolean real);
  public static native char[] zuGetCharData(NativePtr p, boolean real);
  public static native short[] zuGetShortData(NativePtr p, boolean real);
  public static native int[] zuGetIntData(NativePtr p, boolean real);
  public static native long[] zuGetLongData(NativePtr p, boolean real);
  public static native float[] zuGetFloatData(NativePtr p, boolean real);
  public static native double[] zuGetDoubleData(NativePtr p, boolean real);
  public static native Object zuGetData(NativePtr p, boolean real);
  public static native String zuGetStringData(NativePtr p, boolean real);
  public static native void zuSetData(NativePtr p, Object data, boolean real);

  // Nested arrays, one level for each dimension

  public static native Object zuArray2ObjectArray(NativePtr p, boolean real);
  public static native Object zuArrayToBooleanArray(NativePtr p, boolean real);
  public static native Object zuArrayToByteArray(NativePtr p, boolean real);
  public static native Object zuArrayToCharArray(NativePtr p, boolean real);
  public static native Object zuArrayToShortArray(NativePtr p, boolean real);
  public static native Object zuArrayToIntArray(NativePtr p, boolean real);
  public static native Object zuArrayToLongArray(NativePtr p, boolean real);
  public static native Object zuArrayToFloatArray(NativePtr p, boolean real);
  public static native Object zuArrayToDoubleArray(NativePtr p, boolean real);
  public static native Object zuArrayToBooleanObjectArray(NativePtr p, boolean real);
  public static native Object zuArrayToByteObjectArray(NativePtr p, boolean real);
  public static native Object zuArrayToCharacterObjectArray(NativePtr p, boolean real);
  public static native Object zuArrayToShortObjectArray(NativePtr p, boolean real);
  public static native Object zuArrayToIntegerObjectArray(NativePtr p, boolean real);
  public static native Object zuArrayToLongObjectArray(NativePtr p, boolean real);
  public static native Object zuArrayToFloatObjectArray(NativePtr p, boolean real);
  public static native Object zuArrayToDoubleObjectArray(NativePtr p, boolean real);
  /** The last dimension becomes strings. */
  public static native Object zuArrayToStringArray(NativePtr p, boolean real);

  // Display

  public static native String zuArrayToString(NativePtr p);
}
