#pragma once

#include <QString>

#include <string>
#include <typeinfo>

namespace ClassName {
// The plain class name of a type: no namespaces, no template arguments.
QString plainName(const std::type_info& type);

template <class T> QString of()
{
    return plainName(typeid(T));
}

template <class T> QString of(const T& object)
{
    return plainName(typeid(object));
}
} // namespace ClassName
