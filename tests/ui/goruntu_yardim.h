#pragma once
// Pictures of screens for a person to look at: with DARE_GORUNTU_KLASORU
// set, each grab is written there as a PNG; otherwise it is only drawn, so
// that the drawing itself is still exercised.

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

namespace goruntu {

// The folder the pictures go to, made when it is set; empty when not.
inline QString klasor()
{
    const QString k = qEnvironmentVariable("DARE_GORUNTU_KLASORU");
    if (!k.isEmpty())
        QDir().mkpath(k);
    return k;
}

// Lets pending layouts and deletions run, grabs the widget and writes it as
// <ad>_acik.png or <ad>_koyu.png.
inline void kaydet(QWidget* w, const QString& ad, bool koyu)
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    const QImage resim = w->grab().toImage();
    ASSERT_FALSE(resim.isNull()) << ad.toStdString();
    if (const QString k = klasor(); !k.isEmpty()) {
        EXPECT_TRUE(resim.save(QDir(k).filePath(ad + (koyu ? QStringLiteral("_koyu.png") : QStringLiteral("_acik.png")))));
    }
}

} // namespace goruntu
