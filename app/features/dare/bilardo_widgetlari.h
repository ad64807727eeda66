#pragma once
// A billiard station drawn as a small table: the frame with its rail and
// pockets around whatever lies on the cloth, the test whether a cloth is
// light (texts on it go dark), and the picker of the rail and cloth colours
// with its custom-colour dialog. The floor, the settings screens and the
// secondary register share them.

#include "features/shell/temel_dialog.h"

#include <QColor>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

// True when the colour's relative luminance is above 0.4.
bool acikCuha(const QColor& renk);

class BilardoCercevesi final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BilardoCercevesi)

public:
    // Measures of the compact frame (below 110 px high) and the normal one.
    struct Olculer
    {
        int disYaricap, rayYaricap, ic, cep;
    };
    static Olculer olculer(int yukseklik);

    BilardoCercevesi(QColor kenar, bool cepli, QColor cerceveRengi, QWidget* icerik, bool parlak,
                     QWidget* parent = nullptr);

    void ayarla(QColor kenar, bool cepli, QColor cerceveRengi, bool parlak);
    QWidget* icerik() const { return _icerik; }
    QRect cuhaAlani() const;
    bool parlak() const { return _parlak; }
    QColor cerceveRengi() const { return _cerceve; }

protected:
    void paintEvent(QPaintEvent* olay) override;
    void resizeEvent(QResizeEvent* olay) override;

private:
    class Cepler;
    void yerlestir();

    QColor _kenar;
    bool _cepli;
    QColor _cerceve;
    bool _parlak = false;
    QWidget* _icerik;
    Cepler* _cepler;
};

// The dialog "Özel renk": six hexadecimal digits of red, green and blue.
class OzelRenkDialog final : public TemelDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(OzelRenkDialog)

public:
    OzelRenkDialog(QWidget* parent, quint32 mevcut);

    // The entered colour with full alpha, or none while the entry is not
    // exactly six hexadecimal digits (every "#" removed, blanks around
    // ignored).
    static std::optional<quint32> coz(const QString& metin);

    QLineEdit* alan() const { return _alan; }
    QPushButton* secDugmesi() const { return _sec; }
    QWidget* onizleme() const { return _onizleme; }
    std::optional<quint32> secilen() const { return _secilen; }

private:
    void degisti();

    QLineEdit* _alan;
    QWidget* _onizleme;
    QPushButton* _sec;
    std::optional<quint32> _secilen;
};

// The custom colour dialog; none when cancelled.
std::optional<quint32> _ozelRenk(QWidget* baglam, quint32 mevcut);

class BilardoRenkSecimi final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BilardoRenkSecimi)

public:
    using Degisti = std::function<void(quint32)>;
    struct Ornek
    {
        QString ad;
        quint32 renk;
    };
    static const QList<Ornek>& kenarOrnekleri();
    static const QList<Ornek>& cuhaOrnekleri();
    // The names of the scoring games of a table kind, in order.
    static QStringList oyunlar(const QString& tur);

    BilardoRenkSecimi(QString tur, quint32 kenar, quint32 cuha, Degisti kenarDegisti, Degisti cuhaDegisti,
                      QWidget* parent = nullptr);

    // Shows new values; the picker keeps none of its own.
    void guncelle(quint32 kenar, quint32 cuha);

    // The swatches of a row ("kenar" or "cuha"), then its custom tile.
    QList<QWidget*> kareler(bool cuhaSirasi) const;
    QLabel* oyunSatiri() const { return _oyunSatiri; }
    BilardoCercevesi* onizleme() const { return _onizleme; }
    QLabel* onizlemeYazisi() const { return _onizlemeYazisi; }

private:
    void kur();

    QString _tur;
    quint32 _kenar;
    quint32 _cuha;
    Degisti _kenarDegisti;
    Degisti _cuhaDegisti;
    QList<QWidget*> _kenarKareleri;
    QList<QWidget*> _cuhaKareleri;
    QLabel* _oyunSatiri = nullptr;
    BilardoCercevesi* _onizleme = nullptr;
    QLabel* _onizlemeYazisi = nullptr;
    QWidget* _cuhaPaneli = nullptr;
};
