package com.hollowmere.toolbox.linkforge;

import com.hollowmere.toolbox.linkforge.internal.NativePtr;

/** An array of truth values, dense or sparse. */
public class HMLogicalArray extends HMBuiltinArray {
  public HMLogicalArray(NativePtr value) {
    super(value);
  }
}
