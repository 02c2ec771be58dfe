#pragma once

#include "kelkrt.h"

// Holds the runtime's process-wide mutex. That is recursive, and has to be: Java code may call
// native methods while it holds the mutex through HMKRT.lock.
class JProxyLock {
 public:
  JProxyLock() { kelAcquireMutex(); }
  JProxyLock(const JProxyLock&) = delete;
  JProxyLock& operator=(const JProxyLock&) = delete;
  virtual ~JProxyLock() { kelReleaseMutex(); }
};
