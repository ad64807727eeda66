#pragma once
// Modal dialogs and the widgets that open them.
//
// A row, card, page or screen may be redrawn away by a store change while a
// dialog it opened is still running its own event loop (a guest leaves from
// the member app, another register seats him, the shell drops a page). So a
// dialog never belongs to the widget that opens it: `Modal` builds it on the
// heap with that widget's top-level window as its parent and holds it by a
// QPointer, and it goes with the window, never twice.
//
// When the dialog returns, the opener may be gone and so may what the dialog
// was about: `kabul` answers yes only while the opener is still there, and
// `gitti` tells the cashier, on the window, that a late answer changed
// nothing. The caller looks its subject up in the store's current state,
// never in a copy taken before the dialog.

#include <QDialog>
#include <QPointer>

#include <type_traits>
#include <utility>

namespace modal {

// Marks a `Modal` built by a function of the parent, for a dialog that takes
// its parent neither first nor last.
struct Kur
{
};
inline constexpr Kur kur{};

// The window that holds a dialog opened from `acan` (nothing for nothing).
QWidget* ust(QWidget* acan);
// A short notice on `pencere` while it is still there.
void bildir(QWidget* pencere, const QString& metin);

} // namespace modal

template <class D>
class Modal final
{
public:
    // Builds the dialog with the window of `acan` as its parent, given as the
    // first constructor argument of D or, when D takes it there, the last.
    template <class... A>
    explicit Modal(QWidget* acan, A&&... a) : _acan(acan), _acanVardi(acan != nullptr), _pencere(modal::ust(acan))
    {
        if constexpr (std::is_constructible_v<D, QWidget*, A&&...>)
            _d = new D(_pencere.data(), std::forward<A>(a)...);
        else
            _d = new D(std::forward<A>(a)..., _pencere.data());
    }
    template <class F>
    Modal(QWidget* acan, modal::Kur, F&& yap)
        : _acan(acan), _acanVardi(acan != nullptr), _pencere(modal::ust(acan)), _d(yap(_pencere.data()))
    {
    }
    ~Modal() { delete _d.data(); }
    Q_DISABLE_COPY_MOVE(Modal)

    // The dialog; null once it went with its window.
    D* operator->() const { return _d.data(); }
    D& operator*() const { return *_d; }
    D* get() const { return _d.data(); }
    explicit operator bool() const { return !_d.isNull(); }

    // Runs the dialog: its result, or Rejected when it did not survive.
    int exec()
    {
        if (!_d)
            return QDialog::Rejected;
        const int r = _d->exec();
        return _d ? r : int(QDialog::Rejected);
    }
    // Accepted, and both the dialog and its opener are still there.
    bool kabul() { return exec() == QDialog::Accepted && acanVar(); }

    // Whether the widget that opened the dialog is still there.
    bool acanVar() const { return !_acanVardi || !_acan.isNull(); }
    // Says on the window that the answer came too late and changed nothing.
    void gitti(const QString& metin) const { modal::bildir(_pencere, metin); }
    QWidget* pencere() const { return _pencere.data(); }

private:
    QPointer<QWidget> _acan;
    bool _acanVardi;
    QPointer<QWidget> _pencere;
    QPointer<D> _d;
};
