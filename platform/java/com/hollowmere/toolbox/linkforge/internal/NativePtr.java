package com.hollowmere.toolbox.linkforge.internal;

/** The address of something native; 0 is the null handle. It owns nothing. */
public class NativePtr {
  private final long address;

  public NativePtr(long address) {
    this.address = address;
  }

  public long get() {
    return address;
  }
}
