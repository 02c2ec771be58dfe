// Counts and fails this thread's operator new, which the test program replaces.
#pragma once

struct HeapProbe {
  bool watching;
  int liveBlocks;
  int failureCountdown;  // the allocation that brings it to 0 fails
};

extern thread_local HeapProbe heapProbe;
