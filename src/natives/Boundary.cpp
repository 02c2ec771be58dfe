#include "natives/Boundary.h"

#include <exception>
#include <new>
#include <stdexcept>

#include "jproxy/JProxyThrow.h"
#include "jproxy/RaiseFunctions.h"

void translateCurrentException(JNIEnv* env) noexcept {
  if (env->ExceptionCheck()) return;
  try {
    throw;
  } catch (const JProxyException&) {
    // A marker with nothing pending asks for the neutral result alone.
  } catch (const std::bad_alloc&) {
    ensureOutOfMemoryPending(env);
  } catch (const std::length_error&) {
    ensureOutOfMemoryPending(env);
  } catch (const std::exception& exception) {
    raiseRuntimeException(env, exception.what());
  } catch (...) {
    raiseRuntimeException(env);
  }
}
