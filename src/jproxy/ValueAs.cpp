// Apart from JObjectProxy.h, since it needs the proxies that derive from that class.

#include "jproxy/BoxProxies.h"
#include "jproxy/JStringProxy.h"

template <class T>
T JObjectProxy::valueAs() const {
  if (isInstanceOf<JNumberClassProxy>()) return JNumberProxy(*this).getValue<T>();
  if (isInstanceOf<JStringClassProxy>()) return JStringProxy(*this).getValue<T>();
  if (isInstanceOf<JBooleanClassProxy>()) return JBooleanProxy(*this).getValue<T>();
  if (isInstanceOf<JCharacterClassProxy>()) return JCharacterProxy(*this).getValue<T>();
  return T{};
}

template jboolean JObjectProxy::valueAs() const;
template jbyte JObjectProxy::valueAs() const;
template jchar JObjectProxy::valueAs() const;
template jdouble JObjectProxy::valueAs() const;
template jfloat JObjectProxy::valueAs() const;
template jint JObjectProxy::valueAs() const;
template jlong JObjectProxy::valueAs() const;
template jshort JObjectProxy::valueAs() const;
