#include "jconvert/JConvert.h"

#include <algorithm>
#include <type_traits>
#include <utility>

#include "arrayaccess/ClassDispatch.h"
#include "arrayaccess/DimsBuffer.h"
#include "jconvert/DataChecks.h"
#include "jconvert/ViewFiller.h"
#include "jproxy/JHMArrayProxy.h"

namespace JConvert {
namespace {

template <class T>
void fillView(const NativeArrayView<T>* view, const JObjectProxy& value, bool charMode) {
  JNIEnv* env = value.getEnv();
  if (view->hasSubLevels()) ensureCapacityToWalk(env, view->levels());
  walkJavaValue(ViewFiller<T>(view), value, charMode, JavaStringConverter(env));
}

template <class T>
void fillArrayPart(zuArray* array, const JHMArrayInitializer& init, bool real) {
  T* data = elementData<T>(array, real);
  if (data == nullptr) return;
  // Making a row of one dimension did not move any element, so the data's own shape will do.
  const RootArrayView<T> view(data, init.dims(), init.nestingOrder());
  fillView<T>(&view, real ? init.realData() : init.imagData(), std::is_same_v<T, char16_t>);
}

template <class T>
void fillArray(zuArray* array, const JHMArrayInitializer& init) {
  // Ragged data can still hold a value then: {new double[0], 1.0} is 2-by-0.
  if (zuIsEmpty(array)) return;
  fillArrayPart<T>(array, init, true);
  if (init.complexity() == kComplex) fillArrayPart<T>(array, init, false);
}

bool holdsNativeArray(const JObjectProxy& value) {
  return !value.isNull() && value.isInstanceOf<JHMBuiltinArrayClassProxy>();
}

OwnedArray copyHeldArray(JNIEnv* env, const JHMArrayInitializer& init) {
  const zuArray* held = JHMBuiltinArrayProxy(init.realData()).getNativeArray();
  requireNonNull(env, held, kNoDataMessage);
  const int classID = init.classFromData() ? classOf(held) : init.classID();
  if (!init.dimsFromData() && (dimensionsOf(held) != init.dims() ||
                               (held->imagData != nullptr) != (init.complexity() != kReal))) {
    fail(env, java::kRuntimeException, "array dimensions do not match");
  }
  return copyAsClass(held, classID);
}

}  // namespace

OwnedArray toNative(JNIEnv* env, jobject value) {
  const JHMArrayPropertySpecifier spec;
  return createSpecifiedNativeArray(env, &spec, {env, value, nullptr, true});
}

OwnedArray toNative(JNIEnv* env, jobject realData, jobject imagData, int classID, int complexity) {
  const JHMArrayPropertySpecifier spec(classID, complexity);
  return createSpecifiedNativeArray(env, &spec, {env, realData, imagData, true});
}

OwnedArray toNative(JNIEnv* env, jintArray dims, jobject realData, jobject imagData, int classID,
                    int complexity) {
  const JHMArrayPropertySpecifier spec(env, dims, classID, complexity);
  return createSpecifiedNativeArray(env, &spec, {env, realData, imagData, true});
}

OwnedArray createSpecifiedNativeArray(JNIEnv* env, const JHMArrayPropertySpecifier* spec,
                                      const JHMArrayInitializer& init) {
  return createNativeArray(env, JHMSpecifiedArrayInitializer(spec, init));
}

OwnedArray createNativeArray(JNIEnv* env, const JHMArrayInitializer& init) {
  if (holdsNativeArray(init.realData())) return copyHeldArray(env, init);
  OwnedArray array = createArrayFromSpecifier(env, init);
  debugCheck(array != nullptr, "NULL != zu", "JConvert", __LINE__);
  visitClass(
      init.classID(),
      [&](auto element) { fillArray<typename decltype(element)::type>(array.get(), init); },
      [&] { fail(env, java::kRuntimeException, "Tried to create zuArray of unsupported type"); });
  return array;
}

OwnedArray createArrayFromJavaDims(JNIEnv* env, jintArray dims, int classID, int complexity) {
  return createArrayFromSpecifier(env, {env, dims, classID, complexity});
}

OwnedArray createArrayFromSpecifier(JNIEnv* env, const JHMArrayPropertySpecifier& spec) {
  const int complexity = spec.hasComplexity() ? spec.complexity() : kReal;
  const int classID = spec.hasClassID() ? spec.classID() : kDoubleClass;
  if (!spec.hasDims()) return createArray(env, {}, TDimensionNestingOrder(), classID, complexity);
  return createArray(env, spec.dims(), spec.nestingOrder(), classID, complexity);
}

OwnedArray createArray(JNIEnv* env, const std::vector<unsigned>& dims, const IndexMap& order,
                       int classID, int complexity) {
  const auto count = static_cast<unsigned>(dims.size());
  DimsBuffer native(std::max(count, 2U));
  for (unsigned k = 0; k < count; ++k) native.data()[k] = dims[order.map(k)];
  if (count == 1) native.data()[1] = std::exchange(native.data()[0], 1);

  OwnedArray array(classID == kCellClass ? zuCreateCellArray_730(native.count(), native.data())
                                         : zuCreateNumericArray_730(native.count(), native.data(),
                                                                    classID, complexity));
  if (array == nullptr) {
    fail<JOutOfMemoryException>(env, java::kOutOfMemoryError, "Unable to create zuArray");
  }
  return withHolderScope(std::move(array));
}

}  // namespace JConvert
