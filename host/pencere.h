#pragma once
// The host's top-level window and the window service built on it.

#include "platform/host_arayuzu.h"

#include <QMainWindow>
#include <QStringList>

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
    void goster() override;
    void odakla() override;
    void yokEt() override;

    // Until the host says the application has drawn, showing and maximising
    // are only remembered: no empty window appears first.
    void gostermeyiBeklet() { _bekle = true; }
    void gosterilebilir();

protected:
    void closeEvent(QCloseEvent* olay) override;

private:
    bool _bekle = false;
    bool _buyukIstendi = false;
    bool _yakala = false;
    bool _yokEdiliyor = false;
    std::function<void()> _dinleyici;
};

// The host's run once the application object exists: the window with its
// first title ("zelvanto_dare") at (10, 10) in 1280 × 720, the
// application's entry with the arguments after the program name, the window
// shown at the first turn of the event loop (the application has drawn its
// first screen by then), and the loop. 0 after a normal close, 1 when there
// is no entry or the application cannot come up (then no loop runs).
int hostuCalistir(DareUygulamaFn giris, const QStringList& argumanlar);
