package com.hollowmere.toolbox.linkforge;

import com.hollowmere.toolbox.linkforge.internal.NativePtr;

/** Holds a native array, which its user destroys with {@code HMKRT.zuDestroyArray(getValue())}. */
public class HMBuiltinArray extends HMArray {
  private final NativePtr value;

  public HMBuiltinArray(NativePtr value) {
    this.value = value;
  }

  public NativePtr getValue() {
    return value;
  }
}
