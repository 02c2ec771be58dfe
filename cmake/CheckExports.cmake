# Fails unless LIBRARY exports exactly the natives that HEADER declares, the two entry points and
# the copy assignments of the twenty markers. TOOL is nm, or objdump for a DLL.

file(READ "${HEADER}" declarations)
string(REGEX MATCHALL "Java_[A-Za-z0-9_]+" expected "${declarations}")
list(LENGTH expected count)
if(NOT count EQUAL 133)
  message(FATAL_ERROR "HMKRT declares ${count} native methods, not 133")
endif()

list(APPEND expected JNI_OnLoad JNI_OnUnload)
foreach(marker
    JProxyException JOutOfMemoryException JNewGlobalRefException JNewLocalRefException
    JNewStringException JNewStringUTFException JNewObjectArrayException JGetStringUTFChars
    JGetStringChars JNullPointerException JClassNotFoundException JNoSuchMethodException
    JNoSuchFieldException JIndexOutOfBoundsException JArrayIndexOutOfBoundsException
    JArrayStoreException JArrayException JNumberFormatException JIllegalArgumentException
    JStaticInitException)
  string(LENGTH ${marker} length)
  list(APPEND expected _ZN${length}${marker}aSERKS_)
endforeach()

if(LIBRARY MATCHES "\\.dll$")
  execute_process(COMMAND "${TOOL}" -p "${LIBRARY}" OUTPUT_VARIABLE dump COMMAND_ERROR_IS_FATAL ANY)
  string(REGEX MATCH "Name Pointer. Table\n(\t[^\n]*\n)*" table "${dump}")
  string(REGEX MATCHALL "[A-Za-z_][A-Za-z0-9_@]*\n" exported "${table}")
  list(POP_FRONT exported)
  list(TRANSFORM exported STRIP)
else()
  # Every nm has the POSIX format, in which a line starts with the name.
  execute_process(COMMAND "${TOOL}" -D --defined-only -P "${LIBRARY}"
    OUTPUT_VARIABLE dump COMMAND_ERROR_IS_FATAL ANY)
  string(REGEX MATCHALL "[^\n]+" exported "${dump}")
  list(TRANSFORM exported REPLACE " .*" "")
endif()

set(lacking ${expected})
list(REMOVE_ITEM lacking ${exported})
list(REMOVE_ITEM exported ${expected})
if(lacking OR exported)
  message(FATAL_ERROR "Not exported: ${lacking}\nExported in excess: ${exported}")
endif()
