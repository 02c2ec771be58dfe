package com.hollowmere.toolbox.linkforge;

import com.hollowmere.toolbox.linkforge.internal.NativePtr;

/** An array whose elements are arrays. */
public class HMCellArray extends HMBuiltinArray {
  public HMCellArray(NativePtr value) {
    super(value);
  }
}
