#pragma once
// The venue's register of licences, game accounts and permits: what runs
// out soon is highlighted, and the cashier floor is warned about it. The
// register lives in the settings; the screen keeps only the kind filter.

#include "data/lisanslar.h"
#include "features/shell/temel_dialog.h"

#include <QWidget>

#include <optional>

class AppSettings;
class QLabel;
class QPushButton;
class QTimer;
class QVBoxLayout;

class LisansPenceresi final : public TemelDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LisansPenceresi)

public:
    enum class Sonuc { yok, kaydet, sil };
    // The highest fee a game account may carry per session: a typing slip
    // must not put a fortune on a bill.
    static constexpr qint64 enFazlaUcret = 10'000'00;

    LisansPenceresi(const AppSettings& a, const std::optional<YazilimLisansi>& l, LisansTuru yeniTur,
                    QWidget* parent = nullptr);

    Sonuc sonuc() const { return _sonuc; }
    // The entry as it would be saved, at the given time for a new id.
    YazilimLisansi kayit(const Tarih& simdi) const;
    // What the date button would do: a chosen day, or none for "Süresiz yap".
    void bitisAyarla(const std::optional<QDate>& gun);
    void turSec(LisansTuru tur);
    QPushButton* kaydetDugmesi() const { return _kaydet; }
    QPushButton* silDugmesi() const { return _sil; }
    QWidget* govde() const { return _govde; }

private:
    void ciz();
    void tarihSec();

    const AppSettings& _a;
    std::optional<YazilimLisansi> _eski;
    QString _ad, _hesap, _not;
    LisansTuru _tur;
    qint64 _adet = 1;
    std::optional<QDate> _bitis;
    qint64 _ucret = 0;
    QString _hata;
    QWidget* _govde = nullptr;
    QPushButton* _kaydet;
    QPushButton* _sil = nullptr;
    Sonuc _sonuc = Sonuc::yok;
};

class LisanslarScreen final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LisanslarScreen)

public:
    explicit LisanslarScreen(AppSettings& a, QWidget* parent = nullptr);
    ~LisanslarScreen() override;

    void yenile();
    // The status text: "Süresiz", "Bitti (05.03.2026)", "Bugün bitiyor",
    // "21.03.2026 · 16 gün".
    static QString durum(const YazilimLisansi& l, const Tarih& simdi);
    static QString tarih(const QDate& g);
    std::optional<LisansTuru> filtre() const { return _filtre; }

private:
    void planla();
    void pencere(const std::optional<YazilimLisansi>& l);

    AppSettings& _a;
    QTimer* _planlayici;
    QVBoxLayout* _govde;
    QWidget* _icerik = nullptr;
    std::optional<LisansTuru> _filtre;
};
