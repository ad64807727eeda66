#pragma once
// What the parts of the controllers screen (its frame and summary, its lists,
// its menus and dialogs) share among their own source files. Not for other
// screens.

#include "data/dare_store.h"
#include "features/kollar/kollar_screen.h"

#include <QHash>
#include <QLayout>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

// Rows kept by key between redraws: a row is made again only when what it
// shows has changed, and the rows are laid out (and stacked) in the order
// asked. A busy venue's notifications are mostly about something else.
class KolSatirlari
{
public:
    struct Satir
    {
        QString anahtar, imza;
        std::function<QWidget*()> yap;
    };
    explicit KolSatirlari(QVBoxLayout* l) : _l(l) {}

    void diz(const std::vector<Satir>& satirlar)
    {
        // The same rows in the same order: only those that changed are made
        // again, each put in the place of its old self.
        bool ayniSira = std::ssize(satirlar) == _sira.size();
        for (qsizetype i = 0; ayniSira && i < _sira.size(); ++i)
            ayniSira = satirlar[std::size_t(i)].anahtar == _sira[i];
        if (ayniSira) {
            for (const Satir& s : satirlar) {
                auto& [imza, w] = _satirlar[s.anahtar];
                if (imza == s.imza)
                    continue;
                QWidget* yeni = s.yap();
                delete _l->replaceWidget(w, yeni);
                // Rows are made again from the screen's own timer, never
                // inside one of their own signals: the old one can go now.
                delete w;
                yeni->show();
                imza = s.imza;
                w = yeni;
            }
            return;
        }
        _sira.clear();
        for (const Satir& s : satirlar)
            _sira << s.anahtar;
        while (QLayoutItem* o = _l->takeAt(0))
            delete o;
        QHash<QString, std::pair<QString, QWidget*>> yeni;
        for (const Satir& s : satirlar) {
            QWidget* w = nullptr;
            const auto eski = _satirlar.find(s.anahtar);
            if (eski != _satirlar.end() && eski->first == s.imza) {
                w = eski->second;
                _satirlar.erase(eski);
            } else {
                w = s.yap();
            }
            _l->addWidget(w);
            w->raise();
            w->show();
            yeni.insert(s.anahtar, {s.imza, w});
        }
        for (const auto& [imza, w] : std::as_const(_satirlar)) {
            w->hide();
            w->setParent(nullptr);
            w->deleteLater();
        }
        _satirlar = std::move(yeni);
    }

private:
    QVBoxLayout* _l;
    QHash<QString, std::pair<QString, QWidget*>> _satirlar;
    QStringList _sira;
};

namespace kollar_ic {

// Runs f on the screen a turn later, if it is still there: a dialog opened
// from a click never runs inside the click.
template <typename F>
std::function<void()> sonra(KollarScreen* s, F f)
{
    return [g = QPointer<KollarScreen>(s), f] {
        QTimer::singleShot(0, [g, f] {
            if (g)
                f(g.data());
        });
    };
}

inline QString masaAdi(const DareStore& d, const std::optional<QString>& id)
{
    if (!id)
        return QString();
    const Station* s = d.stationById(*id);
    return s ? s->name : QString();
}

} // namespace kollar_ic
