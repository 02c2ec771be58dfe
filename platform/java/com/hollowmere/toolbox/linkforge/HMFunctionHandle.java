package com.hollowmere.toolbox.linkforge;

import com.hollowmere.toolbox.linkforge.internal.NativePtr;

/** A function of the runtime, as a value. */
public class HMFunctionHandle extends HMBuiltinArray {
  public HMFunctionHandle(NativePtr value) {
    super(value);
  }
}
