package com.hollowmere.toolbox.linkforge;

/** Passes a Java object through the runtime as it is. It holds nothing native. */
public class HMJavaObjectRef extends HMArray {
  private final Object object;

  public HMJavaObjectRef(Object object) {
    this.object = object;
  }

  public Object get() {
    return object;
  }
}
