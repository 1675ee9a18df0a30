/*
 * Turns a type's mangled runtime name into its bare class name.
 */
#include "UI/ClassName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace ClassName {

QString plainName(const std::type_info& type)
{
    int status = 0;
    // The demangler allocates its result with malloc, hence std::free.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    QString name = QString::fromLatin1(status == 0 && demangled ? demangled.get() : type.name());
    // Arguments go first, as they may hold "::" too: "a::Box<b::Item>" becomes "a::Box", then
    // "Box".
    const qsizetype templateStart = name.indexOf(QLatin1Char('<'));
    if (templateStart >= 0)
        name.truncate(templateStart);
    const qsizetype scope = name.lastIndexOf(QLatin1String("::"));
    if (scope >= 0)
        name = name.mid(scope + 2);
    return name;
}

} // namespace ClassName
