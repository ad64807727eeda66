#pragma once
// The cash count of the drawer at the end of a shift or day: banknote by
// banknote or one typed total, whichever the venue used last.

#include <QList>
#include <QMap>
#include <QWidget>

#include <array>
#include <functional>
#include <optional>

class AppSettings;
class QLabel;
class QStackedWidget;
class Secim;
class SayiKutusu;

class NakitSayim final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NakitSayim)

public:
    static inline const QString kupur = QStringLiteral("kupur");
    static inline const QString toplam = QStringLiteral("toplam");
    // The preference key under which the method is kept.
    static inline const QString tercihAnahtari = QStringLiteral("sayimYontemi");
    static constexpr std::array<int, 6> banknotlar{200, 100, 50, 20, 10, 5};

    // Counts by denomination ("200", "5", …) in the order first entered.
    using Sayilar = QList<std::pair<QString, qint64>>;
    using Dinleyici = std::function<void(qint64 toplamKurus, const Sayilar& sayilar, const QString& yontem)>;
    // Told when the user picks another method, to keep it as the preference.
    using YontemKaydi = std::function<void(const QString& yontem)>;

    // `kayitliYontem` is the stored preference; anything but "toplam" counts
    // banknote by banknote.
    NakitSayim(const QString& kayitliYontem, Dinleyici degisince, YontemKaydi yontemKaydi, QWidget* parent = nullptr);
    // The method read from and kept in the settings' preferences.
    NakitSayim(AppSettings& ayarlar, Dinleyici degisince, QWidget* parent = nullptr);

    QString yontem() const { return _yontem; }
    qint64 toplamKurus() const;
    // Whether every amount and count typed in the current method reads; while
    // one does not (a count beyond SayiKutusu::enFazlaAdet included), the
    // total leaves it out and the owner does not take the count.
    bool okunuyor() const;
    Sayilar sayilar() const;

    void yontemSec(const QString& yontem);
    SayiKutusu* banknotKutusu(int deger) const { return _banknotKutulari.value(deger); }
    SayiKutusu* bozukKutusu() const { return _bozukKutusu; }
    SayiKutusu* toplamKutusu() const { return _toplamKutusu; }
    Secim* kupurCipi() const { return _kupurCip; }
    Secim* toplamCipi() const { return _toplamCip; }
    QString toplamMetni() const;
    // What the row of a banknote says at its right end: its amount, or why
    // its count is left out.
    QString satirMetni(int banknot) const;

private:
    void degisti();
    void adetOku(int banknot);
    qint64 satirTutari(int banknot) const;

    QString _yontem;
    QMap<int, qint64> _adet;
    QMap<int, QString> _adetHatasi; // counts typed that do not read, and why
    QList<int> _giris; // denominations in the order first entered
    std::optional<qint64> _bozuk;         // kuruş
    std::optional<qint64> _yazilanToplam; // kuruş
    Dinleyici _degisince;
    YontemKaydi _yontemKaydi;

    Secim* _kupurCip;
    Secim* _toplamCip;
    QStackedWidget* _yigin;
    QMap<int, SayiKutusu*> _banknotKutulari;
    QMap<int, QLabel*> _satirTutarlari;
    SayiKutusu* _bozukKutusu;
    SayiKutusu* _toplamKutusu;
    QLabel* _toplam;
};
