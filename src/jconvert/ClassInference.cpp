#include "jconvert/ClassInference.h"

#include "jconvert/NestingLimit.h"
#include "jproxy/BoxClassProxies.h"
#include "jproxy/JObjectArrayProxy.h"
#include "zu.h"

namespace JConvert {
namespace {

template <class J>
bool isArrayOrBox(const JObjectProxy& value) {
  return value.isInstanceOf<JPrimitiveArrayClassProxy<J>>() ||
         value.isInstanceOf<JBoxClassProxy<J>>();
}

int classOfLeaf(const JObjectProxy& value) {
  if (value.isInstanceOf<JStringClassProxy>()) return kCharClass;
  if (isArrayOrBox<jboolean>(value)) return kLogicalClass;
  if (isArrayOrBox<jbyte>(value)) return kInt8Class;
  if (isArrayOrBox<jchar>(value)) return kCharClass;
  if (isArrayOrBox<jdouble>(value)) return kDoubleClass;
  if (isArrayOrBox<jfloat>(value)) return kSingleClass;
  if (isArrayOrBox<jint>(value)) return kInt32Class;
  if (isArrayOrBox<jlong>(value)) return kInt64Class;
  if (isArrayOrBox<jshort>(value)) return kInt16Class;
  return kUnknownClass;
}

}  // namespace

int inferClassID(const JObjectProxy& value) {
  JObjectProxy first = value;
  for (int level = 1; !first.isNull(); ++level) {
    if (!first.isInstanceOf<JObjectArrayClassProxy>()) return classOfLeaf(first);
    checkNesting(first.getEnv(), level);
    first.reset(JObjectArrayProxy<JObjectProxy>(first)[0].detach());
  }
  return kUnknownClass;
}

}  // namespace JConvert
