#pragma once
// "Fiyat Tablosu": the tariff in a working copy that replaces the store's
// tariff in one go on "Kaydet", plus the rental prices and the discount
// percentages, which are settings and take effect at once. Only a manager
// changes anything; the shell shows the screen read-only to anybody else.
//
// Fields are built once per load and per tab; an edit only recomputes the
// texts that depend on it (the price now, the examples), so the field being
// typed into keeps its text and cursor.

#include "core/pricing/pricing_engine.h"

#include <QList>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class AppSettings;
class DareStore;
class QTimer;
class QVBoxLayout;
class Secim;

class FiyatScreen final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FiyatScreen)

public:
    enum Sekme { masaVeOda = 0, gunVeSaat = 1, kolVeOyun = 2, hesaplama = 3, kiralama = 4, indirim = 5 };
    static constexpr int sekmeSayisi = 6;
    // From this width of the tab on, its panels stand side by side.
    static constexpr int yanYanaSiniri = 1000;

    FiyatScreen(DareStore& d, AppSettings& a, QWidget* parent = nullptr);
    ~FiyatScreen() override;

    DareStore& store() const { return _d; }
    AppSettings& ayarlar() const { return _a; }

    // --- the working copy ------------------------------------------------

    // Takes the working copy from the store's current tariff, firm rules
    // left out, and rebuilds every field.
    void _yukle();
    // The store's listener: follows a tariff changed elsewhere unless
    // something is unsaved.
    void _motorDegisti();
    // Puts the working copy in place of the store's tariff.
    void _kaydet();
    // Every edit of the working settings goes through here.
    void _ayarla(const PricingSettings& yeni);
    // The kind rule or station rule of the working list: a plain price with
    // no condition but the kind (or that one station). Valid until the
    // working list next changes.
    const PriceRule* _turKurali(const QString& tur) const;
    const PriceRule* _masaKurali(const QString& masaId) const;
    // Replaces a kind or station rule: drops `eski` (when given) and, for an
    // amount above 0, appends the rule `yap` makes of it.
    void _temelAyarla(const PriceRule* eski, std::optional<qint64> kurus,
                      const std::function<PriceRule(qint64)>& yap);

    const PricingSettings& ayar() const { return _ayar; }
    const QList<PriceRule>& satirlar() const { return _satirlar; }
    const QList<SpecialDay>& ozelGunler() const { return _ozelGunler; }
    // Whole-list edits of the working copy (rows and special days).
    void satirlariDegistir(QList<PriceRule> satirlar);
    void ozelGunleriDegistir(QList<SpecialDay> gunler);
    bool kaydedilmemis() const { return _kaydedilmemis; }
    int yuklemeSayaci() const { return _yuklemeSayaci; }
    const std::shared_ptr<const PricingEngine>& kaynakMotor() const { return _kaynak; }

    // --- tabs and role ---------------------------------------------------

    bool _sekmeAcik(int sekme) const;
    int seciliSekme() const { return _sekme; }
    void sekmeSec(int sekme);
    bool _yonetici() const;
    // Whether the tab's panels have the width to stand side by side.
    bool yanYana() const;

    // --- drawing ----------------------------------------------------------

    // Rebuilds what changed shape (load, tab, stations, modules …) and
    // recomputes the rest.
    void yenile();
    QPushButton* vazgecDugmesi() const { return _vazgec; }
    QPushButton* kaydetDugmesi() const { return _kaydetDugmesi; }
    QList<Secim*> sekmeCipleri() const;
    // Run after every redraw that keeps the fields; panels register here
    // while they are built.
    void tazeleyiciEkle(std::function<void()> f) { _tazeleyiciler.push_back(std::move(f)); }

protected:
    void resizeEvent(QResizeEvent* olay) override;

private:
    void planla();
    QString yapiAnahtari() const;
    void kur();
    QWidget* sekmeIcerigi();

    DareStore& _d;
    AppSettings& _a;

    PricingSettings _ayar;
    QList<PriceRule> _satirlar;
    QList<SpecialDay> _ozelGunler;
    std::shared_ptr<const PricingEngine> _kaynak;
    bool _kaydedilmemis = false;
    int _yuklemeSayaci = 0;
    int _sekme = 0;

    QVBoxLayout* _duzen = nullptr;
    QPointer<QWidget> _sayfa;
    QPointer<QPushButton> _vazgec;
    QPointer<QPushButton> _kaydetDugmesi;
    QString _anahtar;
    std::vector<std::function<void()>> _tazeleyiciler;
    QTimer* _zamanlayici;
};
