#pragma once

#include <QLibrary>
#include <QString>

// A system library opened on first use rather than linked, for what the first screen never
// needs: the app starts without it. Its functions are resolved by name into pointers typed
// from the library's own header, e.g. `decltype(&::curl_easy_init)`.
class LazyLibrary {
public:
    // `name` as the linker knows it ("curl") and its interface version (the 4 of libcurl.so.4).
    LazyLibrary(const QString& name, int version) : m_library(name, version) {}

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
