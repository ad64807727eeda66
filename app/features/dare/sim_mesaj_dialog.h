#pragma once
// The cashier's chat with one client station: the conversation kept up to
// date while the dialog is open, the station's messages marked read as they
// are shown, and the cashier's answers sent in the register's name.

#include "features/shell/temel_dialog.h"

#include <QList>

class DareStore;
class QLabel;
class QLineEdit;
class QScrollArea;
class QVBoxLayout;

class SimMesajDialog final : public TemelDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SimMesajDialog)

public:
    SimMesajDialog(DareStore& d, const QString& masaId, QWidget* parent = nullptr);

    static constexpr int balonGenisligi = 320;

    QLineEdit* alan() const { return _alan; }
    QPushButton* gonderDugmesi() const { return _gonder; }
    QPushButton* kapatDugmesi() const { return _kapat; }
    // The bubbles shown, oldest first.
    QList<QLabel*> balonlar() const;
    QScrollArea* liste() const { return _liste; }

    void gonder();
    void yenile();

protected:
    void showEvent(QShowEvent* olay) override;

private:
    void planla();
    // Marks the station's messages read once the frame is drawn.
    void okunduPlanla();

    DareStore& _d;
    const QString _masaId;
    QScrollArea* _liste = nullptr;
    QWidget* _icerik = nullptr;
    QVBoxLayout* _balonDuzeni = nullptr;
    QLineEdit* _alan = nullptr;
    QPushButton* _gonder = nullptr;
    QPushButton* _kapat = nullptr;
    bool _planli = false;
    bool _okunduPlanli = false;
};
