package com.hollowmere.toolbox.linkforge;

/** A value that came from the runtime or can be handed to it. */
public abstract class HMArray {}
