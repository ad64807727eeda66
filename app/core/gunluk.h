#pragma once
// The debug log. Each line starts with the tag of its area, for example
// gunluk::yaz(u"kayit", u"kaydedildi") writes "[kayit] kaydedildi".

#include <QString>
#include <QStringView>

#include <functional>

namespace gunluk {

void yaz(QStringView etiket, const QString& mesaj);

// Tests catch the lines here; an empty function restores the default sink.
// Lines may come from any thread; the listener gets one at a time, and once
// this returns the listener it replaced is not called again.
void dinleyiciAyarla(std::function<void(const QString& satir)> dinleyici);

} // namespace gunluk
