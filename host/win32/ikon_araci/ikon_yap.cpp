// ikon_yap <icon.svg> <out.ico>: the icon drawn at 16, 24, 32, 48, 64, 128
// and 256 pixels, each a 32-bit image with its alpha, in one .ico file.

#include <QByteArray>
#include <QDataStream>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QSvgRenderer>

#include <cstdio>
#include <vector>

namespace {

constexpr int kBoyutlar[] = {16, 24, 32, 48, 64, 128, 256};

// One image as the .ico keeps it: the bitmap header (twice the height, for
// the mask that follows), the rows bottom-up in BGRA, and an empty AND mask
// (the alpha says what is transparent).
QByteArray icoGoruntusu(const QImage& kaynak)
{
    const QImage goruntu = kaynak.convertToFormat(QImage::Format_ARGB32);
    const int b = goruntu.width();
    const int maskeSatiri = ((b + 31) / 32) * 4;
    QByteArray veri;
    QDataStream akis(&veri, QIODevice::WriteOnly);
    akis.setByteOrder(QDataStream::LittleEndian);
    akis << quint32(40) << qint32(b) << qint32(b * 2) << quint16(1) << quint16(32) << quint32(0)
         << quint32(b * b * 4 + maskeSatiri * b) << qint32(0) << qint32(0) << quint32(0) << quint32(0);
    for (int y = b - 1; y >= 0; --y) {
        const auto* satir = reinterpret_cast<const quint32*>(goruntu.constScanLine(y));
        for (int x = 0; x < b; ++x)
            akis << satir[x]; // 0xAARRGGBB written little-endian: B, G, R, A
    }
    const QByteArray maske(maskeSatiri * b, '\0');
    akis.writeRawData(maske.constData(), int(maske.size()));
    return veri;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication uygulama(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "kullanım: ikon_yap <ikon.svg> <çıktı.ico>\n");
        return 2;
    }
    QSvgRenderer cizici(QString::fromLocal8Bit(argv[1]));
    if (!cizici.isValid()) {
        std::fprintf(stderr, "ikon okunamadı: %s\n", argv[1]);
        return 1;
    }

    std::vector<QByteArray> goruntuler;
    for (const int boyut : kBoyutlar) {
        QImage goruntu(boyut, boyut, QImage::Format_ARGB32_Premultiplied);
        goruntu.fill(Qt::transparent);
        QPainter boyaci(&goruntu);
        boyaci.setRenderHint(QPainter::Antialiasing);
        cizici.render(&boyaci, QRectF(0, 0, boyut, boyut));
        boyaci.end();
        goruntuler.push_back(icoGoruntusu(goruntu));
    }

    QByteArray ico;
    QDataStream akis(&ico, QIODevice::WriteOnly);
    akis.setByteOrder(QDataStream::LittleEndian);
    const int sayi = int(std::size(kBoyutlar));
    akis << quint16(0) << quint16(1) << quint16(sayi);
    quint32 konum = 6 + 16 * sayi;
    for (int i = 0; i < sayi; ++i) {
        const int boyut = kBoyutlar[i];
        // 256 is written as 0: the field is one byte.
        akis << quint8(boyut % 256) << quint8(boyut % 256) << quint8(0) << quint8(0) << quint16(1) << quint16(32)
             << quint32(goruntuler[i].size()) << konum;
        konum += goruntuler[i].size();
    }
    for (const QByteArray& g : goruntuler)
        akis.writeRawData(g.constData(), int(g.size()));

    QSaveFile dosya(QString::fromLocal8Bit(argv[2]));
    if (!dosya.open(QIODevice::WriteOnly) || dosya.write(ico) != ico.size() || !dosya.commit()) {
        std::fprintf(stderr, "yazılamadı: %s\n", argv[2]);
        return 1;
    }
    return 0;
}
