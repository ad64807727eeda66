#pragma once
// The report of the period about to be closed: summary cards, where the
// income came from, where the money is, what the drawer must hold and why
// that differs from the income, and the best sellers. Worked out as a
// description first, so that a redraw sets new figures into the rows it
// already has instead of building them again.

#include "data/parcalar/donem_raporu.h"
#include "features/shell/cubuk_liste.h"

#include <QList>
#include <QWidget>

#include <optional>

class AppSettings;
class DareStore;
class QHBoxLayout;
class QVBoxLayout;

class GunSonuRaporu final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(GunSonuRaporu)

public:
    // The cash movements of the period that the bill report cannot tell
    // apart: cash-only sums by kind, and other incomes taken by card or
    // transfer, by method. Worked out once per redraw.
    struct Hareketler
    {
        EnumToplami<DareHareketTuru> nakit;
        EnumToplami<PayMethod> nakitDisiGelir;
        static Hareketler topla(const DareStore& d, const Tarih& bas, const Tarih& son);
    };

    // One line of a section.
    struct Oge
    {
        enum Tur { satir, adim, cizgi, yazi, baslik };
        Tur tur = satir;
        QString etiket;
        QString tutar;
        QString isaret; // a step's "+" or "−"
        QString aciklama;
        QRgb renk = 0;
        bool kalin = false;
        int piksel = 13;
        QString ad; // the object name of a line of text, for finding it
        friend bool operator==(const Oge&, const Oge&) = default;
        // Whether the same widget can show the other line.
        bool ayniYapida(const Oge& o) const
        {
            return tur == o.tur && aciklama.isEmpty() == o.aciklama.isEmpty() && kalin == o.kalin
                   && piksel == o.piksel && ad == o.ad;
        }
    };
    struct Bolum
    {
        QString ad, baslik, altBaslik;
        QList<Oge> ogeler;
    };
    struct Kart
    {
        QString baslik, deger;
        std::optional<QRgb> renk;
        QString not_;
        friend bool operator==(const Kart&, const Kart&) = default;
    };
    struct Tarif
    {
        QList<Kart> kartlar;
        QList<Bolum> bolumler;
        QList<CubukListe::Satir> urunler;
        bool urunSatisi = true;
    };

    // Two columns from this width of the report on.
    static constexpr int ikiSutunGenisligi = 900;

    static Tarif tarif(const DareStore& d, const AppSettings* ayarlar, const DonemRaporu& r, const Hareketler& h,
                       qint64 acilis);

    explicit GunSonuRaporu(const Tarif& t, QWidget* parent = nullptr);
    // New figures: rows that keep their shape take the new texts, the rest
    // is built again.
    void guncelle(const Tarif& t);

    bool ikiSutun() const { return _ikiSutun; }

    // Net cash the period put in the drawer, worked out step by step from
    // the income (section 4).
    static qint64 adimlarSonucu(const DonemRaporu& r, const Hareketler& h);

protected:
    void resizeEvent(QResizeEvent* olay) override;

private:
    struct BolumGorunumu
    {
        QWidget* kutu = nullptr;
        QVBoxLayout* l = nullptr;
        QList<class RaporSatiri*> satirlar;
    };
    void kartlariKur();
    void satirlariKur(BolumGorunumu& g, const Bolum& b);
    void urunleriKur();
    void diz(bool ikiSutun);

    Tarif _tarif;
    QVBoxLayout* _dis;
    QWidget* _kartlar = nullptr;
    QList<BolumGorunumu> _bolumler;
    QWidget* _urunler = nullptr;
    QVBoxLayout* _urunYeri = nullptr;
    QHBoxLayout* _sutunlar = nullptr;
    QVBoxLayout* _solSutun = nullptr;
    QVBoxLayout* _sagSutun = nullptr;
    bool _ikiSutun = false;
    bool _dizildi = false;
};
