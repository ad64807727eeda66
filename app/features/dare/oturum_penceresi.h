#pragma once
// The base of the card menu's session dialogs: the session frame whose body
// is drawn again from the store at every input, the keyboard focus and the
// caret kept across the drawing, and the small steps every such dialog
// takes around an approval.

#include "data/modeller.h"
#include "features/dare/pencere_cercevesi.h"
#include "features/shell/modal.h"

#include <QPointer>

#include <optional>

class DareStore;

class OturumPenceresi : public CerceveliPencere
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(OturumPenceresi)

public:
    // Draws the body again from the store.
    void ciz();
    // The body of the last drawing; nullptr before the first.
    QWidget* icerikAlani() const { return _alan; }
    const Station& station() const { return _station; }

    // Opens a dialog of this family over `baglam` and returns once it has
    // closed. The dialog lives on the heap so that a view closing under it
    // cannot delete it twice.
    template <typename P>
    static void ac(QWidget* baglam, DareStore& d, const Station& s)
    {
        Modal<P> p(baglam, d, s);
        p.exec();
    }

protected:
    OturumPenceresi(DareStore& d, const Station& s, QWidget* parent, const QString& baslik,
                    const QString& eylemEtiketi, int genislik);

    // The views of the body, in order, and the action (none disables it).
    virtual QList<QWidget*> govdeYap() = 0;
    virtual std::function<void()> eylem() = 0;

    // The approver as the store wants it: the logged-in user is no approver.
    std::optional<QString> onaylayan(const QString& ad) const;
    // Closes the dialog and leaves the notice on the window under it.
    void kapatVeBildir(const QString& metin);
    // A box in the success or warning colours with one line of text.
    static QWidget* durumKutusu(const QString& metin, bool uyari, const QString& ad);

    DareStore& _d;
    const Station _station;

private:
    QWidget* _alan = nullptr;
};
