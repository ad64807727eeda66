#pragma once
// The staff's line to the maker: a new suggestion, error report or
// question, and the messages sent so far with the maker's answers. A
// message written without a network waits and goes with the next send.

#include <QWidget>

class AppSettings;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTimer;
class QVBoxLayout;
class Secim;

class GeriBildirimScreen final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(GeriBildirimScreen)

public:
    explicit GeriBildirimScreen(AppSettings& a, QWidget* parent = nullptr);

    static inline const QStringList turler{QStringLiteral("Öneri"), QStringLiteral("Hata"), QStringLiteral("Soru"),
                                           QStringLiteral("Diğer")};

    QString seciliTur() const { return _tur; }
    QList<Secim*> turSecimleri() const { return _secimler; }
    QPlainTextEdit* mesajKutusu() const { return _mesaj; }
    QLineEdit* iletisimKutusu() const { return _iletisim; }
    QPushButton* gonderDugmesi() const { return _gonder; }
    // One card per record, in list order (object name "geriBildirimKarti",
    // with the labels "tur", "zaman", "durum", "mesaj", "cevapBasligi", "cevap").
    QList<QWidget*> kartlar() const;
    bool gonderiliyor() const { return _gonderiliyor; }

    void turSec(const QString& tur);
    void gonder();
    // Redraws the list now; notifications ask for one on the event loop.
    void yenile();

private:
    void okunduIsaretle();
    void dugmeyiYenile();

    AppSettings& _a;
    QString _tur;
    bool _gonderiliyor = false;
    QList<Secim*> _secimler;
    QPlainTextEdit* _mesaj;
    QLineEdit* _iletisim;
    QPushButton* _gonder;
    QWidget* _liste;
    QVBoxLayout* _listeDuzeni;
    QTimer* _planlayici;
};
