#include "core/es_girdisi.h"

namespace es_girdisi {

QString kes(const QString& s, qsizetype karakter)
{
    if (s.size() <= karakter)
        return s;
    qsizetype i = 0;
    for (qsizetype n = 0; i < s.size() && n < karakter; ++n)
        i += s.at(i).isHighSurrogate() && i + 1 < s.size() && s.at(i + 1).isLowSurrogate() ? 2 : 1;
    return s.left(i);
}

QStringList kes(const QStringList& l, qsizetype karakter, qsizetype adet)
{
    QStringList sonuc;
    for (qsizetype i = 0; i < l.size() && i < adet; ++i)
        sonuc << kes(l.at(i), karakter);
    return sonuc;
}

} // namespace es_girdisi
