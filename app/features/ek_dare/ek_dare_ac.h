#pragma once
// Opening a session on a free table from a secondary register: the dialog is
// filled from what the main register sent (the table's entry, the answer of
// "acmaBilgisi", the preset durations and module switches of the status
// document), asks the main register for a price preview while the cashier
// chooses, and hands back the data of the "ac" command. It changes nothing.

#include "core/json.h"
#include "features/ek_dare/ek_dare_salon_hesabi.h"
#include "features/shell/temel_dialog.h"

#include <QPointer>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

class EkDareIstemci;
class MetinKutusu;
class QCheckBox;
class QLabel;
class QPushButton;
class QTimer;
class QVBoxLayout;
class Secim;

namespace ek_dare {

class SureAcPenceresi final : public TemelDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SureAcPenceresi)

public:
    static constexpr int onizlemeMs = 250;

    SureAcPenceresi(EkDareIstemci& istemci, const json::Object& masa, const json::Object& bilgi,
                     std::optional<json::Object> bekleyen = std::nullopt,
                     std::optional<json::Object> randevu = std::nullopt, QWidget* parent = nullptr);
    ~SureAcPenceresi() override;

    // The "ac" data once "Süreyi aç" was pressed.
    const std::optional<json::Object>& sonuc() const { return _sonuc; }

    // The state, read by tests and set by the chips.
    const QList<qint64>& sureler() const { return _sureler; }
    std::optional<qint64> dakika() const { return _dakika; }
    int kol() const { return _kol; }
    std::optional<QString> oyun() const { return _oyun; }
    bool tutaraGore() const { return _tutaraGore; }
    bool ucretsiz() const { return _ucretsiz; }
    const json::Object& onizleme() const { return _onizleme; }
    qint64 tutar() const { return verilenParaKurus(_tutarMetni); }
    QStringList seciliKollar() const;
    int oyunSiniri() const;
    json::Object acVerisi() const;
    json::Object onizlemeVerisi() const;
    QTimer* onizlemeZamanlayicisi() const { return _zamanlayici; }
    int onizlemeSayisi() const { return _onizlemeSayisi; }

    void kolSec(int kol);
    void oyunSec(const std::optional<QString>& oyun);
    void sureSec(std::optional<qint64> dakika);
    void modSec(bool tutaraGore);
    void tutarYaz(const QString& metin);
    void kolDegistir(const QString& id);
    void uyeAyarla(const std::optional<json::Object>& uye);
    void ucretsizAyarla(bool ucretsiz);

    QPushButton* acDugmesi() const { return _ac; }
    QLabel* ozetSol() const { return _ozetSol; }
    QLabel* ozetSag() const { return _ozetSag; }
    QLabel* tutarSureYazisi() const { return _tutarSure; }
    QList<Secim*> cipler() const;
    QString baslikMetni() const;

protected:
    void done(int r) override;

private:
    void degis(const std::function<void()>& f, bool onizle = true);
    void onizle();
    void ciz();
    void ozetGuncelle();

    EkDareIstemci& _istemci;
    json::Object _masa;
    json::Object _bilgi;
    std::optional<json::Object> _bekleyen;
    std::optional<json::Object> _randevu;
    std::vector<json::Object> _oyunlar;
    std::vector<json::Object> _kollar;
    QStringList _kendiKollari;
    bool _simMi = false;
    bool _ucretsizAcilabilir = false;
    bool _tutarModulu = false;
    bool _uyeModulu = false;

    QList<qint64> _sureler;
    std::optional<qint64> _dakika;
    int _kol = 2;
    std::optional<QString> _oyun;
    bool _tutaraGore = false;
    QString _tutarMetni;
    std::optional<QStringList> _secilenKollar;
    std::optional<json::Object> _uye;
    bool _ucretsiz = false;
    json::Object _onizleme;
    QTimer* _zamanlayici;
    int _onizlemeSayisi = 0;
    bool _kapandi = false;
    std::optional<json::Object> _sonuc;

    QWidget* _govde = nullptr;
    QVBoxLayout* _govdeDuzeni;
    QLabel* _ozetSol = nullptr;
    QLabel* _ozetSag = nullptr;
    QLabel* _tutarSure = nullptr;
    QPushButton* _ac;
};

// Asks the main register what the table offers and shows the dialog; hands
// over the "ac" data, or nothing (refused, cancelled, or the screen gone).
void ekDareSureAc(QWidget* baglam, EkDareIstemci& istemci, const json::Object& masa,
                  const std::optional<json::Object>& bekleyen, const std::optional<json::Object>& randevu,
                  std::function<void(const std::optional<json::Object>&)> sonuc);

} // namespace ek_dare
