#pragma once
// The host's top-level window and the window service built on it.

#include "platform/host_arayuzu.h"

#include <QMainWindow>

class HostPenceresi final : public QMainWindow, public PencereHizmeti
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HostPenceresi)

public:
    HostPenceresi();
    ~HostPenceresi() override;

    QWidget* pencere() override { return this; }
    void icerikAyarla(QWidget* icerik) override;
    void baslikAyarla(const QString& baslik) override;
    void minimumBoyutAyarla(int genislik, int yukseklik) override;
    void baslikCubuguGizle(bool gizle) override;
    void kapatmayiYakala(bool yakala) override { _yakala = yakala; }
    void kapatmaDinleyicisi(std::function<void()> dinleyici) override { _dinleyici = std::move(dinleyici); }
    void buyut() override;
    void kucult() override { showMinimized(); }
    void geriYukle() override { showNormal(); }
    bool buyukMu() const override { return isMaximized(); }
    void goster() override { show(); }
    void odakla() override;
    void yokEt() override;

protected:
    void closeEvent(QCloseEvent* olay) override;

private:
    bool _yakala = false;
    bool _yokEdiliyor = false;
    std::function<void()> _dinleyici;
};
