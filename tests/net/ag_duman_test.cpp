#include <QTcpServer>
#include <QHostAddress>

#include <gtest/gtest.h>

// The network library links and can listen on loopback.
TEST(AgKutuphanesi, LoopbacktaDinler)
{
    QTcpServer sunucu;
    ASSERT_TRUE(sunucu.listen(QHostAddress::LocalHost, 0));
    EXPECT_GT(sunucu.serverPort(), 0);
}
