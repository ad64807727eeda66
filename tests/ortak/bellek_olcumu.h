#pragma once

// What the tests that weigh the process's memory share: the resident
// memory, the kernel's high-water mark of it, and whether either can stand
// for the program's own memory in this build.

#include <QFile>
#include <QList>

#include <cstddef>
#include <optional>
#include <unistd.h>

namespace bellek_olcumu {

// The resident memory of this process, in bytes; nothing where it cannot
// be read.
inline std::optional<std::size_t> yerlesik()
{
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QList<QByteArray> alanlar = f.readAll().split(' ');
    bool tamam = false;
    const qulonglong sayfa = alanlar.size() > 1 ? alanlar[1].toULongLong(&tamam) : 0;
    if (!tamam)
        return std::nullopt;
    return std::size_t(sayfa) * std::size_t(sysconf(_SC_PAGESIZE));
}

// Sets the kernel's high-water mark of this process's resident memory back
// to what is resident now.
inline bool tepeSifirla()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    return f.open(QIODevice::WriteOnly) && f.write("5") == 1;
}

// That mark, in kB; -1 where it cannot be read.
inline qint64 tepeKb()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& satir : f.readAll().split('\n'))
        if (satir.startsWith("VmHWM:"))
            return satir.mid(6).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

// Why the process's resident memory cannot stand for the program's here;
// nothing when it can. The address sanitizer's allocator pads every block
// and keeps freed ones in quarantine (and makes the work slow besides).
inline const char* olculemez()
{
#if defined(__SANITIZE_ADDRESS__)
    return "the address sanitizer's allocator holds the memory";
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    return "the address sanitizer's allocator holds the memory";
#endif
#endif
    if (!yerlesik())
        return "no /proc/self/statm here";
    return nullptr;
}

} // namespace bellek_olcumu
