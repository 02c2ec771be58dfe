package com.hollowmere.toolbox.linkforge;

import com.hollowmere.toolbox.linkforge.internal.NativePtr;

/** An array whose elements have named fields. */
public class HMStructArray extends HMBuiltinArray {
  public HMStructArray(NativePtr value) {
    super(value);
  }
}
