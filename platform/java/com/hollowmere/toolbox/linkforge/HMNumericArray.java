package com.hollowmere.toolbox.linkforge;

import com.hollowmere.toolbox.linkforge.internal.NativePtr;

/** An array of one of the ten numeric classes, dense or sparse. */
public class HMNumericArray extends HMBuiltinArray {
  public HMNumericArray(NativePtr value) {
    super(value);
  }
}
