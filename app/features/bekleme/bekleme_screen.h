#pragma once
// The waiting list: guests queued by arrival for a free station, what they
// buy while they wait on a bill of their own, the "table ready" message and
// the seating. A 30-second clock of the screen's own moves the waited times
// and the wait estimate on.

#include "data/randevu_modelleri.h"
#include "features/shell/sayfa_yigini.h"
#include "features/shell/temel_dialog.h"

#include <QWidget>

#include <functional>
#include <optional>

class AppSettings;
class DareStore;
class QBoxLayout;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTimer;
class QVBoxLayout;
class MetinKutusu;
class Secim;

// One guest in the queue.
class BekleyenKarti final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BekleyenKarti)

public:
    struct Eylemler
    {
        std::function<void()> duzenle, urun, haberVer, masayaAl, cikar;
        std::function<void(const BillLine&)> kalemSil;
    };
    BekleyenKarti(const DareStore& d, const Bekleyen& b, int sira, bool duzenleniyor, const Tarih& saat,
                  Eylemler eylemler, QWidget* parent = nullptr);

    const QString& bekleyenId() const { return _id; }
    // The small line under the name.
    QLabel* bilgi() const { return _bilgi; }
    static QString bilgiYazisi(const DareStore& d, const Bekleyen& b, const Tarih& saat);
    // 20 minutes or more between arrival and the screen's clock.
    static bool gecikti(const Bekleyen& b, const Tarih& saat);

private:
    QString _id;
    QLabel* _bilgi;
};

// The "Masan hazır" message template.
class BekleyenMesajiPenceresi final : public TemelDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BekleyenMesajiPenceresi)

public:
    BekleyenMesajiPenceresi(QWidget* parent, const QString& mesaj);
    QString mesaj() const;
    QPlainTextEdit* alan() const { return _alan; }
    QPushButton* kaydetDugmesi() const { return _kaydet; }
    QPushButton* varsayilanDugmesi() const { return _varsayilan; }

private:
    QPlainTextEdit* _alan;
    QPushButton* _kaydet;
    QPushButton* _varsayilan;
};

class BeklemeScreen final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BeklemeScreen)

public:
    static constexpr int formGenisligi = 360;
    static constexpr int yanYanaGenislik = 780;
    static constexpr int tikMs = 30'000;

    struct Form
    {
        QString ad;
        std::optional<double> kisi = 2;
        QString telefon;
        QString tercih = QStringLiteral("Farketmez");
        qint64 sureTercih = -1;
        QString not_;
        std::optional<QString> musteriId;
    };

    // sayfalar: the frame's page stack, for the bill of a guest who leaves.
    BeklemeScreen(DareStore& d, AppSettings& a, SayfaYigini sayfalar = {}, QWidget* parent = nullptr);

    // Redraws now; notifications ask for one on the event loop.
    void yenile();
    // What the 30-second clock does.
    void tik();

    const Form& form() const { return _form; }
    int nesil() const { return _nesil; }
    const std::optional<QString>& duzenlenen() const { return _duzenlenen; }
    const Tarih& ekranSaati() const { return _saat; }
    QTimer* zamanlayici() const { return _zamanlayici; }
    QList<BekleyenKarti*> kartlar() const;
    QWidget* ozetler() const { return _ozetler; }
    QWidget* formPaneli() const { return _formPaneli; }
    QPushButton* mesajDugmesi() const { return _mesajDugmesi; }

    void _formuDoldur(const std::optional<Bekleyen>& b);
    void _kaydet();
    void _kalemSil(const Bekleyen& b, const BillLine& kalem);
    void _mesajiDuzenle();
    void urunEkle(const Bekleyen& b);
    void haberVer(const Bekleyen& b);
    void masayaAl(const Bekleyen& b);
    void siradanCikar(const Bekleyen& b);
    void uyeSec();

protected:
    void resizeEvent(QResizeEvent* olay) override;

private:
    void planla();
    void sonra(std::function<void()> f);
    QList<Bekleyen> sirali() const;
    void ozetleriKur(const QList<Bekleyen>& l);
    void formuKur();
    void formuGuncelle();
    void yerlestir();

    DareStore& _d;
    AppSettings& _a;
    const SayfaYigini _sayfalar;
    Tarih _saat;
    Form _form;
    int _nesil = 0;
    std::optional<QString> _duzenlenen;
    QString _formImzasi;

    QTimer* _planlayici;
    QTimer* _zamanlayici;
    QPushButton* _mesajDugmesi = nullptr;
    QBoxLayout* _govde;
    QWidget* _formPaneli = nullptr;
    QVBoxLayout* _formKabi;
    QWidget* _ozetler = nullptr;
    QVBoxLayout* _ana;
    QVBoxLayout* _liste;
    QPushButton* _ekleDugmesi = nullptr;
    QList<std::pair<QString, Secim*>> _tercihCipleri;
    QList<std::pair<qint64, Secim*>> _sureCipleri;
};
