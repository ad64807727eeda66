// The debug log's listener while other threads write: the keeper's and the
// cloud link's workers write lines while a test sets and clears its
// listener.

#include "core/gunluk.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <atomic>
#include <chrono>
#include <thread>

using namespace Qt::StringLiterals;

TEST(Gunluk, AListenerReplacedIsNeverCalledAgainAndCallsDoNotOverlap)
{
    std::atomic<bool> icinde{false}, kaldirildi{false}, gecCagri{false}, ustUste{false}, dur{false};
    std::atomic<int> cagri{0};
    QStringList satirlar; // touched only by the listener
    gunluk::dinleyiciAyarla([&](const QString& s) {
        if (icinde.exchange(true))
            ustUste = true;
        satirlar << s;
        ++cagri;
        // A slow listener keeps a call under way while the test clears it.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        if (kaldirildi)
            gecCagri = true;
        icinde = false;
    });
    std::vector<std::thread> yazanlar;
    for (int i = 0; i < 3; ++i)
        yazanlar.emplace_back([&, i] {
            while (!dur)
                gunluk::yaz(u"test", u"yazan "_s + QString::number(i));
        });
    while (cagri < 20)
        std::this_thread::yield();
    std::atomic<int> sonraki{0};
    gunluk::dinleyiciAyarla([&](const QString&) { ++sonraki; });
    kaldirildi = true;
    while (sonraki < 20)
        std::this_thread::yield();
    dur = true;
    for (std::thread& t : yazanlar)
        t.join();
    gunluk::dinleyiciAyarla({});
    EXPECT_FALSE(gecCagri) << "a call was still under way after the listener was replaced";
    EXPECT_FALSE(ustUste) << "two threads were in the listener at once";
    EXPECT_EQ(satirlar.size(), cagri.load());
    EXPECT_TRUE(satirlar.front().startsWith(u"[test] yazan "_s));
}
