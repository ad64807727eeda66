#pragma once
// Shown in place of the lock screen when the saved data came back without
// any user: nobody can open the register until a new manager is made, with
// the same form and checks as the fresh start. The register then opens on
// the lock screen with that manager.

#include <QWidget>

class AppSettings;
class DareStore;
class QPushButton;
class YoneticiFormu;

class YeniYoneticiEkrani final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(YeniYoneticiEkrani)

public:
    YeniYoneticiEkrani(DareStore& dare, AppSettings& ayarlar, QWidget* ust = nullptr);

    YoneticiFormu* form() const { return _form; }
    QPushButton* kaydetDugmesi() const { return _kaydet; }

    // Checks the form; on success the manager becomes the only user.
    void kaydet();

Q_SIGNALS:
    void tamamlandi();

protected:
    void showEvent(QShowEvent* olay) override;

private:
    DareStore& _dare;
    AppSettings& _ayarlar;
    YoneticiFormu* _form;
    QPushButton* _kaydet;
    bool _odaklandi = false;
};
