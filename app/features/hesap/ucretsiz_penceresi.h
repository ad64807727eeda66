#pragma once
// The free-close dialog: the amount not collected, the reason chosen from a
// short list and a note, which "Diğer" makes compulsory.

#include "features/shell/temel_dialog.h"

#include <optional>

class AppSettings;
class MetinKutusu;
class QLabel;
class QPushButton;
class QScrollArea;
class Secim;

class UcretsizPenceresi final : public TemelDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(UcretsizPenceresi)

public:
    static const QStringList& sebepler();

    struct Sonuc
    {
        QString sebep;
        QString aciklama;
    };

    UcretsizPenceresi(QWidget* parent, qint64 alinmayacak, qint64 odenen, const AppSettings* ayarlar);

    std::optional<Sonuc> sonuc() const { return _sonuc; }
    void tamam();

    QList<Secim*> sebepCipleri() const { return _cipler; }
    MetinKutusu* notKutusu() const { return _not; }
    QLabel* notEtiketi() const { return _notEtiketi; }
    QLabel* yetkiYazisi() const { return _yetki; }
    QLabel* hataYazisi() const { return _hata; }
    QLabel* odenenYazisi() const { return _odenen; }
    QPushButton* tamamDugmesi() const { return _tamam; }

private:
    void guncelle();

    std::optional<QString> _sebep;
    QString _hataMetni;
    std::optional<Sonuc> _sonuc;
    QList<Secim*> _cipler;
    MetinKutusu* _not;
    QLabel* _notEtiketi;
    QLabel* _yetki = nullptr;
    QLabel* _hata;
    QLabel* _odenen = nullptr;
    QPushButton* _tamam;
    QWidget* _ic;
    QScrollArea* _kaydirma;
};
