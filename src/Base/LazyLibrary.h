#pragma once

#include "Base/Log.h"

#include <QLibrary>
#include <QString>

// A system library opened on first use rather than linked, for what the first screen never
// needs: the app starts without it. Its functions are resolved by name into pointers typed
// from the library's own header, e.g. `decltype(&::curl_easy_init)`.
class LazyLibrary {
public:
    // `name` as the linker knows it ("curl") and its interface version (the 4 of libcurl.so.4).
    // Once opened it stays for the life of the process, even when a plugin that links it goes.
    LazyLibrary(const QString& name, int version) : m_library(name, version)
    {
        m_library.setLoadHints(QLibrary::PreventUnloadHint);
    }

    // Opens the library; false (the reason in errorString()) when it is missing.
    bool load() { return m_library.isLoaded() || m_library.load(); }

    // False when the library lacks `symbol`.
    template <class Function> bool resolve(Function& into, const char* symbol)
    {
        into = reinterpret_cast<Function>(m_library.resolve(symbol));
        return into != nullptr;
    }

    QString errorString() const { return m_library.errorString(); }

private:
    QLibrary m_library;
};

// A table of a lazily opened library's functions. LIST(X) names each as X(symbol, member);
// GRIEVANCE_LAZY_LIBRARY(Type, accessor, "name", version, "what", LIST) defines `struct Type`
// (a pointer per function and `loaded`) and `const Type& accessor()`, which opens the library
// and resolves every function once, on first call from any thread, logging a failure under `what`.
#define GRIEVANCE_LAZY_POINTER(symbol, member) decltype(&::symbol) member = nullptr;
#define GRIEVANCE_LAZY_RESOLVE(symbol, member) ok = ok && library.resolve(functions.member, #symbol);
#define GRIEVANCE_LAZY_LIBRARY(Type, accessor, name, version, what, LIST)                                              \
    struct Type {                                                                                                      \
        LIST(GRIEVANCE_LAZY_POINTER)                                                                                   \
        bool loaded = false;                                                                                           \
    };                                                                                                                 \
    const Type& accessor()                                                                                             \
    {                                                                                                                  \
        static const Type table = [] {                                                                                 \
            Type functions;                                                                                            \
            /* Never destroyed: what the library allocated stays reachable through exit. */                            \
            static LazyLibrary& library = *new LazyLibrary(QStringLiteral(name), version);                             \
            bool ok = library.load();                                                                                  \
            LIST(GRIEVANCE_LAZY_RESOLVE)                                                                               \
            functions.loaded = ok;                                                                                     \
            if (!ok)                                                                                                   \
                logValues(QStringLiteral("Error loading the " what " - ") + library.errorString());                    \
            return functions;                                                                                          \
        }();                                                                                                           \
        return table;                                                                                                  \
    }
