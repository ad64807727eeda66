#pragma once
// Pictures of screens for a person to look at: with DARE_GORUNTU_KLASORU
// set, each grab is written there as a PNG; otherwise it is only drawn, so
// that the drawing itself is still exercised. With DARE_DENETIM_DOKUMU set,
// the faults goruntu_denetimi.h finds in each picture are printed too.

#include "goruntu_denetimi.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdio>

namespace goruntu {

// The folder the pictures go to, made when it is set; empty when not.
inline QString klasor()
{
    const QString k = qEnvironmentVariable("DARE_GORUNTU_KLASORU");
    if (!k.isEmpty())
        QDir().mkpath(k);
    return k;
}

// Whether the widget, as drawn, shows the colour anywhere (the solid middle
// of a glyph's stroke carries it unblended).
inline bool boyandi(QWidget* w, const QColor& renk)
{
    const QImage resim = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
    return denetim_ayrinti::renkVar(resim, resim.rect(), renk.rgb());
}

// Lets pending layouts and deletions run.
inline void bekle()
{
    for (int i = 0; i < 4; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Writes a picture already taken as <dosya>.png when there is a folder.
inline void resimKaydet(const QImage& resim, const QString& dosya)
{
    ASSERT_FALSE(resim.isNull()) << dosya.toStdString();
    if (const QString k = klasor(); !k.isEmpty()) {
        EXPECT_TRUE(resim.save(QDir(k).filePath(dosya + QStringLiteral(".png")))) << dosya.toStdString();
    }
}

// The ending of a picture's name for the theme it is drawn in.
inline QString tema(bool koyu)
{
    return koyu ? QStringLiteral("_koyu") : QStringLiteral("_acik");
}

// Lets pending layouts and deletions run, grabs the widget and writes it as
// <dosya>.png.
inline void kaydetAdiyla(QWidget* w, const QString& dosya)
{
    bekle();
    resimKaydet(w->grab().toImage(), dosya);
}

// Lets pending layouts and deletions run, grabs the widget and writes it as
// <ad>_acik.png or <ad>_koyu.png.
inline void kaydet(QWidget* w, const QString& ad, bool koyu)
{
    kaydetAdiyla(w, ad + tema(koyu));
    if (qEnvironmentVariableIsSet("DARE_DENETIM_DOKUMU"))
        for (const QString& k : kusurlar(w, koyu))
            fprintf(stderr, "KUSUR %s%s | %s\n", qPrintable(ad), qPrintable(tema(koyu)), qPrintable(k));
}

// Writes the picture as kaydet() does, then fails the test on every fault a
// person would see in it, but the known ones named in `bilinen`.
inline void kaydetVeDenetle(QWidget* w, const QString& ad, bool koyu, const QStringList& bilinen = {})
{
    kaydet(w, ad, koyu);
    denetle(w, ad, koyu, QSize(), bilinen);
}

// Gives the widget the window size (or its own size when none is given),
// shows it and writes it as kaydet() does.
inline void ciz(QWidget* w, const QString& ad, bool koyu, QSize boyut = QSize())
{
    if (boyut.isValid())
        w->resize(boyut);
    else
        w->adjustSize();
    w->show();
    kaydet(w, ad, koyu);
}

// Draws as ciz() does, then fails the test on every fault a person would see
// in it but the known ones named in `bilinen`; a window given a size must
// also fit it.
inline void cizVeDenetle(QWidget* w, const QString& ad, bool koyu, QSize boyut = QSize(),
                         const QStringList& bilinen = {})
{
    ciz(w, ad, koyu, boyut);
    denetle(w, ad, koyu, w->isWindow() ? boyut : QSize(), bilinen);
}

} // namespace goruntu
