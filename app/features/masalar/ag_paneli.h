#pragma once
// "Ağdaki TV ve PlayStation'lar": the consoles and televisions on the
// register's network, the watch for play without an open session, and the
// binding of each device to its station. What the devices tell about
// themselves is shown as plain text only.

#include "data/net/ag_tarayici.h"

#include <QPointer>
#include <QSet>
#include <QWidget>

#include <functional>
#include <optional>

class AppSettings;
class DareStore;
class QPushButton;
class QVBoxLayout;

namespace masalar {

// What the panel uses of the program's services; a test gives its own.
struct AgPaneliKaynaklari
{
    // The scanner; none: the program's, looked up when a scan starts.
    AgTarayici* tarayici = nullptr;
    // One check of the watch now; none: nothing happens.
    std::function<void()> kontrolEt;
};

} // namespace masalar

class AgPaneli final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AgPaneli)

public:
    AgPaneli(DareStore& d, AppSettings& a, masalar::AgPaneliKaynaklari k = {}, QWidget* parent = nullptr);

    void _tara();
    void _duzenle(const ag_tarayici::AgCihazi& cihaz);

    bool taraniyor() const { return _taraniyor; }
    QPushButton* taraDugmesi() const { return _taraDugme; }
    // Redraws now; notifications ask for one on the event loop.
    void yenile();

private:
    QWidget* _kontrolAyari();
    QWidget* taramaAlani();
    QWidget* cihazSatiri(const ag_tarayici::AgCihazi& c);
    void planla();

    DareStore& _d;
    AppSettings& _a;
    masalar::AgPaneliKaynaklari _k;
    std::optional<QList<ag_tarayici::AgCihazi>> _sonuc;
    QSet<QString> _kendiAdresler;
    bool _taraniyor = false;
    bool _gizlileriGoster = false;
    bool _planli = false;
    QPushButton* _taraDugme = nullptr;
    QWidget* _govde = nullptr;
    QVBoxLayout* _govdeDuzeni = nullptr;
};
