package com.hollowmere.toolbox.linkforge;

import com.hollowmere.toolbox.linkforge.internal.NativePtr;

/** An array of UTF-16 code units. */
public class HMCharArray extends HMBuiltinArray {
  public HMCharArray(NativePtr value) {
    super(value);
  }
}
