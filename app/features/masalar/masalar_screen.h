#pragma once
// "Masalar ve odalar" ("PC ve gruplar" in an internet café): the rooms and
// the stations of the venue, their order on the floor, kinds, rooms and
// billiard colours, and under them the device panels of the venue. Only a
// manager changes anything; anybody else sees the screen whole and cannot
// operate it.

#include "data/modeller.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <map>
#include <optional>

class AppSettings;
class DareStore;
class QPushButton;
class QTimer;
class QVBoxLayout;

namespace masalar {

// The device panels the screen hosts under its station list, in this order.
// Each comes from the code of its device; an empty slot shows nothing.
enum class CihazPaneli { kiralikMakineler, ajanEslesme, qorTv, qorPool, ag };
using PanelYapici = std::function<QWidget*(DareStore&, AppSettings&)>;
std::map<CihazPaneli, PanelYapici>& panelYapicilari();

} // namespace masalar

class MasalarScreen final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MasalarScreen)

public:
    MasalarScreen(DareStore& d, AppSettings& a, QWidget* parent = nullptr);

    // Redraws now; notifications ask for one on the event loop.
    void yenile();
    int cizimSayisi() const { return _cizimSayisi; }

    bool _net() const;
    bool yonetici() const;
    const std::optional<QString>& seciliOda() const { return _seciliOda; }
    void odaSec(const std::optional<QString>& oda);

    // The device panels shown now, in order.
    QList<masalar::CihazPaneli> gosterilenPaneller() const;

    // The dialogs, as the buttons run them.
    void _masaPenceresi(const std::optional<Station>& masa);
    void _odaEkle();
    void _odaAdi(const QString& oda);
    void _odaSil(const QString& oda);
    void _masaSil(const Station& masa, bool acikti);
    // The name dialog: what was typed, untrimmed, or none.
    std::optional<QString> _adSor(const QString& baslik, const QString& deger = QString());
    void _sonuc(const std::optional<QString>& ret, const QString& basari);

    QPushButton* odaEkleDugmesi() const { return _odaEkleDugme; }
    QPushButton* masaEkleDugmesi() const { return _masaEkleDugme; }
    QWidget* sayfa() const { return _sayfa; }

protected:
    void resizeEvent(QResizeEvent* olay) override;

private:
    void planla();
    QString imza() const;
    QWidget* odaPaneli(const QList<Station>& gorunen);
    QWidget* masaPaneli(const QList<Station>& gosterilen);
    QWidget* masaSatiri(const Station& s);

    DareStore& _d;
    AppSettings& _a;
    std::optional<QString> _seciliOda;
    QVBoxLayout* _duzen;
    QPointer<QWidget> _sayfa;
    std::map<masalar::CihazPaneli, QPointer<QWidget>> _paneller;
    QPointer<QPushButton> _odaEkleDugme;
    QPointer<QPushButton> _masaEkleDugme;
    QString _imza;
    bool _genis = false;
    int _cizimSayisi = 0;
    QTimer* _planlayici;
};
