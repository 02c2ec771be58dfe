package com.hollowmere.toolbox.linkforge;

import java.util.Arrays;

/** A failure that the runtime reported. */
public class HMException extends Exception {
  private static final long serialVersionUID = 1L;

  private final String[] stackLines;

  public HMException(String message) {
    this(message, new String[0], 0);
  }

  public HMException(String message, String[] stackLines, int depth) {
    super(message);
    this.stackLines = Arrays.copyOf(stackLines, depth);
  }

  /** The runtime's own stack at the failure, innermost call first. */
  public String[] getStackLines() {
    return stackLines.clone();
  }
}
