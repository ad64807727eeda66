#include <QWidget>

#include <gtest/gtest.h>

// Widgets render under the offscreen platform.
TEST(EkranKutuphanesi, EkransizCizer)
{
    QWidget w;
    w.resize(200, 100);
    const QPixmap resim = w.grab();
    EXPECT_EQ(resim.size(), QSize(200, 100));
}
