#pragma once
// Waiting for what a test set going (a save, a reply, a page closing): the
// event loop turns until the condition holds, however long the machine
// takes, as QTest::qWaitFor turns it but with no deadline. A deadline fails
// a test on a loaded machine for work that was only slow; a condition that
// never comes is ctest's time-out, and so still the test's failure.

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>

#include <functional>

namespace kosul_bekle {

inline void bekle(const std::function<bool()>& kosul)
{
    // QTest::qWaitFor's own turns (events, deferred deletes, a 10 ms
    // sleep), one after the other, so that what runs meanwhile runs as it
    // did under a bounded wait.
    while (!QTest::qWaitFor(kosul, 1000)) {
    }
}

// For helpers that wait both ways: with `ms` of 0 or more, at most that long
// (to see that something does not come; whether it came); with none, until
// it holds.
inline bool bekle(const std::function<bool()>& kosul, int ms)
{
    if (ms >= 0)
        return QTest::qWaitFor(kosul, ms);
    bekle(kosul);
    return true;
}

// The next emission the spy records.
inline void yeniSinyal(QSignalSpy& spy)
{
    const qsizetype once = spy.count();
    bekle([&] { return spy.count() > once; });
}

} // namespace kosul_bekle
