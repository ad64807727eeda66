#pragma once
// The strip above every page of the main register that announces a newer
// version: checked at once and every three hours, hidden by its × until
// the next finding, opening the download address on a tap.

#include "core/izleme.h"

#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QPushButton;
class QTimer;
class QToolButton;

class GuncellemeSeridi final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(GuncellemeSeridi)

public:
    using Acici = std::function<bool(const QString&)>;
    using Denetim = std::function<void(QObject*, std::function<void(const std::optional<YeniSurum>&)>)>;

    static constexpr int denetimAraligiMs = 10'800 * 1000;

    // `denetim` is the silent check (the reporter's own unless a test gives one).
    GuncellemeSeridi(Acici acici, QWidget* sayfa, QWidget* parent = nullptr, Denetim denetim = Izleme::yeniSurum);

    const std::optional<YeniSurum>& gosterilen() const { return _gosterilen; }
    QWidget* serit() const { return _serit; }
    QPushButton* yaziDugmesi() const { return _yazi; }
    QToolButton* kapatDugmesi() const { return _kapat; }
    QTimer* zamanlayici() const { return _zamanlayici; }

    void denetle();

private:
    void yenile();
    void dokunuldu();

    Acici _acici;
    Denetim _denetim;
    std::optional<YeniSurum> _gosterilen;
    QWidget* _serit;
    QPushButton* _yazi;
    QToolButton* _kapat;
    QTimer* _zamanlayici;
};
