#pragma once

// Failures print texts as texts ("Kasa 2"), not as lists of characters. One
// definition for every test file, so that files compiled together in a batch
// share it.

#include <QString>

#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}
