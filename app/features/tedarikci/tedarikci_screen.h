#pragma once
// The buffet's suppliers: preparing the order when a seller comes, the
// deliveries still to come, and the list of firms with their days, products
// and case sizes. Everything is read from the store on each redraw; the
// screen keeps only the open tab and the order being edited.

#include "data/parcalar/tedarikci_islemleri.h"
#include "data/tedarikci_modelleri.h"
#include "features/shell/temel_dialog.h"

#include <QHash>
#include <QMap>
#include <QSet>
#include <QWidget>

#include <optional>

class AppSettings;
class DareStore;
class MetinKutusu;
class QCheckBox;
class QLabel;
class QPushButton;
class QTimer;
class QVBoxLayout;
class SayiKutusu;
class Secim;

namespace tedarikci_ekrani {
// "Pzt" … "Paz" for 1 … 7; "" for anything else.
QString gunEtiketi(qint64 gun);
// The days sorted, as labels joined with ", ".
QString gunler(QList<qint64> l);
// "05.01 Pazartesi"
QString tarih(const Tarih& t);
// A day's average sales as the order table shows it: "2,5", "—" for none.
QString gunlukSatis(double adet);
} // namespace tedarikci_ekrani

// Adding or changing a supplier. The result is the record to save, or one
// with the id "__sil__" when the supplier is to be deleted.
class TedarikciPenceresi final : public TemelDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TedarikciPenceresi)

public:
    static inline const QString silIstegi = QStringLiteral("__sil__");

    TedarikciPenceresi(DareStore& d, const std::optional<Tedarikci>& t, QWidget* parent = nullptr);
    const std::optional<Tedarikci>& sonuc() const { return _sonuc; }
    QPushButton* kaydetDugmesi() const { return _kaydet; }
    QPushButton* silDugmesi() const { return _sil; }

private:
    void guncelle();
    void kaydet();

    DareStore& _d;
    std::optional<Tedarikci> _eski;
    QString _ad, _tel, _not;
    QList<qint64> _ziyaret, _teslimat;
    QStringList _urunler;
    QMap<QString, qint64> _koliler;
    QPushButton* _kaydet;
    QPushButton* _sil = nullptr;
    std::optional<Tedarikci> _sonuc;
};

// What came of a waiting order: one field per ordered product.
class TeslimAlPenceresi final : public TemelDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TeslimAlPenceresi)

public:
    TeslimAlPenceresi(const DareStore& d, const TedarikciSiparisi& s, QWidget* parent = nullptr);
    const QMap<QString, qint64>& gelen() const { return _gelen; }
    QPushButton* ekleDugmesi() const { return _ekle; }

private:
    QMap<QString, qint64> _gelen;
    QPushButton* _ekle;
};

class TedarikciScreen final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TedarikciScreen)

public:
    TedarikciScreen(DareStore& d, AppSettings& a, QWidget* parent = nullptr);
    ~TedarikciScreen() override;

    // Redraws now; notifications ask for one redraw on the next turn of the
    // event loop however many come.
    void yenile();
    void sekmeAc(int sekme);
    int sekme() const { return _sekme; }
    // The supplier the order tab shows, if any.
    std::optional<Tedarikci> seciliTedarikci() const;
    // The quantities the order tab would hand over, row order.
    QList<std::pair<QString, qint64>> siparisAdetleri() const;
    int nesil() const { return _nesil; }

private:
    void planla();
    bool yetkili() const;
    QWidget* siparisSekmesi();
    // What the order tab's widgets stand for; the same signature lets a
    // redraw set new figures into the rows it has.
    QString siparisImzasi(const QList<Tedarikci>& aktif, const Tedarikci& t,
                          const QList<TedarikciIslemleri::SiparisOnerisi>& oneriler) const;
    bool siparisiYerindeTazele();
    QWidget* bekleyenlerSekmesi();
    QWidget* listeSekmesi();
    void toplamGuncelle();
    void duzenle(const std::optional<Tedarikci>& t);
    void teslimAl(const QString& siparisId);
    void iptal(const QString& siparisId);
    void siparisiKaydet();
    // Runs after the handler that asked for it has returned: a redraw may
    // delete the button that was pressed.
    void sonra(std::function<void()> f);

    DareStore& _d;
    AppSettings& _a;
    QTimer* _planlayici;
    QWidget* _sekmeler;
    QVBoxLayout* _govde;
    QWidget* _icerik = nullptr;
    int _sekme = 0;
    std::optional<QString> _secili;
    QMap<QString, qint64> _adetler;
    int _nesil = 0;
    // The order tab as last drawn: its rows, and the parts a keystroke changes.
    QList<std::pair<QString, qint64>> _oneriler;
    struct SiparisSatiri
    {
        QLabel* stok = nullptr;
        QLabel* satis = nullptr;
        QLabel* yolda = nullptr;
        QLabel* kritik = nullptr;
        SayiKutusu* alan = nullptr;
    };
    QHash<QString, SiparisSatiri> _siparisSatirlari;
    QString _siparisImzasi;
    QLabel* _bilgi = nullptr;
    QLabel* _toplam = nullptr;
    QList<QPushButton*> _toplamDugmeleri;
    QPushButton* _kaydetDugmesi = nullptr;
};
