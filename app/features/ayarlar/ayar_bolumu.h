#pragma once
// What the sections of the settings screen share: the refresh in place when
// the settings notify (a field being typed in keeps its text, cursor and
// focus), the services they reach, and the switch row.

#include "core/json.h"

#include <QWidget>

#include <functional>

class AppSettings;
class Bulut;
class DareStore;
class Izleme;
class KaliciKayit;
class QCheckBox;
class QLabel;

// The program-wide services the sections use; tests give their own.
struct AyarlarKaynaklari
{
    KaliciKayit* kayit = nullptr;
    Bulut* bulut = nullptr;
    Izleme* izleme = nullptr;
    // Opens a web page (the map); false when refused or not opened.
    std::function<bool(const QString&)> webAc;
    // Opens the download of a newer version.
    std::function<bool(const QString&)> guncellemeAc;

    // Those of the running program.
    static AyarlarKaynaklari program();
};

class AyarBolumu : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AyarBolumu)

public:
    using QWidget::QWidget;
    // Shows the current settings without building the section anew.
    virtual void yenile() {}
};

// A switch with its title and an optional subtitle.
class AyarAnahtari final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AyarAnahtari)

public:
    AyarAnahtari(const QString& baslik, const QString& altBaslik, bool acik, std::function<void(bool)> degisince,
                 QWidget* parent = nullptr);
    // The shown state, without telling the owner.
    void ayarla(bool acik);
    bool acik() const;
    QCheckBox* kutu() const { return _kutu; }

private:
    QCheckBox* _kutu;
};

namespace ayarlar {

// Whether the user may change the settings.
bool yonetici(const AppSettings& a);
// A field's text is replaced only while nobody types in it.
bool yaziliyor(const QWidget* alan);
// Whether a backup's store may take the venue's place: it builds, and it
// holds at least one of the lists every save writes (else it would start
// the venue empty); the keeper's check of a restore.
bool yedekKurulurMu(json::Object& dare);
// Small explanatory text, wrapped.
QLabel* aciklama(const QString& metin, QWidget* parent = nullptr);

} // namespace ayarlar
